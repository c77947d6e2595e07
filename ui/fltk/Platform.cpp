#include "ui/Platform.h"

#include <FL/Fl.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <filesystem>

#include "ui/fltk/DeferredInputMethod.h"
#include "ui/fltk/DialogFont.h"
#include "ui/fltk/FontConfiguration.h"
#include "ui/fltk/StopBox.h"
#include "ui/fltk/FormWindow.h"
#include "ui/fltk/Theme.h"
#include "ui/icon/SetupIcon.xpm"

namespace ui {

namespace {

// Opens the display once and sets what every window shares: the dialog font,
// the theme and the program icon.
void OpenToolkit() {
    [[maybe_unused]] static const bool opened = [] {
        fltk::LoadFontConfiguration();
        fltk::OpenDisplayDeferringInputMethod();
        fltk::UseDialogFont();
        fltk::UseTheme();
        Fl_Window::default_xclass("Setup");
        const Fl_Pixmap pixmap(SetupIcon);
        const Fl_RGB_Image icon(&pixmap, FL_BACKGROUND_COLOR);
        Fl_Window::default_icon(&icon);
        return true;
    }();
}

class FltkPlatform final : public Platform {
public:
    // Without /proc, as in a bare chroot, the path cannot be had.
    std::string ExecutablePath() const override {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? kProgramName : path.string();
    }

    // FLTK's capture is the pushed widget, which gets the mouse until release.
    void ReleaseMouseCapture() override { Fl::pushed(nullptr); }

    void ShowStopBox(const std::string& caption, const std::string& text) override {
        OpenToolkit();
        fltk::ShowStopBox(caption, text);
    }

    void Run(Form& form, const Dispatcher& dispatch) override {
        OpenToolkit();
        fltk::FormWindow window(form, dispatch);
        window.ShowCentred();
        while (window.shown()) {
            Fl::wait();
        }
    }
};

}  // namespace

std::unique_ptr<Platform> CreatePlatform() { return std::make_unique<FltkPlatform>(); }

}  // namespace ui
