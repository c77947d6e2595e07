// UTF-8, as this program holds text, to and from UTF-16, as Windows takes it.
// Neither way fails: bytes that are not UTF-8, and UTF-16 that is not paired,
// become U+FFFD.
#pragma once

#include <string>
#include <vector>

namespace win32 {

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

}  // namespace win32
