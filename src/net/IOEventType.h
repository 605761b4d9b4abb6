#pragma once

namespace orvo {

// Names of the network events. Only ERROR has a listener: the game manager answers it on the root
// with its connection alert.
class IOEventType {
public:
    IOEventType() = delete;

    static constexpr const char* SUCCESS = "IOEventTypeSuccess";
    static constexpr const char* FAIL = "IOEventTypeFail";
    static constexpr const char* ERROR = "IOEventTypeError";
};

}  // namespace orvo
