#include "ui/gacha/GachaMachineSymbol.h"

#include "app/SuperManager.h"
#include "data/meta/GachaMachine.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gacha/GachaWindowEventType.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

namespace {
// The machine hangs from its top middle, this far below the card's top edge.
constexpr double kArmatureTopY = 60;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 80;
// The button's middle, 60 above the card's bottom edge.
constexpr double kButtonAboveBottom = 60;
}  // namespace

GachaMachineSymbol::GachaMachineSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GachaMachine> machine,
                                       std::shared_ptr<WindowArmatureAsset> armatureAsset)
    : GridSymbol(pw, ph, std::move(machine)), armatureAsset_(std::move(armatureAsset)) {}

std::shared_ptr<GachaMachineSymbol> GachaMachineSymbol::make(std::int32_t pw, std::int32_t ph,
                                                             std::shared_ptr<GachaMachine> machine,
                                                             std::shared_ptr<WindowArmatureAsset> armatureAsset) {
    return std::make_shared<GachaMachineSymbol>(pw, ph, std::move(machine), std::move(armatureAsset));
}

std::shared_ptr<GachaMachine> GachaMachineSymbol::gachaMachine() const {
    const auto* machine = std::any_cast<std::shared_ptr<GachaMachine>>(&referer());
    return machine ? *machine : nullptr;
}

// The list disposes its cards when it leaves the stage, so a card is built once.
void GachaMachineSymbol::addedToStage() {
    if (startBtn_) return;
    addArmature();
    addStartButton();
}

void GachaMachineSymbol::addArmature() {
    const auto machine = gachaMachine();
    if (!machine || !armatureAsset_) return;
    armature_ = armatureAsset_->build(ARMATURE_PREFIX + std::to_string(machine->id()));
    if (!armature_) return;
    armature_->display()->setPosition(pw() * 0.5, kArmatureTopY);
    addChild(armature_->display());
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
}

// Centred on its point: placed by its corner the button would stand out of the card's right and
// bottom edges, where the neighbouring card and the list's edge cut it.
void GachaMachineSymbol::addStartButton() {
    startBtn_ = Helper::displayObjectHelper().createDummyButton(kButtonWidth, kButtonHeight, START_TEXT);
    startBtn_->setPosition((pw() - kButtonWidth) * 0.5, ph() - kButtonAboveBottom - kButtonHeight * 0.5);
    addChild(startBtn_);
    SuperManager::eventManager().addButtonTriggerEvent(*startBtn_, lifetime_.guard([this](platform::Event&) {
        dispatchEventWith(GachaWindowEventType::START, true);
    }));
}

void GachaMachineSymbol::removedFromStage() {
    if (!armature_) return;
    platform::WorldClock::shared()->remove(armature_.get());
    armature_->dispose();
    armature_.reset();
}

}  // namespace orvo
