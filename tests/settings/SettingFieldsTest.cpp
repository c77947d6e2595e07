// Every field of the record takes part in every operation of the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"
#include "support/MemoryFile.h"
#include "support/SettingsPrinter.h"

namespace {

// The fields by position, named apart from the store's own list: a field added
// to the record does not compile here until it is named, and one that the
// store's list leaves out then fails below.
template <typename Settings>
auto Fields(Settings& settings) {
    auto& [language, bitDepth, depthBuffer, hardwareTL, antialiasing, audio, sound] = settings;
    return std::tie(language, bitDepth, depthBuffer, hardwareTL, antialiasing, audio, sound);
}

constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(Fields(std::declval<SetupSettings&>()))>;

void Mark(std::string& text) { text = "marked"; }
void Mark(std::int32_t& number) { number = 12345; }

template <std::size_t Index>
void ExpectFieldTakesPart() {
    SCOPED_TRACE("field " + std::to_string(Index));
    const SetupSettings empty;
    SetupSettings marked;
    Mark(std::get<Index>(Fields(marked)));

    EXPECT_NE(marked, empty);
    EXPECT_NE(testing::PrintToString(marked), testing::PrintToString(empty));
    MemoryInputFile file(FormatSettings(marked));
    SetupSettings read;
    ReadSettings(file, read);
    EXPECT_TRUE(Fields(read) == Fields(marked)) << testing::PrintToString(read);
}

template <std::size_t... Index>
void ExpectEveryFieldTakesPart(std::index_sequence<Index...>) {
    (ExpectFieldTakesPart<Index>(), ...);
}

TEST(SettingFieldsTest, EachIsComparedPrintedWrittenAndRead) {
    ExpectEveryFieldTakesPart(std::make_index_sequence<kFieldCount>());
}

}  // namespace
