#include "ui/window/AnimalWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/block/Animal.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "manager/UIManager.h"
#include "map/blockView/AnimalView.h"
#include "platform/media/Utf8.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr double kPanelWidth = 480;
constexpr double kPanelMinHeight = 260;
constexpr double kPanelPadding = 50;
constexpr double kPanelRadius = 20;
constexpr double kPanelAlpha = 0.6;
constexpr int kNameWidth = 200;
constexpr int kNameSize = 24;
// Room under the text so that descenders are not cut by the field's box.
constexpr double kNameExtraHeight = 2;
constexpr double kRowGap = 30;
constexpr int kChangeWidth = 120;
constexpr int kChangeHeight = 55;
constexpr int kChangeTextSize = 24;
constexpr double kCloseInset = 10;
}  // namespace

AnimalWindow::AnimalWindow(const std::shared_ptr<AnimalView>& animalView) : Window(-1, -1), animalView_(animalView) {
    if (const auto log = animalLog()) {
        currentName_ = log->name();
    } else if (const auto animal = animalView ? animalView->animal() : nullptr) {
        currentName_ = animal->name();
    }
}

AnimalWindow::~AnimalWindow() = default;

std::string AnimalWindow::cleanName(std::string_view text) {
    std::string clean;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = platform::utf8::characterLength(text, offset);
        const std::string_view character = text.substr(offset, length);
        if (platform::utf8::isWellFormed(character)) clean += character;
        offset += length;
    }
    return std::string(platform::utf8::firstCharacters(clean, MAX_NAME_CHARS));
}

std::shared_ptr<AnimalLog> AnimalWindow::animalLog() const {
    const auto view = animalView();
    return view ? view->animalLog() : nullptr;
}

void AnimalWindow::addedToStage() {
    if (built_) return;
    built_ = true;
    build();
    ready();
}

void AnimalWindow::build() {
    panel_ = std::make_shared<platform::Canvas>();
    addChild(panel_);
    nameTF_ = Helper::displayObjectHelper().makeLabelTextField(kNameWidth, currentName_, FontEmbed::KOR_HEAD,
                                                               kNameSize, DialogParts::WHITE);
    nameTF_->setTouchable(false);
    addChild(nameTF_);
    changeNameBtn_ = Helper::displayObjectHelper().createDummyButton(kChangeWidth, kChangeHeight, CHANGE_TEXT);
    // The standard button text would not fit the small button on one line.
    changeNameBtn_->setTextFormat(DialogParts::korFormat(kChangeTextSize, DialogParts::WHITE));
    addChild(changeNameBtn_);
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    addChild(closeBtn_);
    layOut();
}

// A long name takes several lines: the panel grows with the name, centred on the screen.
void AnimalWindow::layOut() {
    nameTF_->setHeight(nameTF_->textBounds().height + kNameExtraHeight);
    const double panelHeight =
        std::max(kPanelMinHeight, kPanelPadding + nameTF_->height() + kRowGap + kChangeHeight + kPanelPadding);
    const double left = (pw() - kPanelWidth) * 0.5;
    const double top = (ph() - panelHeight) * 0.5;
    ShapeHelper::makeRoundRect_2(panel_, kPanelWidth, panelHeight, kPanelRadius, 0x000000, kPanelAlpha);
    panel_->setPosition(left, top);
    const double contentTop = top + (panelHeight - nameTF_->height() - kRowGap - kChangeHeight) * 0.5;
    nameTF_->setPosition((pw() - kNameWidth) * 0.5, contentTop);
    changeNameBtn_->setPosition((pw() - kChangeWidth) * 0.5, contentTop + nameTF_->height() + kRowGap);
    closeBtn_->setPosition(left + kPanelWidth - closeBtn_->width() - kCloseInset, top + kCloseInset);
}

void AnimalWindow::start() {
    Window::start();
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*changeNameBtn_, lifetime().guard([this](platform::Event&) { onChangeName(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { onClose(); }));
}

// The entry may close after this window has gone; its text then changes nothing.
void AnimalWindow::onChangeName() {
    if (isClosing()) return;
    UIManager::current().openNativeInputText(currentName_, lifetime().guard([this](const std::string& text) {
        rename(text);
    }));
}

void AnimalWindow::rename(const std::string& text) {
    currentName_ = cleanName(text);
    nameTF_->setText(currentName_);
    layOut();
    writeName();
}

// The name reaches the device only with a save: the journal keeps it in the store's image.
void AnimalWindow::onClose() {
    if (isClosing()) return;
    writeName();
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().saveGame();
    dispatchCloseEvent();
}

// Changed in place, the record is added to its logger again so that the journal holds the name now.
void AnimalWindow::writeName() const {
    const auto log = animalLog();
    Me* me = SuperManager::me();
    if (!log || !me) return;
    log->setName(currentName_);
    me->animalLogger().add(log);
}

}  // namespace orvo
