/*
 * Holds a form's tab order and its closed state. TabStops is worked out afresh on each call, so it
 * follows changes in visibility.
 */
#include "ui/Form.h"

#include <algorithm>

namespace ui {

Form::Form(std::string caption, int clientWidth, int clientHeight)
    : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

std::vector<Control*> Form::TabStops() const {
    std::vector<Control*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const Control* c) { return c->visible() && c->tabOrder() != kNoTabStop; });
    // Stable, so equal tab orders keep the order of placement: 2, 1, 1 yields both 1s as placed,
    // then 2.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder() < b->tabOrder(); });
    return stops;
}

void Form::Close() {
    if (closed_) {
        return;
    }
    // Set before the peer is called, so a Close that comes back from the peer returns at once.
    closed_ = true;
    if (peer_ != nullptr) {
        peer_->Close();
    }
}

}  // namespace ui
