/*
 * Shows the pet question once the window starts and turns the answer into a new PetLog or into a
 * house without a pet. The pet on show is a second view made from the walking pet's block, and
 * endShownPet ends it after either answer or when the window leaves the stage. The two map views
 * are held weakly, so each step locks them again and has a path for a view that is gone. Both
 * answers do their work first and ask for the close last.
 */
#include "ui/pet/PetSelectWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Pet.h"
#include "log/Me.h"
#include "log/object/PetLog.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/manager/BlockManager.h"
#include "platform/core/Log.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr double kPetAboveMiddle = 100;
constexpr int kNameWidth = 400;
constexpr int kNameHeight = 50;
constexpr int kNameSize = 36;
constexpr double kNameBelowMiddle = 120;
constexpr int kQuestionWidth = 800;
constexpr int kQuestionHeight = 50;
constexpr double kQuestionBelowMiddle = 240;
constexpr double kButtonBesideCentre = 100;
constexpr double kButtonsBelowMiddle = 300;
constexpr int kStandInButtonWidth = 160;
constexpr int kStandInButtonHeight = 70;
}  // namespace

PetSelectWindow::PetSelectWindow(const std::shared_ptr<PetHouseView>& petHouseView,
                                 const std::shared_ptr<PetView>& petView)
    : Window(-1, -1), petHouseView_(petHouseView), petView_(petView) {}

PetSelectWindow::~PetSelectWindow() = default;

// Nothing has to be loaded first, so the window reports itself ready at once.
void PetSelectWindow::addedToStage() { ready(); }

void PetSelectWindow::start() {
    Window::start();
    // yesBtn_ is set by the last of the three steps below, so it marks a finished build; a second
    // start adds nothing twice.
    if (yesBtn_) return;
    addShownPet();
    addTexts();
    addButtons();
}

void PetSelectWindow::addShownPet() {
    const auto walking = petView();
    const auto pet = walking ? walking->pet() : nullptr;
    if (!pet) return;
    // A view of its own is made for the window, so the walking one keeps its place on the map.
    shownPet_ = BlockManager::current().makeByBlock(pet);
    if (!shownPet_) return;
    shownPet_->setPosition(pw() * 0.5, ph() * 0.5 - kPetAboveMiddle);
    shownPet_->setScale(PET_SCALE);
    shownPet_->setTouchable(false);
    addChild(shownPet_);
    shownPet_->added();
    if (auto* shown = dynamic_cast<PetView*>(shownPet_.get())) shown->happy();
}

void PetSelectWindow::addTexts() {
    const auto walking = petView();
    const auto pet = walking ? walking->pet() : nullptr;
    auto name = DialogParts::makeText(kNameWidth, kNameHeight, pet ? pet->name() : "", kNameSize, DialogParts::WHITE);
    // The box is placed by its top left corner. With a height of 600 its top is at 300 + 120 - 25
    // = 395, which puts its middle 120 below the window's middle.
    name->setPosition((pw() - kNameWidth) * 0.5, ph() * 0.5 + kNameBelowMiddle - kNameHeight * 0.5);
    addChild(name);
    auto question =
        DialogParts::makeText(kQuestionWidth, kQuestionHeight, QUESTION_TEXT, kNameSize, DialogParts::WHITE);
    question->setPosition((pw() - kQuestionWidth) * 0.5, ph() * 0.5 + kQuestionBelowMiddle - kQuestionHeight * 0.5);
    addChild(question);
}

void PetSelectWindow::addButtons() {
    auto makeButton = [this](const char* picture, double dx) {
        auto button = std::make_shared<platform::Button>(
            DialogParts::mainTextureOrStandIn(picture, kStandInButtonWidth, kStandInButtonHeight));
        button->setPivot(button->width() * 0.5, button->height() * 0.5);
        button->setPosition(pw() * 0.5 + dx, ph() * 0.5 + kButtonsBelowMiddle);
        addChild(button);
        return button;
    };
    yesBtn_ = makeButton(YES_BTN, -kButtonBesideCentre);
    noBtn_ = makeButton(NO_BTN, kButtonBesideCentre);
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*yesBtn_, lifetime().guard([this](platform::Event&) { onYes(); }));
    events.addButtonTriggerEvent(*noBtn_, lifetime().guard([this](platform::Event&) { onNo(); }));
}

void PetSelectWindow::onYes() {
    // A second press while the window closes must not add another record.
    if (isClosing()) return;
    endShownPet();
    const auto house = petHouseView();
    const auto walking = petView();
    const auto pet = walking ? walking->pet() : nullptr;
    Me* me = SuperManager::me();
    // The order of the tests matters: a house with a record is turned down before the walking pet
    // is looked at. If that pet is gone, the second test fails as well and the last branch reports
    // the loss.
    if (house && me && me->petLogger().find(house->hasBlockKey())) {
        platform::logWarning("pet house " + house->hasBlockKey() + " has its pet already; no second one is kept");
    } else if (house && walking && house->petView() != walking) {
        platform::logWarning("pet house " + house->hasBlockKey() + " did not call this pet; it is not kept");
    } else if (house && pet && me) {
        auto petLog = std::make_shared<PetLog>(house->hasBlockKey(), SuperManager::ticker().currentTime(), 0,
                                               pet->key(), pet->name());
        walking->setPetLog(petLog);
        // The view and the player's log share this one record, so it is not copied for either.
        me->petLogger().add(petLog);
    } else {
        platform::logWarning("pet adoption: the pet house, the pet or the player is gone; no pet is kept");
    }
    dispatchCloseEvent();
}

void PetSelectWindow::onNo() {
    if (isClosing()) return;
    endShownPet();
    // Only the house's link is cleared; the walking view itself is left alone here.
    if (const auto house = petHouseView()) house->setPetView(nullptr);
    dispatchCloseEvent();
}

void PetSelectWindow::endShownPet() {
    // Runs again from removedFromStage after an answer has already ended the pet, hence the test.
    // removed() comes before the view leaves its parent, the reverse of the order in addShownPet.
    if (!shownPet_) return;
    shownPet_->removed();
    shownPet_->removeFromParent(true);
    shownPet_.reset();
}

void PetSelectWindow::removedFromStage() { endShownPet(); }

}  // namespace orvo
