#pragma once

#include <string>

#include "net/parse/callback/StampedCallback.h"

namespace orvo {

// The answer of an update or a delete: the object's id and when it was changed.
class PutCallback : public StampedCallback {
public:
    PutCallback() : StampedCallback("updatedAt") {}
    const std::string& updatedAt() const { return stamp(); }
};

}  // namespace orvo
