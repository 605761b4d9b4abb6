/*
 * Loops over write because one call may take only part of the text; the descriptor stays open.
 */
#include "FileWriting.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace farmserver {

void writeAll(int fd, const std::string& text, const std::string& what) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t now = ::write(fd, text.data() + written, text.size() - written);
        // A signal before any byte was taken leaves the offset alone, so the same tail is tried
        // again.
        if (now < 0 && errno == EINTR) {
            continue;
        }
        if (now <= 0) {
            throw std::runtime_error("cannot write " + what + ": " + std::strerror(errno));
        }
        written += static_cast<std::size_t>(now);
    }
}

}  // namespace farmserver
