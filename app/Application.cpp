/*
 * Routes the handlers run by the platform's loop through one try block, so an exception ends in an
 * error box instead of unwinding the loop.
 */
#include "app/Application.h"

#include <exception>

#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"

Application::Application(ui::Platform& platform)
    : platform_(platform), title_(ApplicationTitle(platform.ExecutablePath())) {}

void Application::Run(ui::Form& mainForm) {
    if (mainForm.closed()) {
        return;
    }
    platform_.Run(mainForm, [this](const ui::Handler& handler) { Dispatch(handler); });
}

void Application::Dispatch(const ui::Handler& handler) {
    try {
        handler();
    } catch (const Exception& error) {
        ShowErrorBox(platform_, title_, error);
    } catch (const std::exception& error) {
        // This clause must stay second: Exception derives from std::exception, and an EAbort
        // caught here would be rewrapped and lose the type that keeps it hidden.
        ShowErrorBox(platform_, title_, Exception(error.what()));
    }
}
