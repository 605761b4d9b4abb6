/*
 * Shows a button over a pet house that, when pressed, calls one pet to it. The press picks a pet,
 * puts its view on the map at the far end of a walkable route, links house and pet view to each
 * other, and starts the walk. When the pet arrives, or at once if there is no route, the adoption
 * window opens. The panel closes right after the press, so the walk's end relies on weak
 * references to the two views and not on the panel.
 */
#include "ui/panel/PetFeedPanel.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "astar/AStarNode.h"
#include "data/block/Pet.h"
#include "data/block/PetHouse.h"
#include "data/meta/LuckyGain.h"
#include "helper/RandomGenerator.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/PetView.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/Rectangle.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"

namespace orvo {
namespace {

constexpr int OK_WIDTH = 160;
constexpr int OK_HEIGHT = 80;
constexpr double OK_FROM_RIGHT = 170;
constexpr double OK_FROM_BOTTOM = 90;
const platform::Rectangle OK_SCALE9_GRID(21, 21, 80, 20);
// Up, the button shows the dummy button's own picture; pressed, this one.
constexpr const char* OK_DOWN_PICTURE = "btnBack";
// The called pet ends its walk here, beside the house's door.
constexpr int BESIDE_HOUSE_DX = 1;
constexpr int BESIDE_HOUSE_DY = 2;

// The adoption question for the pet at the house; the views belong to the map.
void askToKeep(const std::weak_ptr<PetHouseView>& weakHouse, const std::weak_ptr<PetView>& weakPet) {
    const auto house = weakHouse.lock();
    const auto pet = weakPet.lock();
    if (!house || !pet) return;
    // Ends the faster or slower pace that the walk was given through WALK_TIME_SCALE.
    pet->setTimeScale(1);
    SuperManager::windowManager().openPetSelectWindow(house, pet);
}

}  // namespace

PetFeedPanel::PetFeedPanel(const std::shared_ptr<PetHouseView>& petHouseView)
    : BlockViewPanel(petHouseView, PANEL_WIDTH, PANEL_HEIGHT) {}

std::shared_ptr<PetHouseView> PetFeedPanel::petHouseView() const {
    return std::dynamic_pointer_cast<PetHouseView>(blockView());
}

void PetFeedPanel::addedToStage() {
    // Coming back to the stage keeps the first button, so its handler is not wired twice.
    if (okBtn_) return;
    okBtn_ = DisplayObjectHelper().createDummyButton(OK_WIDTH, OK_HEIGHT, FEED_TEXT);
    if (auto down = AssetHelperManager::current().mainAsset().getTexture(OK_DOWN_PICTURE)) okBtn_->setDownState(down);
    okBtn_->setScale9Grid(OK_SCALE9_GRID);
    okBtn_->setPivot(OK_WIDTH / 2.0, OK_HEIGHT / 2.0);
    // The pivot is the button's middle, so both offsets run from the panel's right and bottom
    // edges to that middle.
    okBtn_->setPosition(pw() - OK_FROM_RIGHT, ph() - OK_FROM_BOTTOM);
    addChild(okBtn_);
    EventManager::current().addButtonTriggerEvent(*okBtn_, whileAlive(&PetFeedPanel::onOk));
    ready();
}

void PetFeedPanel::onOk() {
    // The panel closes even when no pet could be called.
    feed();
    close();
}

void PetFeedPanel::feed() {
    const auto house = petHouseView();
    MapView* map = mapView();
    if (!house || !map) return;
    // The link set below doubles as the busy mark: while it stands, another press calls nobody.
    if (house->petView()) {
        platform::logInfo("pet house " + house->hasBlockKey() + " already has a pet coming; no second one is called");
        return;
    }
    const auto pet = choosePet(*house);
    if (!pet) {
        platform::logWarning("pet house " + house->hasBlockKey() + " names no pet; none comes");
        return;
    }
    const int besideX = house->gridX() + BESIDE_HOUSE_DX;
    const int besideY = house->gridY() + BESIDE_HOUSE_DY;
    auto route = map->mapGrid().findWalkableRouteFrom(besideX, besideY);
    // The search starts beside the house, so its result is turned round to make the pet walk
    // towards it. For a house at (10, 20) the route then ends at (11, 22).
    std::reverse(route.begin(), route.end());
    const int startX = route.empty() ? besideX : route.front()->gridX();
    const int startY = route.empty() ? besideY : route.front()->gridY();
    const auto petView = std::dynamic_pointer_cast<PetView>(map->makeAndAdd(pet, startX, startY, true, false));
    if (!petView) {
        platform::logWarning("pet " + pet->key() + " has no view; none comes to house " + house->hasBlockKey());
        return;
    }
    // Links are set only once the view exists, so a failed call leaves the house free for another
    // try.
    newPetView_ = petView;
    petView->setPetHouseView(house);
    house->setPetView(petView);
    const std::weak_ptr<PetHouseView> weakHouse = house;
    const std::weak_ptr<PetView> weakPet = petView;
    if (route.empty()) {
        askToKeep(weakHouse, weakPet);
        return;
    }
    petView->move(route, WALK_TIME_SCALE, [weakHouse, weakPet] { askToKeep(weakHouse, weakPet); });
}

std::shared_ptr<Pet> PetFeedPanel::choosePet(PetHouseView& house) const {
    if (presetPet_) return presetPet_;
    const auto petHouse = std::dynamic_pointer_cast<PetHouse>(house.block());
    if (!petHouse || petHouse->luckyGains().empty()) return nullptr;
    const LuckyGainList& rows = petHouse->luckyGains();
    // With 4 rows a roll of 0.6 gives index 2; the min keeps a roll of exactly 1 on the last row,
    // 3.
    const auto index = std::min(rows.size() - 1, std::size_t(RandomGenerator::current().random() * double(rows.size())));
    return rows[index] ? std::dynamic_pointer_cast<Pet>(rows[index]->data()) : nullptr;
}

}  // namespace orvo
