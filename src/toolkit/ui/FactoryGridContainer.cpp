/*
 * Lays cells out as a chain: each is placed from the position and size of the one before, and the
 * list's size is read off the last. add() extends the chain and a growing cell has it laid out
 * again, both ending in updateSize(), which announces the result. Touches are followed from the
 * first arrival on the stage, and a release without a drag leads to selectSymbol().
 */
#include "toolkit/ui/FactoryGridContainer.h"

#include "eventType/TouchEventType.h"

namespace orvo {

FactoryGridContainer::FactoryGridContainer(platform::Scheduler& juggler, std::string direction,
                                           std::int32_t spacing, Padding padding)
    : juggler_(juggler),
      direction_(std::move(direction)),
      spacing_(spacing),
      padding_(padding),
      symbolHolder_(std::make_shared<platform::Sprite>()) {
    addChild(symbolHolder_);
    addEventListener("addedToStage", [this](platform::Event&) { trackTouches(); });
    addEventListener(UI_RESIZE, [this](platform::Event& e) {
        e.stopPropagation();
        layoutAll();
    });
}

// With "left", a left inset of 10, spacing 5 and cells 100 wide, the first cell goes to x 15 and
// the second to 10 + 15 + 100 + 5 = 130.
void FactoryGridContainer::place(GridSymbol& symbol, const GridSymbol* previous) const {
    const double px = previous ? previous->x() : 0, py = previous ? previous->y() : 0;
    const double pw = previous ? previous->pw() : 0, ph = previous ? previous->ph() : 0;
    // The leading inset comes before every cell: with no spacing it is the gap between cells.
    if (direction_ == "left") symbol.setPosition(padding_.left() + px + pw + spacing_, padding_.top());
    else if (direction_ == "top") symbol.setPosition(padding_.left(), padding_.top() + py + ph + spacing_);
}

void FactoryGridContainer::updateSize() {
    // An empty list has no last cell to measure; clear() zeroes the size itself.
    if (symbols_.empty()) return;
    const GridSymbol& last = *symbols_.back();
    pw_ = std::int32_t(padding_.left() + last.x() + last.pw() + padding_.right());
    ph_ = std::int32_t(padding_.top() + last.y() + last.ph() + padding_.bottom());
    dispatchResize();
}

void FactoryGridContainer::add(const std::shared_ptr<GridSymbol>& symbol, double delaySeconds) {
    if (!symbol) return;
    place(*symbol, symbols_.empty() ? nullptr : symbols_.back().get());
    symbols_.push_back(symbol);
    symbolHolder_->addChild(symbol);
    updateSize();
    if (delaySeconds <= 0) return;
    symbol->setVisible(false);
    // Held weakly, so the pending call does not keep a cleared cell alive.
    std::weak_ptr<GridSymbol> weak = symbol;
    juggler_.delayCall([weak] {
        if (auto cell = weak.lock()) cell->setVisible(true);
    }, delaySeconds);
}

void FactoryGridContainer::layoutAll() {
    const GridSymbol* previous = nullptr;
    // Front to back, since each cell is placed from its neighbour's new position.
    for (const auto& symbol : symbols_) {
        place(*symbol, previous);
        previous = symbol.get();
    }
    updateSize();
}

void FactoryGridContainer::selectSymbol(GridSymbol* symbol) {
    if (!symbol || symbol == selectedSymbol_) return;
    // The test runs before the old highlight goes, so a refused cell leaves the selection as it
    // was.
    if (lockTest_ && lockTest_(*symbol)) return;
    if (selectedSymbol_) selectedSymbol_->showSelected(false);
    selectedSymbol_ = symbol;
    selectedSymbol_->showSelected(true);
}

GridSymbol* FactoryGridContainer::findSymbolByIdx(std::size_t idx) const {
    return idx < symbols_.size() ? symbols_[idx].get() : nullptr;
}

void FactoryGridContainer::refresh() {
    for (const auto& symbol : symbols_) symbol->refresh();
}

void FactoryGridContainer::clear(bool dispose) {
    symbolHolder_->removeChildren(0, -1, dispose);
    symbols_.clear();
    // The selection is a raw pointer to a cell the list has just let go.
    selectedSymbol_ = nullptr;
    pw_ = ph_ = 0;
    dispatchResize();
}

// The touch manager holds the list weakly, which the list can hand out only once something owns it;
// touches cannot arrive before it is on the stage anyway.
void FactoryGridContainer::trackTouches() {
    // The list may enter the stage more than once; the first manager is kept.
    if (touchManager_) return;
    touchManager_ = std::make_unique<TouchManager>(
        shared_from_this(), -1, [this](platform::TouchEvent&) { dispatchEventWith(TouchEventType::TOUCH_BEGAN); },
        [this](platform::TouchEvent&) { dispatchEventWith(TouchEventType::TOUCH_MOVED); },
        [this](platform::TouchEvent&) { onEnded(); });
}

// A touch that did not drag selects the cell under the finger, and counts as a tap even off the cells.
void FactoryGridContainer::onEnded() {
    dispatchEventWith(TouchEventType::TOUCH_ENDED);
    if (touchManager_->moved()) return;
    // The target may lie deep inside a cell, so the walk climbs to the nearest cell and gives up
    // at the list.
    for (platform::DisplayObject* node = touchManager_->touchTarget(); node && node != this; node = node->parent()) {
        if (auto* cell = dynamic_cast<GridSymbol*>(node)) {
            selectSymbol(cell);
            break;
        }
    }
    // Sent last, so a listener reading selectedSymbol() sees the outcome of this tap.
    dispatchEventWith(TouchEventType::TAP);
}

}  // namespace orvo
