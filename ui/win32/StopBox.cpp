#include "ui/win32/StopBox.h"

#include "ui/win32/Utf8.h"
#include "ui/win32/WindowSystemError.h"

namespace ui::win32 {

void ShowStopBox(HWND owner, const std::string& caption, const std::string& text) {
    const UINT modality = owner == nullptr ? MB_TASKMODAL : MB_APPLMODAL;
    // The box's one button gives IDOK. Failing, Windows returns 0, Wine -1.
    if (MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(),
                    MB_ICONSTOP | MB_OK | modality) != IDOK) {
        ThrowWindowSystemError("MessageBoxW");
    }
}

}  // namespace ui::win32
