/*
 * Shows one customer's order as a card whose parts are built once and whose lists are filled again
 * and again. The first arrival on the stage runs build for the backs, the picture and two empty
 * grids; each arrival then clears and fills both grids from the record and ends in showSelection.
 * refresh does this for the order lines alone, and toggleSelected changes only the flag, the
 * selected back and the lines' state. A null orderGrid_ marks a card not yet built.
 */
#include "ui/symbol/TruckGuestLogSymbol.h"

#include <algorithm>
#include <string>

#include "data/meta/TruckGuest.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr double kGuestY = 20;
constexpr std::int32_t kOrderHeight = 70;
constexpr std::int32_t kOrderGap = 10;
constexpr double kOrderX = 10;
constexpr double kOrderY = 40;
constexpr std::int32_t kOrderLineHeight = 40;
constexpr double kOrderIconScale = 0.8;
constexpr std::int32_t kRewardHeight = 40;
constexpr std::int32_t kRewardGap = 5;
constexpr double kRewardX = 40;
// The lists share the card's height of 297: two order rows of 70 with a gap of 10 run from 40 to
// 190, and two reward rows of 40 with a gap of 5 run from 200 to 285.
constexpr double kRewardY = 200;
constexpr std::int32_t kRewardLineWidth = 200;
constexpr double kRewardIconScale = 0.4;
constexpr std::int32_t kLines = 2;
}  // namespace

TruckGuestLogSymbol::TruckGuestLogSymbol(const TextureAssetHelper& assetHelper,
                                         const TextureAssetHelper& guestAssetHelper, TruckGuestLogPtr truckGuestLog)
    : GridSymbol(WIDTH, HEIGHT), assetHelper_(&assetHelper), guestAssetHelper_(&guestAssetHelper) {
    if (truckGuestLog) setReferer(std::move(truckGuestLog));
}

std::shared_ptr<TruckGuestLogSymbol> TruckGuestLogSymbol::make(const TextureAssetHelper& assetHelper,
                                                               const TextureAssetHelper& guestAssetHelper,
                                                               TruckGuestLogPtr truckGuestLog) {
    return std::make_shared<TruckGuestLogSymbol>(assetHelper, guestAssetHelper, std::move(truckGuestLog));
}

TruckGuestLogPtr TruckGuestLogSymbol::truckGuestLog() const { return SymbolHelper::refererAs<TruckGuestLog>(*this); }

void TruckGuestLogSymbol::sortCosts(DataQtyList& costs) {
    // The minus signs tie, so the next character decides: "-3" comes before "-2", and "-2" before
    // "-12". The stable sort keeps equal quantities in their present order, so sorting again on
    // each refresh does not shuffle them. A null entry counts as 0.
    std::stable_sort(costs.begin(), costs.end(), [](const IDataQtyPtr& a, const IDataQtyPtr& b) {
        return std::to_string(SymbolHelper::qtyOf(a.get())) > std::to_string(SymbolHelper::qtyOf(b.get()));
    });
}

void TruckGuestLogSymbol::toggleSelected() {
    selected_ = !selected_;
    // Before the first arrival there is neither back nor line to change; the flag alone is kept,
    // and build and showSelection apply it later.
    if (selectedBack_) selectedBack_->setVisible(selected_);
    showSelection();
}

void TruckGuestLogSymbol::refresh() {
    // Nothing to renew before the card is built; the first arrival fills the lists.
    if (!orderGrid_) return;
    // fillOrders only appends, so without this each refresh would add a second set of lines.
    orderGrid_->clear(true);
    fillOrders();
    // The lines are new objects that know nothing of the selection, so it has to be applied again.
    showSelection();
}

// The lists leave with the card (a grid empties itself off the stage), so every arrival fills them.
void TruckGuestLogSymbol::addedToStage() {
    if (!orderGrid_) build();
    orderGrid_->clear(true);
    rewardGrid_->clear(true);
    fillOrders();
    fillRewards();
    showSelection();
}

void TruckGuestLogSymbol::build() {
    defaultBack_ = SymbolHelper::makeImage(*assetHelper_, kDefaultBackName);
    if (defaultBack_) addChild(defaultBack_);
    selectedBack_ = SymbolHelper::makeImage(*assetHelper_, kSelectedBackName);
    if (selectedBack_) {
        // The card may have been chosen before it was built.
        selectedBack_->setVisible(selected_);
        addChild(selectedBack_);
    }
    // Added after the backs and before the grids, so the picture lies above the backs and below
    // the lines.
    addGuestPicture();
    orderGrid_ = std::make_shared<GridContainer>(pw(), kOrderHeight, 1, kLines, 0, kOrderGap);
    orderGrid_->setPosition(kOrderX, kOrderY);
    addChild(orderGrid_);
    rewardGrid_ = std::make_shared<GridContainer>(pw(), kRewardHeight, 1, kLines, 0, kRewardGap);
    rewardGrid_->setPosition(kRewardX, kRewardY);
    addChild(rewardGrid_);
}

// A customer whose picture the atlas lacks is shown without one.
void TruckGuestLogSymbol::addGuestPicture() {
    const auto log = truckGuestLog();
    const auto guest = log ? log->truckGuest() : nullptr;
    if (!guest) return;
    const auto texture = guestAssetHelper_->getTexture(guest->assetName());
    if (!texture) return;
    guestImg_ = std::make_shared<platform::Image>(texture);
    // The atlas may define no pivot for the picture; the image then keeps its own. The position
    // below is where the pivot lands, at x 108.5 on a card 217 wide.
    if (const auto pivot = guestAssetHelper_->getTexturePivot(guest->assetName())) {
        guestImg_->setPivot(pivot->x, pivot->y);
    }
    guestImg_->setPosition(pw() / 2.0, kGuestY);
    // Keeps the picture itself from being the target of a touch on the card.
    guestImg_->setTouchable(false);
    addChild(guestImg_);
}

void TruckGuestLogSymbol::fillOrders() {
    const auto log = truckGuestLog();
    if (!log) return;
    // Sorts in place the list that the record hands out by reference, not a copy made for the
    // card.
    sortCosts(log->costs());
    for (const auto& cost : log->costs()) {
        // The line takes the card's full width but is only 40 high, less than the 70 of its grid
        // row.
        orderGrid_->add(HorDataQtyLogSymbol::make(pw(), kOrderLineHeight, cost, kOrderIconScale));
    }
}

void TruckGuestLogSymbol::fillRewards() {
    const auto log = truckGuestLog();
    if (!log) return;
    for (const auto& gain : log->gains()) {
        rewardGrid_->add(HorDataQtySymbol::make(kRewardLineWidth, kRewardHeight, gain, kRewardIconScale));
    }
}

void TruckGuestLogSymbol::showSelection() {
    // toggleSelected can come here before build has made the grid.
    if (!orderGrid_) return;
    for (const auto& symbol : orderGrid_->symbols()) {
        // Only lines of this type can switch between a met need and a real count.
        auto* line = dynamic_cast<HorDataQtyLogSymbol*>(symbol.get());
        if (!line) continue;
        // Both branches are needed: a card no longer chosen must replace the "met" text with
        // counts read anew.
        if (selected_) {
            line->showMet();
        } else {
            line->showText();
        }
    }
}

}  // namespace orvo
