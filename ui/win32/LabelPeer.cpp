#include "ui/win32/LabelPeer.h"

#include <commctrl.h>

namespace ui::win32 {

LabelPeer::LabelPeer(Label& label, ChildFactory& factory)
    : NativeControl(label),
      label_(label),
      window_(factory.Create(WC_STATICW, label.text(), SS_LEFT, label.bounds())) {
    StateChanged();
}

void LabelPeer::StateChanged() { SetVisible(window_, label_.visible()); }

}  // namespace ui::win32
