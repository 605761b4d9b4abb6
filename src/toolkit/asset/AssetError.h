#pragma once

#include <stdexcept>
#include <string>

namespace orvo {

// A malformed asset name or a full run-time atlas. Raised, not logged: it is a fault of the game's own
// data, so nothing on the way catches it and it ends in the app's uncaught-error handling.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orvo
