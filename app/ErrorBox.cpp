/*
 * Turns an error that left a handler into a stop box, or into nothing for an EAbort.
 */
#include "app/ErrorBox.h"

std::string ErrorBoxText(const std::string& message) {
    // The cast keeps UTF-8 bytes from 0x80 up above "." where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

void ShowErrorBox(ui::Platform& platform, const std::string& title, const Exception& error) {
    platform.ReleaseMouseCapture();
    if (dynamic_cast<const EAbort*>(&error) != nullptr) {
        return;
    }
    platform.ShowStopBox(title, ErrorBoxText(error.Message()));
}
