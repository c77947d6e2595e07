#pragma once

#include <string>

// The name of a new file beside `target`: "<target>.<8 hex digits>.tmp". The
// digits differ between processes and between attempts, so that two saves
// rarely try the same name; a caller whose name is taken tries the next attempt.
std::string TemporaryNameBeside(const std::string& target, unsigned attempt);
