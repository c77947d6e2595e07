// Runs one store operation twice and measures the second call alone: callgrind
// collects only around it, and strace shows it between two marker calls.
//
// Usage: store_bench load|save|parse|floor, in a directory holding setup.ini.
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ReadFloor.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsReader.h"

namespace {

constexpr std::string_view kDefaultFile = "cz\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n";

// The file's bytes in memory, handed out in one read as the system would.
class MemoryFile final : public InputFile {
public:
    explicit MemoryFile(std::string_view bytes) : rest_(bytes) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min(size, rest_.size());
        std::memcpy(buffer, rest_.data(), count);
        rest_.remove_prefix(count);
        return count;
    }
    void Close() override {}

private:
    std::string_view rest_;
};

// A write to no file: a system call that strace shows and that does nothing.
void Mark(std::string_view what) {
    const ssize_t ignored = ::write(-1, what.data(), what.size());
    static_cast<void>(ignored);
}

template <class Operation>
void MeasureSecondCall(Operation operation) {
    operation();
    Mark("qx-bench-begin");
    CALLGRIND_TOGGLE_COLLECT;
    operation();
    CALLGRIND_TOGGLE_COLLECT;
    Mark("qx-bench-end");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view operation = argc == 2 ? argv[1] : "";
    SetupSettings settings;
    if (operation == "load") {
        MeasureSecondCall([&] { LoadSettings(settings); });
    } else if (operation == "save") {
        LoadSettings(settings);
        MeasureSecondCall([&] { SaveSettings(settings); });
    } else if (operation == "parse") {
        MeasureSecondCall([&] {
            MemoryFile file(kDefaultFile);
            ReadSettings(file, settings);
        });
    } else if (operation == "floor") {
        MeasureSecondCall([] {
            if (ReadWholeFile(SettingsFileName) < 0) {
                std::perror(SettingsFileName);
                std::exit(1);
            }
        });
    } else {
        std::fputs("usage: store_bench load|save|parse|floor\n", stderr);
        return 2;
    }
    return 0;
}
