/*
 * Runs an event's listeners on its target and then, if it bubbles, up the chain of parents.
 * dispatchEvent() fixes the route before the first listener runs, and invokeListeners() works from
 * a copy of one object's list, so changes made by listeners do not disturb the walk. Entries are
 * shared between the map and such copies; the removed flag is how a removal reaches a copy already
 * in use.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform {

Event::Event(std::string type, bool bubbles, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

// Marks the entries removed as well as dropping them, so a snapshot that outlives this object
// skips the rest.
EventDispatcher::~EventDispatcher() { removeEventListeners(); }

ListenerId EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    const ListenerId id = nextId_++;
    listeners_[type].push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    auto& entries = found->second;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;  // a dispatch in progress may still hold it
            entries.erase(it);
            break;
        }
    }
    // Empty lists leave the map because hasEventListener() only checks that the type has a key.
    if (entries.empty()) listeners_.erase(found);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto markRemoved = [](std::vector<std::shared_ptr<Entry>>& entries) {
        for (auto& entry : entries) entry->removed = true;
    };
    if (type.empty()) {
        for (auto& [_, entries] : listeners_) markRemoved(entries);
        listeners_.clear();
        return;
    }
    auto found = listeners_.find(type);
    if (found == listeners_.end()) return;
    markRemoved(found->second);
    listeners_.erase(found);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return listeners_.count(type) != 0;
}

void EventDispatcher::invokeListeners(Event& event) {
    auto found = listeners_.find(event.type());
    if (found == listeners_.end()) return;
    // Snapshot: listeners added now wait for the next dispatch; removed ones are skipped by their flag.
    const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
    event.currentTarget_ = this;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        entry->listener(event);
        if (event.isImmediatePropagationStopped()) return;
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    // Cleared here so that an event stopped in one dispatch can be dispatched again.
    event.propagationStopped_ = event.immediateStopped_ = false;

    std::vector<EventDispatcher*> chain{this};
    if (event.bubbles()) {
        for (EventDispatcher* parent = bubbleParent(); parent; parent = parent->bubbleParent()) {
            chain.push_back(parent);
        }
    }
    // The chain holds raw pointers. Objects that return themselves here stay alive until the
    // dispatch ends, even if a listener drops the last other reference; for those that return
    // null, the owner must see to it.
    std::vector<std::shared_ptr<void>> keepAlive;
    keepAlive.reserve(chain.size());
    for (EventDispatcher* dispatcher : chain) keepAlive.push_back(dispatcher->retainDuringDispatch());

    for (EventDispatcher* dispatcher : chain) {
        dispatcher->invokeListeners(event);
        if (event.isPropagationStopped()) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace platform
