#pragma once

#include <functional>
#include <memory>
#include <string>

#include <windows.h>

#include "ui/Scaling.h"
#include "ui/win32/NativeControl.h"

namespace ui::win32 {

// Makes the native peer of each control as child windows of one form window,
// each with its own id and the form's font. Tab visits them in creation order.
class PeerFactory final : private ControlVisitor {
public:
    // `beforeClick` runs before each speed button click's handler.
    PeerFactory(HWND parent, HFONT font, const Scaling& scaling, std::function<void()> beforeClick)
        : parent_(parent), font_(font), scaling_(scaling), beforeClick_(std::move(beforeClick)) {}

    std::unique_ptr<NativeControl> Create(Control& control);

    // One child window at `bounds` scaled, hidden.
    HWND CreateChild(const wchar_t* windowClass, const std::string& text, DWORD style, const Bounds& bounds,
                     Group group);
    const Scaling& scaling() const { return scaling_; }

private:
    void Visit(Label& control) override;
    void Visit(ComboBox& control) override;
    void Visit(RadioGroup& control) override;
    void Visit(CheckBox& control) override;
    void Visit(SpeedButton& control) override;

    HWND parent_;
    HFONT font_;
    const Scaling& scaling_;
    std::function<void()> beforeClick_;
    std::unique_ptr<NativeControl> created_;
    // Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
    int nextId_ = 100;
};

}  // namespace ui::win32
