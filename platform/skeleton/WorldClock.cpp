/*
 * Advances a list of weakly held armatures by the same time step. Each entry is shared between the
 * list and the copy that advanceTime walks, so the removed flag set by remove or clear reaches an
 * advance already under way. Entries of released or disposed armatures are dropped at the start of
 * the next advance.
 */
#include "platform/skeleton/WorldClock.h"

#include <algorithm>

#include "platform/skeleton/Armature.h"

namespace platform {

const std::shared_ptr<WorldClock>& WorldClock::shared() {
    static const std::shared_ptr<WorldClock> clock = std::make_shared<WorldClock>();
    return clock;
}

void WorldClock::add(const std::shared_ptr<Armature>& armature) {
    if (armature && !contains(armature.get())) entries_.push_back(std::make_shared<Entry>(Entry{armature}));
}

void WorldClock::remove(const Armature* armature) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
        if (entry->armature.lock().get() != armature) return false;
        entry->removed = true;
        return true;
    });
}

void WorldClock::clear() {
    for (const auto& entry : entries_) entry->removed = true;
    entries_.clear();
}

bool WorldClock::contains(const Armature* armature) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const std::shared_ptr<Entry>& entry) { return entry->armature.lock().get() == armature; });
}

// Counts instead of trusting the list's length, since dead entries stay in it until the next
// advance.
int WorldClock::size() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& entry) {
        const auto living = entry->armature.lock();
        return living && !living->isDisposed();
    }));
}

void WorldClock::dropDeadEntries() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) {
        const auto living = entry->armature.lock();
        return !living || living->isDisposed();
    });
}

void WorldClock::advanceTime(double seconds) {
    dropDeadEntries();
    // Listeners may add or remove armatures meanwhile: walk a copy and skip what left the clock.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
        // If the first armature's listener removes the second, the copy still holds that entry,
        // and only this flag stops it. An armature added meanwhile is not in the copy and first
        // moves on the next advance.
        if (entry->removed) continue;
        // The locked pointer keeps the armature alive through its own advance, even if a listener
        // releases the last owner.
        if (const auto armature = entry->armature.lock()) armature->advanceTime(seconds);
    }
}

}  // namespace platform
