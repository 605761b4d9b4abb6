/*
 * Gives an animal's pop-overs their common parts: access to the bound animal, the herd of its
 * kind, a tap catcher and a detail button. The accessors start from the weakly held view on every
 * call, so each yields null or an empty name once that view is gone. Subclasses call addedToStage
 * first, since it fills the herd and adds the buttons before they add their tools.
 */
#include "ui/panel/AnimalPanel.h"

#include "data/block/Animal.h"
#include "log/object/AnimalLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"

namespace orvo {

AnimalPanel::AnimalPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView)
    : BlockDragSymbolPanel(pw, ph, blockView) {}

// Null both when the view is gone and when the bound view is not an animal.
std::shared_ptr<AnimalView> AnimalPanel::animalView() const { return std::dynamic_pointer_cast<AnimalView>(blockView()); }

std::shared_ptr<Animal> AnimalPanel::animal() const {
    const auto view = animalView();
    return view ? view->animal() : nullptr;
}

std::shared_ptr<AnimalLog> AnimalPanel::animalLog() const {
    const auto view = animalView();
    return view ? view->animalLog() : nullptr;
}

std::string AnimalPanel::animalName() const {
    const auto view = animalView();
    return view ? nameOf(*view) : std::string();
}

std::string AnimalPanel::nameOf(const AnimalView& animalView) {
    // An empty name counts as no name, so an animal not yet named falls through to its kind's
    // name.
    if (const auto& log = animalView.animalLog(); log && !log->name().empty()) return log->name();
    const auto kind = animalView.animal();
    return kind ? kind->name() : std::string();
}

void AnimalPanel::addedToStage() {
    BlockDragSymbolPanel::addedToStage();
    MapView* map = mapView();
    // Without a map or a kind the herd is simply not assigned, and the pop-over still gets its
    // buttons.
    if (const auto kind = animal(); kind && map) herd_.assignBlockViews(map->finder().getChildrenByBlock(*kind));
    addTapCatcher();
    addDetailButton();
}

// Taps there end on the button: they neither reach the map below nor make a sound.
void AnimalPanel::addTapCatcher() {
    tapCatcher_ = DisplayObjectHelper().createDummyButton(CATCHER_SIZE, CATCHER_SIZE, "");
    tapCatcher_->setAlpha(0);
    // The pivot centres the button on its position: 90 wide and high at (0, 50), it covers x from
    // -45 to 45 and y from 5 to 95.
    tapCatcher_->setPivot(tapCatcher_->width() / 2, tapCatcher_->height() / 2);
    tapCatcher_->setPosition(0, CATCHER_Y);
    const auto stop = [](platform::Event& event) { event.stopPropagation(); };
    tapCatcher_->addEventListener(platform::TouchEvent::kType, stop);
    tapCatcher_->addEventListener(platform::Button::kTriggered, stop);
    addChild(tapCatcher_);
}

void AnimalPanel::addDetailButton() {
    detailBtn_ = DisplayObjectHelper().createDummyButton(DETAIL_SIZE, DETAIL_SIZE, DETAIL_TEXT);
    // The dummy button's own size of letters breaks the word over two lines and cuts it off.
    platform::TextFormat format = detailBtn_->label().format();
    format.size = DETAIL_FONT_SIZE;
    detailBtn_->setTextFormat(format);
    detailBtn_->setPosition(DETAIL_X, DETAIL_Y);
    addChild(detailBtn_);
    EventManager::current().addButtonTriggerEvent(*detailBtn_, whileAlive(&AnimalPanel::onDetail));
}

void AnimalPanel::onDetail() {
    if (const auto view = animalView()) WindowManager::current().openAnimalWindow(view);
    // Runs even when the view is gone, so the button closes the pop-over in either case.
    close();
}

}  // namespace orvo
