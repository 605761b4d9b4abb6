#pragma once

#include <memory>
#include <vector>

#include "platform/core/Animatable.h"

namespace platform {

class Armature;

// Advances every armature added to it once per frame. It does not keep armatures alive: one released
// by its owner, disposed or removed is skipped from then on, even in the middle of an advance.
class WorldClock : public Animatable {
public:
    // The clock the main loop advances for the whole game (as an animatable it holds weakly).
    static const std::shared_ptr<WorldClock>& shared();

    // Adding twice keeps one entry.
    void add(const std::shared_ptr<Armature>& armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    void clear();
    // Living, undisposed armatures.
    int size() const;

    void advanceTime(double seconds) override;

private:
    // Shared with the copy an advance walks, so that a removal during the advance is seen at once.
    struct Entry {
        std::weak_ptr<Armature> armature;
        bool removed = false;
    };
    void dropDeadEntries();

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
