/*
 * Stateless builders for the pieces the dialogs have in common. Button pictures come from the
 * shared main atlas and fall back to a grey block, while a dialog's back is passed in by the
 * caller and simply left out when null. Position, parent and listeners are left to the caller,
 * except in the add functions, which attach what they make.
 */
#include "ui/dialog/DialogParts.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "toolkit/manager/EventManager.h"
#include "ui/window/Window.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "toolkit/asset/FontEmbed.h"

namespace orvo {

namespace {
constexpr std::uint32_t kStandInColor = 0xC0808080;
constexpr int kCloseButtonSize = 60;
// The button back's stretchable centre: its rounded corners keep their size.
const platform::Rectangle kButtonBackGrid(21, 21, 80, 20);
}  // namespace

platform::TextFormat DialogParts::korFormat(int size, std::uint32_t color) {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = size;
    format.color = color;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    return format;
}

std::shared_ptr<platform::TextField> DialogParts::makeText(double width, double height, const std::string& text,
                                                           int size, std::uint32_t color) {
    auto field = std::make_shared<platform::TextField>(width, height, text, korFormat(size, color));
    // Text takes no touches, so a label lying over something pressable does not swallow the press.
    field->setTouchable(false);
    return field;
}

std::shared_ptr<platform::Texture> DialogParts::mainTexture(const std::string& name) {
    auto texture = AssetHelperManager::current().mainAsset().getTexture(name);
    if (!texture) platform::logWarning("main atlas picture \"" + name + "\" is missing");
    return texture;
}

std::shared_ptr<platform::Texture> DialogParts::mainTextureOrStandIn(const std::string& name, int width,
                                                                     int height) {
    if (auto texture = mainTexture(name)) return texture;
    return platform::Texture::fromColor(width, height, kStandInColor);
}

std::shared_ptr<platform::Button> DialogParts::makeWideButton(int width, int height, const std::string& text,
                                                            const std::string& back) {
    auto button = std::make_shared<platform::Button>(mainTextureOrStandIn(back, width, height), text);
    // The stretchable centre runs from x 21 to 101 and y 21 to 41, so widening a button to 480
    // leaves the 21 units at its left edge as drawn.
    button->setScale9Grid(kButtonBackGrid);
    button->setWidth(width);
    button->setHeight(height);
    button->setUseScaleWhenDown(false);
    return button;
}

std::shared_ptr<platform::Button> DialogParts::makeCloseButton() {
    // The pivot is left alone here: CostWindow places this button by its corner, while
    // addCloseButton() moves the pivot to the centre.
    return std::make_shared<platform::Button>(
        mainTextureOrStandIn(CLOSE_BUTTON, kCloseButtonSize, kCloseButtonSize));
}

std::shared_ptr<platform::Button> DialogParts::addCloseButton(Window& window, double x, double y) {
    auto button = makeCloseButton();
    button->setPivot(button->width() / 2, button->height() / 2);
    button->setPosition(x, y);
    button->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    window.addChild(button);
    // The window owns the button and the button owns this listener, so a strong pointer here would
    // form a cycle that keeps the window alive. The window must already be held by a shared_ptr,
    // which rules out calling this from its constructor.
    std::weak_ptr<Window> weakWindow = std::static_pointer_cast<Window>(window.shared_from_this());
    SuperManager::eventManager().addButtonTriggerEvent(*button, [weakWindow](platform::Event&) {
        if (auto owner = weakWindow.lock()) owner->dispatchCloseEvent();
    });
    return button;
}

void DialogParts::addCentredBack(platform::DisplayObjectContainer& dialog,
                                 const std::shared_ptr<platform::Texture>& back, double x, double y) {
    if (!back) return;
    auto image = std::make_shared<platform::Image>(back);
    image->setPivot(image->width() * 0.5, image->height() * 0.5);
    image->setPosition(x, y);
    dialog.addChild(image);
}

std::shared_ptr<platform::TextField> DialogParts::addPriceFrame(platform::DisplayObjectContainer& dialog, int pw,
                                                               int ph, const std::shared_ptr<platform::Texture>& back,
                                                               const std::string& title) {
    constexpr double BACK_OFFSET_X = 50;
    constexpr double TITLE_Y = -60;
    constexpr int TITLE_HEIGHT = 72;
    constexpr int TITLE_SIZE = 56;
    // The back is added first so that the title is drawn over it. For pw 800 its centre lies at x
    // 450. The title box starts at y -60 and is 72 high, so its last 12 units reach into the
    // dialog.
    addCentredBack(dialog, back, pw * 0.5 + BACK_OFFSET_X, ph * 0.5);
    auto titleField = makeText(pw, TITLE_HEIGHT, title, TITLE_SIZE, WHITE);
    titleField->setY(TITLE_Y);
    dialog.addChild(titleField);
    return titleField;
}

}  // namespace orvo
