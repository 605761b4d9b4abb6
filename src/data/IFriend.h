#pragma once

#include <optional>
#include <string>

namespace orvo {

// A friend whose farm can be shown.
class IFriend {
public:
    virtual ~IFriend() = default;
    // The friend's player id; none until known.
    virtual const std::optional<std::string>& playerID() const = 0;
    virtual void setPlayerID(std::optional<std::string> playerID) = 0;
};

}  // namespace orvo
