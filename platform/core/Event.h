#pragma once

#include <any>
#include <string>

namespace platform {

class EventDispatcher;

// A named event with optional data. Bubbling events travel from the target up its parent chain.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Stops the event after the listeners of the current object have run.
    void stopPropagation() { propagationStopped_ = true; }
    // Stops the event at once: no further listener runs, not even on the current object.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

    // Convenience for listeners that know the data's type; a wrong type gives nullptr.
    template <typename T>
    const T* dataAs() const { return std::any_cast<T>(&data_); }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

}  // namespace platform
