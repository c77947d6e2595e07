// Any bytes give a record or "Invalid numeric input", and a record read saves
// to bytes that read back as the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/Errors.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"
#include "support/MemoryFile.h"

namespace {

bool Read(const std::string& bytes, SetupSettings& settings) {
    MemoryInputFile file(bytes, 4096);
    try {
        ReadSettings(file, settings);
    } catch (const EInOutError& error) {
        if (error.ErrorCode() != io_error::kInvalidNumericInput) {
            std::abort();
        }
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetupSettings first;
    if (!Read(std::string(reinterpret_cast<const char*>(data), size), first)) {
        return 0;
    }
    SetupSettings second;
    if (!Read(FormatSettings(first), second) || second != first) {
        std::abort();
    }
    return 0;
}
