#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

using ListenerId = std::uint64_t;
using EventListener = std::function<void(Event&)>;

// Keeps listeners by event type and dispatches events to them, bubbling along bubbleParent().
// Plain objects use it directly; display objects give it their parent as the bubble parent.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    // Listeners of a dispatcher destroyed during a dispatch do not run any more.
    virtual ~EventDispatcher();

    // Listeners of one type run in the order they were added. The id removes the listener again.
    ListenerId addEventListener(const std::string& type, EventListener listener);
    void removeEventListener(const std::string& type, ListenerId id);
    // Removes every listener of a type, or every listener at all when type is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Runs the listeners of the target, then, for a bubbling event, those of each ancestor in turn.
    // A listener removed during the dispatch does not run; one added during it runs from the next one.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next object up the bubble chain, or nullptr at its top.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Lets an owner keep itself alive while its listeners run (display objects return themselves).
    virtual std::shared_ptr<void> retainDuringDispatch() { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        EventListener listener;
        bool removed = false;
    };
    void invokeListeners(Event& event);

    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
