#pragma once

#include <string>

namespace farmserver {

// Writes the whole text to the open file, going on after interrupted writes. Throws
// std::runtime_error naming `what` (never the text) when the file takes no more.
void writeAll(int fd, const std::string& text, const std::string& what);

}  // namespace farmserver
