/*
 * Turns a control into its peer by double dispatch: Create calls Accept, the control calls back
 * the Visit for its type, and that leaves the new peer in created_. The peer's constructor in turn
 * reaches CreateChild through AddWindow, so the order of creation sets the child ids as well as
 * the Tab order.
 */
#include "ui/win32/PeerFactory.h"

#include "ui/win32/CheckBoxPeer.h"
#include "ui/win32/ComboBoxPeer.h"
#include "ui/win32/LabelPeer.h"
#include "ui/win32/RadioGroupPeer.h"
#include "ui/win32/SpeedButtonPeer.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

std::unique_ptr<NativeControl> PeerFactory::Create(Control& control) {
    control.Accept(*this);
    // Moving out leaves created_ null, so the factory keeps no hold on the peer.
    return std::move(created_);
}

HWND PeerFactory::CreateChild(const wchar_t* windowClass, const std::string& text, DWORD style,
                              const Bounds& bounds, Group group) {
    const Bounds scaled = scaling_(bounds);
    // Without WS_GROUP the window joins the group of the one created before it.
    const DWORD grouping = group == Group::kOwn ? WS_GROUP : 0;
    HWND child = CreateWindowExW(0, windowClass, ToWide(text).c_str(), WS_CHILD | grouping | style, scaled.left,
                                 scaled.top, scaled.width, scaled.height, parent_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId_)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr) {
        ThrowWindowSystemError("CreateWindowExW");
    }
    // Counts only windows that were created: the first has id 100, the next 101.
    ++nextId_;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return child;
}

void PeerFactory::Visit(Label& control) { created_ = std::make_unique<LabelPeer>(control, *this); }

void PeerFactory::Visit(ComboBox& control) { created_ = std::make_unique<ComboBoxPeer>(control, *this); }

void PeerFactory::Visit(RadioGroup& control) { created_ = std::make_unique<RadioGroupPeer>(control, *this); }

void PeerFactory::Visit(CheckBox& control) { created_ = std::make_unique<CheckBoxPeer>(control, *this); }

void PeerFactory::Visit(SpeedButton& control) {
    created_ = std::make_unique<SpeedButtonPeer>(control, *this, beforeClick_);
}

}  // namespace ui::win32
