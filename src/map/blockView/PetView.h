#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class Pet;
class PetHouseView;
class PetLog;

// A pet that walks from its house on outings and rests there.
//
// To be filled with walking and arrivals: the tick that rests the pet or draws its random idle,
// and the outing's walk. Until then the pet shows its armature named by its asset name alone.
class PetView : public ArmatureWalkerView, public ITickable {
public:
    // Sent on the pet view, not bubbling, by the scene's pet outing.
    static constexpr const char* START = "PetViewStart";
    static constexpr const char* RETURN_HOUSE = "PetViewReturnHouse";
    static constexpr const char* FINISH = "PetViewFinish";
    static constexpr const char* IDLE = "3";
    static constexpr const char* RANDOM = "4";
    static constexpr const char* HAPPY = "5";

    explicit PetView(std::shared_ptr<Block> block);

    std::shared_ptr<Pet> pet() const;
    const std::shared_ptr<PetLog>& petLog() const { return petLog_; }
    void setPetLog(std::shared_ptr<PetLog> log) { petLog_ = std::move(log); }
    // Held weakly: the house belongs to the map.
    std::shared_ptr<PetHouseView> petHouseView() const { return petHouseView_.lock(); }
    void setPetHouseView(const std::shared_ptr<PetHouseView>& view) { petHouseView_ = view; }

    void happy() { showMovement(HAPPY); }
    void random() { showMovement(RANDOM); }
    void tick() override {}

private:
    std::shared_ptr<PetLog> petLog_;
    std::weak_ptr<PetHouseView> petHouseView_;
};

}  // namespace orvo
