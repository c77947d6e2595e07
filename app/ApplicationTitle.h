#pragma once

#include <string>

// The caption of error boxes, made from the executable's path: its file name up
// to the first ".", every character after the first in lower case.
std::string ApplicationTitle(const std::string& executablePath);
