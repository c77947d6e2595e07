#pragma once

#include <string>
#include <string_view>

#include "settings/FileSystem.h"

// Replaces the file at `path` with `bytes` through a new file beside it that is
// flushed to disk before it takes the old one's place. On any failure the old
// file is as it was and the new one is removed. Only where the folder takes no
// new file but the file itself may be written is it written over in place.
void ReplaceFileContents(FileSystem& files, const std::string& path, std::string_view bytes);
