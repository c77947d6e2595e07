#include "ui/win32/LabelPeer.h"

#include <commctrl.h>

#include "ui/win32/PeerFactory.h"
#include "ui/win32/Utf8.h"

namespace ui::win32 {

LabelPeer::LabelPeer(Label& label, PeerFactory& factory)
    : NativeControl(label),
      label_(label),
      window_(AddWindow(factory, WC_STATICW, label.text(), SS_LEFTNOWORDWRAP, label.bounds())) {
    FitToFont(factory.scaling());
    StateChanged();
}

// A substituted font may be wider than the one the form was laid out for; the
// label then grows rather than cut its text.
void LabelPeer::FitToFont(const Scaling& /*scaling*/) {
    const WideText text = ToWide(label_.text());
    HDC dc = GetDC(window_);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window_, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(window_, dc);
    RECT client;
    GetClientRect(window_, &client);
    if (extent.cx > client.right) {
        SetWindowPos(window_, nullptr, 0, 0, extent.cx, client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace ui::win32
