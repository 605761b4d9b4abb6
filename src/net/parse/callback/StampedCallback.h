#pragma once

#include <string>

#include "net/parse/callback/ParseCallback.h"

namespace orvo {

// An answer about one object: its id and the time stamp of the change, read from the field that
// the kind of request names ("createdAt" for a create, "updatedAt" for an update).
class StampedCallback : public ParseCallback {
public:
    explicit StampedCallback(const char* stampField) : stampField_(stampField) {}

    void reset(const nlohmann::json& answer) override;
    const std::string& objectId() const { return objectId_; }

protected:
    const std::string& stamp() const { return stamp_; }

private:
    const char* stampField_;
    std::string objectId_;
    std::string stamp_;
};

}  // namespace orvo
