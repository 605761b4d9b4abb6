#include "ui/dialog/ConfirmWindow.h"
#include "conf/UIConfig.h"
#include "platform/display/Image.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr double kMessageInset = 20;
constexpr double kMessageY = 180;
constexpr double kMessageHeight = 120;
constexpr double kButtonsY = 0.8;
}  // namespace

ConfirmWindow::ConfirmWindow(int pw, int ph, std::string msg, Func yesFunc, Func noFunc)
    : Window(pw, ph),
      msg_(std::move(msg)),
      yesFunc_(std::move(yesFunc)),
      noFunc_(std::move(noFunc)),
      atlas_(std::make_unique<DialogAtlas>(ATLAS)) {}

ConfirmWindow::~ConfirmWindow() = default;

void ConfirmWindow::addedToStage() {
    atlas_->load([this] {
        build();
        ready();
    });
}

void ConfirmWindow::build() {
    std::shared_ptr<platform::Image> back;
    if (auto texture = atlas_->texture(BACK)) {
        back = std::make_shared<platform::Image>(texture);
        addChild(back);
    }
    yesBtn_ = makeButton(YES_TEXT, 0.25, yesFunc_);
    noBtn_ = makeButton(NO_TEXT, 0.75, noFunc_);

    // Without its back picture the dialog's own width stands for what the picture would have drawn.
    const double drawnWidth = back ? width() : double(pw());
    msgField_ = DialogParts::makeText(drawnWidth - 2 * kMessageInset, kMessageHeight, msg_,
                                      UIConfig::LARGE_KOR_SIZE(), DialogParts::BLACK);
    growToFit(*msgField_);
    msgField_->setPosition(kMessageInset, kMessageY);
    addChild(msgField_);
}

std::shared_ptr<platform::Button> ConfirmWindow::makeButton(const std::string& text, double widthShare,
                                                            const Func& func) {
    auto button = Helper::displayObjectHelper().createDummyButton(BUTTON_WIDTH, BUTTON_HEIGHT, text);
    button->setPosition(pw() * widthShare, ph() * kButtonsY);
    // The buttons' own trigger: the confirm plays no click of its own.
    button->addEventListener(platform::Button::kTriggered, lifetime().guard([this, &func](platform::Event& event) {
        event.stopPropagation();
        answer(func);
    }));
    addChild(button);
    return button;
}

// A long question makes the field taller, downwards; a short one keeps the field's own height.
void ConfirmWindow::growToFit(platform::TextField& field) {
    platform::TextFormat format = field.format();
    format.autoSize = platform::TextAutoSize::Vertical;
    field.setFormat(format);
    if (field.boxHeight() >= kMessageHeight) return;
    format.autoSize = platform::TextAutoSize::None;
    field.setFormat(format);
    field.setHeight(kMessageHeight);
}

void ConfirmWindow::answer(const Func& func) {
    if (isClosing()) return;
    // The caller's function may take every window away; this one must live to ask to close.
    const auto keepAlive = shared_from_this();
    if (func) func();
    dispatchCloseEvent();
}

void ConfirmWindow::removedFromStage() { atlas_->release(); }

}  // namespace orvo
