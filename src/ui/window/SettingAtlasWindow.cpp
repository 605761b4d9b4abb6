/*
 * Loads the settings atlas when the window reaches the stage, then lays a stretched back under the
 * content and reports ready; leaving the stage releases the atlas.
 */
#include "ui/window/SettingAtlasWindow.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"

namespace orvo {
namespace {

// The back's frame keeps its corners through the stretch.
const platform::Rectangle kBackGrid(108, 108, 4, 4);

}  // namespace

SettingAtlasWindow::SettingAtlasWindow(int pw, int ph, double backTop)
    : Window(pw, ph), atlas_(ATLAS), backTop_(backTop) {}

SettingAtlasWindow::~SettingAtlasWindow() = default;

void SettingAtlasWindow::addedToStage() {
    atlas_.load(lifetime().guard([this] {
        addBack();
        ready();
    }));
}

void SettingAtlasWindow::removedFromStage() { atlas_.release(); }

void SettingAtlasWindow::onTriggered(platform::DisplayObject& control, std::function<void()> action) {
    control.addEventListener(platform::Button::kTriggered,
                             lifetime().guard([this, action = std::move(action)](platform::Event& event) {
                                 event.stopPropagation();
                                 // Once closing has begun, further triggers are swallowed, so a
                                 // second tap cannot run the action again.
                                 if (!isClosing()) action();
                             }));
}

void SettingAtlasWindow::addBack() {
    auto texture = atlas_.texture(BACK);
    // Without the picture the window still reports ready, only with no back.
    if (!texture) return;
    auto back = std::make_shared<platform::Image>(texture);
    back->setScale9Grid(kBackGrid);
    back->setWidth(pw());
    back->setHeight(ph() - backTop_);
    back->setY(backTop_);
    // Index 0 keeps the back behind any children added earlier.
    addChildAt(back, 0);
}

}  // namespace orvo
