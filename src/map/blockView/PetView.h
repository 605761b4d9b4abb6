#pragma once

#include <memory>

#include "app/ITickable.h"
#include "constant/PetMovement.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class Pet;
class PetHouseView;
class PetLog;

// A pet that walks from its house on outings and rests there. While its record's rest lasts it
// shows its resting movement at every tick; otherwise it looks about now and then.
class PetView : public ArmatureWalkerView, public ITickable {
public:
    // Sent on the pet view, not bubbling, by the scene's pet outing.
    static constexpr const char* START = "PetViewStart";
    static constexpr const char* RETURN_HOUSE = "PetViewReturnHouse";
    static constexpr const char* FINISH = "PetViewFinish";
    static constexpr const char* IDLE = PetMovement::IDLE;
    static constexpr const char* RANDOM = PetMovement::RANDOM;
    static constexpr const char* HAPPY = PetMovement::HAPPY;
    // One tick in this many shows the idle movement.
    static constexpr int IDLE_CHANCE = 20;

    explicit PetView(std::shared_ptr<Block> block);

    std::shared_ptr<Pet> pet() const;
    const std::shared_ptr<PetLog>& petLog() const { return petLog_; }
    void setPetLog(std::shared_ptr<PetLog> log) { petLog_ = std::move(log); }
    // Held weakly: the house belongs to the map.
    std::shared_ptr<PetHouseView> petHouseView() const { return petHouseView_.lock(); }
    void setPetHouseView(const std::shared_ptr<PetHouseView>& view) { petHouseView_ = view; }

    // A time scale below 0 walks at 1.
    void move(const Route& aStarNodes, double timeScale = -1, CompFunc compFunc = {}) override;
    void happy() { showMovement(HAPPY); }
    void random() { showMovement(RANDOM); }
    void tick() override;

private:
    std::shared_ptr<PetLog> petLog_;
    std::weak_ptr<PetHouseView> petHouseView_;
};

}  // namespace orvo
