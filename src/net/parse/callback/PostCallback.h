#pragma once

#include <string>

#include "net/parse/callback/StampedCallback.h"

namespace orvo {

// The answer of a create: the new object's id and when it was made.
class PostCallback : public StampedCallback {
public:
    PostCallback() : StampedCallback("createdAt") {}
    const std::string& createdAt() const { return stamp(); }
};

}  // namespace orvo
