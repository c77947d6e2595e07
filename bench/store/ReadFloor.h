/* The least the store can do to load: open, read and close the file. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the number of bytes read, or -1 when the file cannot be opened. */
long ReadWholeFile(const char* path);

#ifdef __cplusplus
}
#endif
