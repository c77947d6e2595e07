/*
 * Kills a saving process at random moments and checks that setup.ini still holds a whole record.
 * In each round a forked child saves two records in turn without end, while the parent sleeps up
 * to 3 ms, kills it and reads the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "settings/SettingsFile.h"
#include "settings/SettingsWriter.h"
#include "support/SettingsPrinter.h"
#include "support/TempDir.h"

namespace {

// A saver killed at any moment leaves one whole record or the other.
TEST(KillDuringSaveTest, FileIsAlwaysOneWholeRecord) {
    TempDir dir;
    // The lengths differ, so a cut or mixed file matches neither record.
    const SetupSettings records[] = {{"cz", 1, 1, 1, 1, 1, 1}, {"a much longer language", -1, 0, 0, 0, 0, 0}};
    const std::string first = FormatSettings(records[0]);
    const std::string second = FormatSettings(records[1]);
    const SettingsStore store(SystemFileSystem(), dir.File("setup.ini"));
    // A child may be killed before its first save, so the file must already exist.
    store.Save(records[0]);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    for (int round = 0; round < 300; ++round) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (unsigned i = 0;; ++i) {
                store.Save(records[i % 2]);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Once the child is reaped, no save can run during the read below.
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string bytes = ReadBytes(dir.File("setup.ini"));
        ASSERT_TRUE(bytes == first || bytes == second) << "round " << round << ": " << bytes;
    }
}

}  // namespace
