/*
 * Checks the title the program takes from its file name, the text of its error boxes, and that it
 * carries on after a handler throws. FakePlatform stands in for the window system and records
 * capture releases, boxes and the run in `events`, so the tests compare whole sequences. The last
 * test joins start-up, form and store over a real setup.ini in a temporary working directory.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"
#include "settings/Errors.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "window/usetup.h"

namespace {

using Events = std::vector<std::string>;

// Folders are cut off at either kind of slash before the first dot is looked for, so dots in
// folder names do not count. The first character keeps its case and the rest is lowered: "sETUP"
// gives "setup", "MyCfg.Old.exe" gives "Mycfg".
TEST(ApplicationTitleTest, FileNameUpToFirstDotWithTailLowered) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"SETUP.EXE", "Setup"},
        {"setup.exe", "setup"},
        {"MyCfg.Old.exe", "Mycfg"},
        {"C:\\Games\\QX\\MYCONF.EXE", "Myconf"},
        {"/opt/qx.d/Setup", "Setup"},
        {"C:\\dir.with.dots\\sETUP", "setup"},
        {"\xC4\x8C" "ESK\xC3\x9D.EXE", "\xC4\x8C" "esk\xC3\xBD"},  // ČESKÝ.EXE gives Český
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
    }
}

// The last character is compared with the dot, 0x2E: the slash, 0x2F, gets a dot after it, while
// the hyphen, 0x2D, and the comma, 0x2C, do not. An empty message stays empty.
TEST(ErrorBoxTextTest, DotAddedAfterCharactersAboveDot) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"File access denied", "File access denied."},
        {"I/O error 32", "I/O error 32."},
        {"Already ended.", "Already ended."},
        {"Slash/", "Slash/."},
        {"Why?", "Why?."},
        {"Dash-", "Dash-"},
        {"Comma,", "Comma,"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
    }
}

TEST(ShowErrorBoxTest, ReleasesCaptureThenShowsOrDropsAbort) {
    FakePlatform platform;
    ShowErrorBox(platform, "Setup", EInOutError(5));
    ShowErrorBox(platform, "Setup", EAbort());
    // The second release has no box after it: EAbort ends silently, but the capture is let go all
    // the same.
    EXPECT_EQ(platform.events, (Events{"release capture", "box Setup: File access denied.", "release capture"}));
}

TEST(ApplicationTest, HandlerErrorsAreShownAndTheProgramGoesOn) {
    FakePlatform platform;
    Application application(platform);
    EXPECT_EQ(application.title(), "Setup");
    bool ranAfter = false;
    application.Dispatch([] { throw EInOutError(106); });
    application.Dispatch([] { throw EAbort(); });
    application.Dispatch([] { throw std::runtime_error("other failure"); });
    application.Dispatch([&] { ranAfter = true; });
    // Reached only if Dispatch caught all three errors above, since one that escaped would end the
    // test.
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(platform.events, (Events{"release capture", "box Setup: Invalid numeric input.", "release capture",
                                       "release capture", "box Setup: other failure."}));
}

// The program's start-up with a window system that clicks OK twice.
TEST(ApplicationTest, LoadErrorShownBeforeWindowThenSaveErrorKeepsItOpen) {
    TempDir dir;
    const WorkingDirectory inside(dir.path());
    WriteBytes(dir.File("setup.ini"), "cz\r\nbad\r\n");
    FakePlatform platform;
    platform.executablePath = "C:\\QX\\MYCONF.EXE";
    SetupSettings settings;
    Application application(platform);
    TForm1 form(settings);
    platform.whileRunning = [&](ui::Form&, const ui::Dispatcher& dispatch) {
        // The load failed at "bad", so the form was never filled from the record.
        EXPECT_EQ(form.RadioGroup1.selectedIndex(), ui::kNoSelection) << "shown in its creation state";
        std::filesystem::remove(dir.File("setup.ini"));
        // A directory under the file's name makes the save fail with code 5, also when the tests
        // run as root.
        std::filesystem::create_directory(dir.File("setup.ini"));
        dispatch([&] { form.SpeedButton1.Click(); });
        EXPECT_FALSE(form.closed());
        std::filesystem::remove(dir.File("setup.ini"));
        dispatch([&] { form.SpeedButton1.Click(); });
        EXPECT_TRUE(form.closed());
    };
    application.CreateForm([&] { form.FormCreate(); });
    application.Run(form);
    EXPECT_EQ(platform.events, (Events{"release capture", "box Myconf: Invalid numeric input.", "run",
                                       "release capture", "box Myconf: File access denied."}));
    // The untouched form is what gets saved, hence -1 and zeros instead of the default ones.
    EXPECT_EQ(ReadBytes(dir.File("setup.ini")), "cz\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

}  // namespace
