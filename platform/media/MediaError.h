#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A media file that could not be read, decoded, parsed or written. The message names the file.
class MediaError : public std::runtime_error {
public:
    explicit MediaError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
