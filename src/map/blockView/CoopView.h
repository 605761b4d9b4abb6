#pragma once

#include <memory>
#include <string>

#include "app/ITickable.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

class Coop;
class CoopLog;

// A co-op building: its armature has a slot per seat ("npc..."/"pet..."), each holding a worker
// whose "head" slot shows, as one animation per villager id, the villager chosen for the seat. The
// seats are empty until an action starts and stay as they are until hideAllSlot().
class CoopView : public AnimatableArmatureBodyBlockView, public ITickable {
public:
    static constexpr const char* HEAD_SLOT = "head";

    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;

    std::shared_ptr<Coop> coop() const;
    const std::shared_ptr<CoopLog>& coopLog() const { return coopLog_; }
    void setCoopLog(std::shared_ptr<CoopLog> log) { coopLog_ = std::move(log); }

    // The base builds and plays the armature, then every seat is empty.
    void added() override;
    // Hides every seat: the slots whose names hold "npc" or "pet".
    void hideAllSlot();
    // While an action runs or waits for its reward, shows the chosen villagers in their seats.
    void tick() override;

    // A seat slot, by its name.
    static bool isSeat(const std::string& slotName);
    // The villager's id in its key ("8_19" gives "19"): the name of its head's animation.
    static std::string villagerId(const std::string& npcKey);

    // Shows the seat with the villager's head in it; nothing for a seat the armature lacks.
    void seat(const std::string& slotName, const std::string& npcKey);

private:

    std::shared_ptr<CoopLog> coopLog_;
};

}  // namespace orvo
