/*
 * Checks against a running X server that the prefetched atoms cover those FLTK asks for.
 * VirtualDisplay starts Xvfb and points DISPLAY at it, which has to happen before FLTK opens its
 * display; the test then shows and hides windows and expects no atom to have been fetched singly.
 */
#include "ui/fltk/AtomPrefetch.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/fltk/DeferredInputMethod.h"

extern char** environ;

namespace {

// Xvfb on a free display for the test's process.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int numbers[2];
        if (pipe(numbers) != 0) {
            return;
        }
        // Xvfb picks a free display itself and writes its number to this descriptor, which it
        // inherits.
        const std::string fd = std::to_string(numbers[1]);
        char* const argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"),
                              const_cast<char*>(fd.c_str()), const_cast<char*>("-nolisten"),
                              const_cast<char*>("tcp"), nullptr};
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
            server_ = 0;
        }
        // With this copy of the write end closed, the read below ends instead of blocking if the
        // server exits without writing.
        close(numbers[1]);
        char number[16] = {};
        if (server_ != 0 && read(numbers[0], number, sizeof number - 1) > 0) {
            // The number arrives with a newline: "99\n" becomes ":99".
            setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
            ready_ = true;
        }
        close(numbers[0]);
    }
    ~VirtualDisplay() {
        // Without a server the id is 0, and kill would signal the test's own process group.
        if (server_ != 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return ready_; }

private:
    pid_t server_ = 0;
    bool ready_ = false;
};

// FLTK opening its display, showing a window and dropping a menu down asks
// for no atom that the prefetched list lacks.
TEST(AtomPrefetch, CoversEveryAtomFltkAsksFor) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.ready());
    ui::fltk::OpenDisplayDeferringInputMethod();
    Fl_Window window(100, 100, "atoms");
    // Ends the window's group; otherwise the menu created next would become its child.
    window.end();
    window.show();
    Fl_Menu_Window menu(10, 10, 50, 20);
    menu.set_menu_window();
    menu.end();
    menu.show();
    Fl::flush();
    Fl::check();
    menu.hide();
    window.hide();
    Fl::check();
    EXPECT_EQ(ui::fltk::AtomsFetchedAlone(), 0);
}

}  // namespace
