/*
 * Builds a truck's card when it first reaches the stage, in one of two forms fixed by the
 * constructor's flag: marked as present, or for sale with a price and a button. The price is kept
 * in the card from construction on, so it can be replaced before or after the card is built. The
 * shop hears of a tap through the card's event and reads truck and price back from the card.
 */
#include "ui/garage/GarageTruckSymbol.h"

#include "data/block/Truck.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr int kNameSize = 32;
constexpr double kIconY = 150;
constexpr double kIconScale = 1.5;
constexpr double kPriceY = 290;
constexpr int kPriceLineHeight = 30;
constexpr double kButtonY = 360;
}  // namespace

GarageTruckSymbol::GarageTruckSymbol(const TextureAssetHelper& assetHelper, std::shared_ptr<Truck> truck, bool selected)
    : AtlasCard(WIDTH, HEIGHT, truck, assetHelper), truck_(std::move(truck)), selected_(selected) {
    // The base is initialised before truck_, so it still receives the truck; after the move the
    // parameter is empty and the body has to use the member.
    if (truck_) {
        costs_ = truck_->costs();
        setKey(truck_->key());
    }
}

std::shared_ptr<GarageTruckSymbol> GarageTruckSymbol::make(const TextureAssetHelper& assetHelper,
                                                           std::shared_ptr<Truck> truck, bool selected) {
    return std::make_shared<GarageTruckSymbol>(assetHelper, std::move(truck), selected);
}

void GarageTruckSymbol::updateCosts(DataQtyList costs) {
    if (selected_) return;
    costs_ = std::move(costs);
    // Before the card is built there is no tag yet; the new price is just kept, and addPrice()
    // shows it later.
    if (priceTag_) {
        priceTag_->setCosts(costs_);
        placePrice();
    }
}

void GarageTruckSymbol::addedToStage() {
    // A card that returns to the stage keeps its parts instead of getting them twice.
    if (built_) return;
    built_ = true;
    addBack(BACK_PICTURE, "truck card");
    addName(truck_ ? truck_->name() : "", kNameSize);
    addIcon(truck_.get(), kIconScale, kIconY)->setTouchable(false);
    if (selected_) {
        addSelectedMark();
        return;
    }
    addPrice();
    addBuyButton();
}

void GarageTruckSymbol::addSelectedMark() {
    auto texture = assetHelper().getTexture(SELECTED_PICTURE);
    if (!texture) {
        platform::logWarning(std::string("the truck card's mark \"") + SELECTED_PICTURE + "\" is missing");
        return;
    }
    selectedImg_ = std::make_shared<platform::Image>(texture);
    selectedImg_->setPivot(selectedImg_->width() * 0.5, selectedImg_->height() * 0.5);
    // The mark is centred on the point where the other cards have their buy button.
    selectedImg_->setPosition(pw() * 0.5, kButtonY);
    addChild(selectedImg_);
}

void GarageTruckSymbol::addPrice() {
    priceTag_ = VerticalPriceTag::make(pw(), kPriceLineHeight, costs_);
    addChild(priceTag_);
    // Needs the finished tag, whose width sets its place: a tag 97 wide on the 257 wide card
    // starts at x = 80.
    placePrice();
}

// Centred by the width of its widest line, which changes with the price.
void GarageTruckSymbol::placePrice() { priceTag_->setPosition((pw() - priceTag_->symbolBoundWidth()) * 0.5, kPriceY); }

void GarageTruckSymbol::addBuyButton() {
    buyBtn_ = std::make_shared<platform::Button>(buttonTexture(BUY_PICTURE));
    // The usual shrinking is switched off because the press is shown by the fade below.
    buyBtn_->setUseScaleWhenDown(false);
    buyBtn_->setPivot(buyBtn_->width() * 0.5, buyBtn_->height() * 0.5);
    buyBtn_->setPosition(pw() * 0.5, kButtonY);
    addChild(buyBtn_);
    // The button fades while it is held down.
    buyBtn_->addEventListener(platform::TouchEvent::kType, lifetime().guard([this](platform::Event& event) {
        auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
        if (!touch) return;
        if (touch->getTouch(buyBtn_.get(), platform::TouchPhase::Began)) buyBtn_->setAlpha(BUY_PRESSED_ALPHA);
        if (touch->getTouch(buyBtn_.get(), platform::TouchPhase::Ended)) buyBtn_->setAlpha(1);
    }));
    sendOnTrigger(*buyBtn_, TRIGGERED);
}

}  // namespace orvo
