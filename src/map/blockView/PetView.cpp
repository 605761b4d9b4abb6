/*
 * Walks the pet and lets the clock decide its look: each tick compares the record's start time
 * with the ticker's current time and picks either the resting movement or a small chance of
 * idling.
 */
#include "map/blockView/PetView.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Pet.h"
#include "helper/RandomGenerator.h"
#include "log/object/PetLog.h"

namespace orvo {
namespace {

constexpr double SPEED = 0.5;

}  // namespace

PetView::PetView(std::shared_ptr<Block> block) : ArmatureWalkerView(std::move(block), SPEED, IDLE) {}

std::shared_ptr<Pet> PetView::pet() const { return std::dynamic_pointer_cast<Pet>(block()); }

void PetView::move(const Route& aStarNodes, double timeScale, CompFunc compFunc) {
    ArmatureWalkerView::move(aStarNodes, timeScale < 0 ? 1 : timeScale, std::move(compFunc));
}

void PetView::tick() {
    if (petLog_ && petLog_->startTime() > SuperManager::ticker().currentTime()) {
        random();
        return;
    }
    // The product is cut to a whole number, so a random 0.07 gives 1.4, then 1, and idles, while
    // 0.5 gives 10 and does nothing.
    const int draw = int(RandomGenerator::current().random() * IDLE_CHANCE);
    if (draw == 1) idle();
}

}  // namespace orvo
