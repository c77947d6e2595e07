/* Makes a single read of at most 4096 bytes, so a longer file is cut there; a failed read also
   returns -1. */
#define _POSIX_C_SOURCE 200809L
#include "ReadFloor.h"

#include <fcntl.h>
#include <unistd.h>

long ReadWholeFile(const char* path) {
    char buffer[4096];
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t count = read(fd, buffer, sizeof buffer);
    close(fd);
    return count;
}
