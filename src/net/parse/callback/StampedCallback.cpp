/*
 * Keeps the whole answer and refreshes its id and stamp, emptying missing ones.
 */
#include "net/parse/callback/StampedCallback.h"

namespace orvo {

void StampedCallback::reset(const nlohmann::json& answer) {
    ParseCallback::reset(answer);
    objectId_ = textOf(answer, "objectId");
    stamp_ = textOf(answer, stampField_);
}

}  // namespace orvo
