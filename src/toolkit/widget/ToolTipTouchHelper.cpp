#include "toolkit/widget/ToolTipTouchHelper.h"
#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/item/Item.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/ItemToolTip.h"

namespace orvo {

namespace {

double gameWidth() {
    return SuperManager::hasGameFrame() ? SuperManager::gameFrame().gameWidth() : UIConfig::GAME_WIDTH;
}

}  // namespace

// The manager lets every touch through: the grid usually sits in a scroller that must still see
// the same touches to scroll.
ToolTipTouchHelper::ToolTipTouchHelper(const std::shared_ptr<platform::DisplayObject>& dispatcher,
                                       const std::shared_ptr<platform::DisplayObjectContainer>& toolTipContainer)
    : touchManager_(std::make_unique<TouchManager>(
          dispatcher, -1, [this](platform::TouchEvent& event) { onBegan(event); }, TouchManager::Callback{},
          [this](platform::TouchEvent& event) { onReleased(event); },
          [this](platform::TouchEvent& event) { onReleased(event); })),
      toolTipContainer_(toolTipContainer) {
    touchManager_->setUseStopImmediatePropagation(false);
}

// A tooltip must not stay on screen after its helper is gone, even when the owner forgot dispose().
ToolTipTouchHelper::~ToolTipTouchHelper() { removeToolTip(); }

void ToolTipTouchHelper::dispose() {
    removeToolTip();
    touchManager_->purge();
}

IconSymbol* ToolTipTouchHelper::touchedSymbol() const {
    auto* target = dynamic_cast<platform::Image*>(touchManager_->touchTarget());
    if (!target) return nullptr;
    auto* symbol = dynamic_cast<IconSymbol*>(target->parent());
    if (!symbol || symbol->iconImg().get() != target) return nullptr;
    return symbol;
}

// Only goods have a name and a detail to show; a cell of anything else keeps its icon as it is.
void ToolTipTouchHelper::onBegan(platform::TouchEvent&) {
    if (toolTip_) return;
    IconSymbol* symbol = touchedSymbol();
    if (!symbol) return;
    auto item = std::dynamic_pointer_cast<Item>(symbol->hasIcon());
    auto container = toolTipContainer_.lock();
    if (!item || !container) return;
    symbol->iconImg()->setScale(kPressedIconScale * symbol->iconScale());
    toolTip_ = std::make_shared<ItemToolTip>(kToolTipWidth, kToolTipHeight);
    toolTip_->setItem(std::move(item));
    toolTip_->setPosition((gameWidth() - kToolTipWidth) / 2, 0);
    container->addChild(toolTip_);
}

// The end of the touch and the start of a drag both let go of the icon.
void ToolTipTouchHelper::onReleased(platform::TouchEvent&) {
    if (IconSymbol* symbol = touchedSymbol()) symbol->iconImg()->setScale(symbol->iconScale());
    removeToolTip();
}

void ToolTipTouchHelper::removeToolTip() {
    if (!toolTip_) return;
    toolTip_->removeFromParent(true);
    toolTip_.reset();
}

}  // namespace orvo
