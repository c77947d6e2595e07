/*
 * Feeds byte strings to the settings reader and compares both the resulting record and the error.
 * Each entry of kReadCases runs twice, once from memory and once through a SettingsStore on a real
 * file, so the two ways must agree. Loads start from kBefore, whose nines remain in the fields
 * that a failed load did not set.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "settings/Errors.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsReader.h"
#include "support/SettingsPrinter.h"
#include "support/MemoryFile.h"
#include "support/TempDir.h"

namespace {

struct ReadCase {
    // Also the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A literal is split after an escape where a hex digit follows, as in "\x1A" "7"; otherwise
    // the 7 would become part of the escape.
    std::string bytes;
    SetupSettings expected;   // after the load, also when it fails
    bool invalidNumber;       // the load raises 106
};

// What every load starts from, so that a failure shows which fields it kept.
const SetupSettings kBefore{"old", 9, 9, 9, 9, 9, 9};

const std::string kDefault = "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";

// Input that ends early is no error: the remaining fields become 0. A malformed number raises 106
// and leaves its own field and the later ones as they were. A number token is cut at 32 bytes: 31
// zeros and "1999" give 1, and the rest of that line is skipped, so the next field is 2. Hex takes
// up to eight digits as a 32-bit pattern, so $FFFFFFFF is -1, while nine digits fail even with
// leading zeros.
const ReadCase kReadCases[] = {
    {"Default", kDefault, {"cz", 1, 1, 1, 1, 1, 1}, false},
    {"Empty", "", {"", 0, 0, 0, 0, 0, 0}, false},
    {"TextWithoutLineEnd", "eng", {"eng", 0, 0, 0, 0, 0, 0}, false},
    {"LfLineEnds", "eng\n0\n1\n0\n1\n0\n1\n", {"eng", 0, 1, 0, 1, 0, 1}, false},
    {"LoneCrLeftOutOfText", "c\rz \r\r\n1\r\n", {"cz ", 1, 0, 0, 0, 0, 0}, false},
    {"TextKeptRaw", "\tX\xC8y \r\n", {"\tX\xC8y ", 0, 0, 0, 0, 0, 0}, false},
    {"CtrlZInTextEndsFile", "c\x1Az\r\n5\r\n", {"c", 0, 0, 0, 0, 0, 0}, false},
    {"CtrlZFirstByteEmptiesFile", "\x1A" + kDefault, {"", 0, 0, 0, 0, 0, 0}, false},
    {"CtrlZBeforeNumberEndsFile", "cz\r\n \x1A" "7\r\n7\r\n", {"cz", 0, 0, 0, 0, 0, 0}, false},
    {"CtrlZInLineSkipEndsFile", "cz\r\n1 x\x1A\r\n7\r\n", {"cz", 1, 0, 0, 0, 0, 0}, false},
    {"ValueOutsideChoices", "cz\r\n32\r\n2\r\n-7\r\n", {"cz", 32, 2, -7, 0, 0, 0}, false},
    {"TextAfterValueSkipped", "cz\r\n1 and more\r\n0\r\n", {"cz", 1, 0, 0, 0, 0, 0}, false},
    {"EmptyLinesSkippedBeforeValue", "cz\r\n\r\n0\r\n1\r\n0\r\n1\r\n0\r\n", {"cz", 0, 1, 0, 1, 0, 0}, false},
    {"BlanksAndControlsBeforeValue", "cz\r\n \t\v\x01\x1F" "4\r\n", {"cz", 4, 0, 0, 0, 0, 0}, false},
    {"NothingReadAfterSeventhLine", kDefault + "junk\r\n", {"cz", 1, 1, 1, 1, 1, 1}, false},
    {"Signs", "cz\r\n-0\r\n+5\r\n-12\r\n007\r\n", {"cz", 0, 5, -12, 7, 0, 0}, false},
    {"DecimalLimits", "cz\r\n2147483647\r\n-2147483648\r\n", {"cz", INT_MAX, INT_MIN, 0, 0, 0, 0}, false},
    {"HexPrefixes", "cz\r\n$10\r\nx1f\r\nXA\r\n0xff\r\n0X7fffffff\r\n$FFFFFFFF\r\n",
     {"cz", 16, 31, 10, 255, INT_MAX, -1}, false},
    {"HexHighBitIsSign", "cz\r\n$80000000\r\n", {"cz", INT_MIN, 0, 0, 0, 0, 0}, false},
    {"TokenCutAfter32Bytes", "cz\r\n" + std::string(31, '0') + "1999\r\n2\r\n", {"cz", 1, 2, 0, 0, 0, 0}, false},

    {"WordInsteadOfNumber", "eng\r\n0\r\nword\r\n1\r\n", {"eng", 0, 9, 9, 9, 9, 9}, true},
    {"DecimalAboveRange", "cz\r\n2147483648\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"DecimalBelowRange", "cz\r\n-2147483649\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"LoneSign", "cz\r\n+\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"LoneMinus", "cz\r\n1\r\n-\r\n", {"cz", 1, 9, 9, 9, 9, 9}, true},
    {"LonePrefix", "cz\r\n$\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"LoneZeroX", "cz\r\n0x\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"NineHexDigits", "cz\r\n$000000001\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"SignBeforeHex", "cz\r\n-$1\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"TrailingNonDigits", "cz\r\n12abc\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"BadHexDigit", "cz\r\n$1G\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"HighByteToken", "cz\r\n\xFF\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"CutTokenOutOfRange", "cz\r\n1" + std::string(32, '0') + "\r\n", {"cz", 9, 9, 9, 9, 9, 9}, true},
    {"BadSeventhValue", "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1.0\r\n", {"cz", 1, 1, 1, 1, 1, 9}, true},
};

// GoogleTest finds this overload by the argument's type and prints the name in place of a dump of
// the object's bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadSettingsTest : public testing::TestWithParam<ReadCase> {};

// Fails the test unless `load` gives the case's record and error.
template <typename Load>
void ExpectLoad(const ReadCase& c, Load load) {
    SetupSettings settings = kBefore;
    // Stays empty unless the load throws, so one comparison catches both a missing error and an
    // unexpected one.
    std::optional<int> code;
    try {
        load(settings);
    } catch (const EInOutError& error) {
        code = error.ErrorCode();
        EXPECT_EQ(error.Message(), "Invalid numeric input");
    }
    EXPECT_EQ(code, c.invalidNumber ? std::optional<int>(106) : std::nullopt);
    EXPECT_EQ(settings.Language, c.expected.Language);
    // Checked after failures too: fields read before the bad number must have been stored, and the
    // later ones must still hold 9.
    EXPECT_EQ(settings, c.expected);
}

TEST_P(ReadSettingsTest, FromMemoryInSmallPieces) {
    ExpectLoad(GetParam(), [](SetupSettings& settings) {
        MemoryInputFile file(GetParam().bytes);
        ReadSettings(file, settings);
    });
}

TEST_P(ReadSettingsTest, FromSettingsFile) {
    TempDir dir;
    WriteBytes(dir.File("setup.ini"), GetParam().bytes);
    ExpectLoad(GetParam(), [&](SetupSettings& settings) {
        SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Load(settings);
    });
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), GetParam().bytes) << "a load never writes an existing file";
    // Closed even after a failure: the file can be replaced at once.
    SettingsStore(SystemFileSystem(), dir.File("setup.ini")).Save(kBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingsTest, testing::ValuesIn(kReadCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The seven lines take 22 bytes and fit in the first piece of 4096. A reader that went on to look
// for the end of the file would consume more.
TEST(ReadSettingsTest, StopsReadingAfterSeventhLine) {
    MemoryInputFile file(kDefault + std::string(100000, 'x'), 4096);
    SetupSettings settings;
    ReadSettings(file, settings);
    EXPECT_EQ(file.consumed(), 4096u);
}

}  // namespace
