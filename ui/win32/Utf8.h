// The ui layer's texts are UTF-8; the window system's are UTF-16.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace ui::win32 {

// UTF-16 text with a terminating null, as the window system takes it. Not
// std::wstring, which would link all of libstdc++'s wide string into
// Setup.exe, a tenth of its size.
class WideText {
public:
    explicit WideText(std::size_t length = 0) : chars_(length + 1, L'\0') {}

    const wchar_t* c_str() const { return chars_.data(); }
    wchar_t* data() { return chars_.data(); }
    std::size_t size() const { return chars_.size() - 1; }
    void resize(std::size_t length) {
        chars_.resize(length + 1);
        chars_.back() = L'\0';
    }

private:
    std::vector<wchar_t> chars_;
};

WideText ToWide(const std::string& utf8);
std::string ToUtf8(const WideText& wide);

// The text of a window or control, UTF-8.
std::string WindowText(HWND window);

}  // namespace ui::win32
