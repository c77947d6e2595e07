#pragma once

#include <string>

#include "settings/Errors.h"
#include "ui/Platform.h"

// The text an error box shows for `message`: a "." is added when the message
// ends in a character above ".".
std::string ErrorBoxText(const std::string& message);

// Reports one error that left an event handler: releases the mouse capture,
// drops an EAbort and shows any other error in a modal stop box captioned
// `title`.
void ShowErrorBox(ui::Platform& platform, const std::string& title, const Exception& error);
