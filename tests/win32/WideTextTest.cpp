// The conversion between the program's UTF-8 and Windows' UTF-16.
#include <gtest/gtest.h>

#include <string>

#include "win32/WideText.h"

namespace {

std::wstring Chars(const win32::WideText& text) { return std::wstring(text.c_str(), text.size()); }

win32::WideText Wide(const std::wstring& chars) {
    win32::WideText text(chars.size());
    chars.copy(text.data(), chars.size());
    return text;
}

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring utf16;
};

const TextCase kValidCases[] = {
    {"Empty", "", L""},
    {"Ascii", "Jazyk / Language", L"Jazyk / Language"},
    {"Czech", "\xC4\x8C" "e\xC5\xA1tina", L"\u010Ce\u0161tina"},
    {"ThreeBytes", "\xE2\x82\xAC", L"\u20AC"},
    {"OutsideTheBasicPlane", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
    {"NulInside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ValidTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ValidTextTest, ConvertsBothWays) {
    const win32::WideText wide = win32::ToWide(GetParam().utf8);
    EXPECT_EQ(Chars(wide), GetParam().utf16);
    EXPECT_EQ(wide.c_str()[wide.size()], L'\0');
    EXPECT_EQ(win32::ToUtf8(wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidTextTest, testing::ValuesIn(kValidCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(InvalidTextTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const TextCase cases[] = {
        {"InvalidByte", "a\xFF" "b", L"a\uFFFDb"},
        {"LoneContinuation", "\x80" "x", L"\uFFFDx"},
        {"CutShortAtEnd", "ok\xC4", L"ok\uFFFD"},
        {"CutShortBeforeAscii", "\xE2\x82" "z", L"\uFFFDz"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Chars(win32::ToWide(c.utf8)), c.utf16) << c.name;
    }
}

TEST(InvalidTextTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(win32::ToUtf8(Wide(L"a\xD800" L"b")), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(win32::ToUtf8(Wide(L"\xDE00")), "\xEF\xBF\xBD");
}

}  // namespace
