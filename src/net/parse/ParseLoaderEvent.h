#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"

namespace orvo {

// What a Parse request reports of itself: neither bubbling nor cancellable, with a JSON payload.
// Only ERROR is sent, by a ParseCall whose request failed on the way.
class ParseLoaderEvent : public platform::Event {
public:
    static constexpr const char* COMPLETE = "ParseLoaderComplete";
    static constexpr const char* ERROR = "ParseLoaderError";
    static constexpr const char* FAIL = "ParseLoaderFail";

    ParseLoaderEvent(std::string type, nlohmann::json json) : platform::Event(std::move(type)), json_(std::move(json)) {}

    const nlohmann::json& json() const { return json_; }

private:
    nlohmann::json json_;
};

}  // namespace orvo
