/*
 * Plays a fanfare over the deed picture, adds a title and a hint, and waits for a tap on the
 * stage. The first tap closes the deed, and its after-close function then closes the linked
 * celebration screen, if there is one.
 */
#include "ui/celebration/DeedWindow.h"

#include "manager/SoundManager.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/sound/SoundObject.h"
#include "ui/celebration/CongratWindow.h"

namespace orvo {

namespace {

// The field is as wide as the caller asks, so passing the window's width centres the text in the
// window.
std::shared_ptr<platform::TextField> whiteCentredText(int width, int height, int size, const std::string& text) {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = size;
    format.color = 0xFFFFFF;
    format.hAlign = platform::TextHAlign::Center;
    auto field = std::make_shared<platform::TextField>(width, height, text, format);
    field->setTouchable(false);
    return field;
}

}  // namespace

DeedWindow::DeedWindow() : ImageWindow(DEED_FILE, DEED_FILE) {}

void DeedWindow::start() {
    ImageWindow::start();
    SoundManager::current().playEffect(SoundObject::FANFARE);
    addTexts();
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    // The tap handler may outlive the window, so it tests the weak pointer before it uses this.
    Helper::touchHelper().addStageTapEvent([this, self] {
        if (!self.expired()) onTap();
    });
}

void DeedWindow::addTexts() {
    auto title = whiteCentredText(pw(), 50, 48, "계약서");
    title->setY(80);
    addChild(title);
    auto hint = whiteCentredText(pw(), 33, 30, "(아무곳이나 누르세요)");
    hint->setY(ph() - 50);
    addChild(hint);
}

void DeedWindow::onTap() {
    // Further taps while the deed is closing do nothing.
    if (tapped_) return;
    tapped_ = true;
    // The celebration screen goes only after the deed has gone, so the player sees them leave in turn.
    if (auto congrat = congWindow()) {
        std::weak_ptr<CongratWindow> weakCongrat = congrat;
        setAfterCloseFunc([weakCongrat] {
            if (auto window = weakCongrat.lock()) window->close();
        });
    }
    close();
}

}  // namespace orvo
