#include "app/TutorialPlayer.h"

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "log/object/AnimalLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "manager/TutorialManager.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/IHasCommander.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Button.h"
#include "platform/display/TouchProcessor.h"
#include "ui/celebration/WordWindow.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/symbol/NewDragSymbol.h"
#include "ui/window/Window.h"

namespace orvo {
namespace {

using platform::Point;

// How far right of the tool the first move goes: past the drag threshold.
constexpr double DRAG_START = 30;
// A small map object's picture is solid this far above its anchor.
constexpr double BODY_ABOVE_ANCHOR = 20;

Point middleOf(const platform::DisplayObject& object) {
    const platform::Rectangle bounds = object.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

Point onStage(const BlockView& view, double dx, double dy) {
    return view.parent()->localToGlobal({view.x() + dx, view.y() + dy});
}

// Where a tool's box test takes the object: the middle of its box, less the finger's lift.
Point boxFinger(const BlockView& view, const DragHitTest::Box& box) {
    return onStage(view, box.left + box.width / 2 - DragHitTest::BOX_FINGER_DX,
                   box.top + box.height / 2 - DragHitTest::BOX_FINGER_DY);
}

// The middle of the object's diamond, where seeds and feed land.
Point diamond(const BlockView& view) { return onStage(view, 0, view.size() * 25.0); }

template <class View>
std::vector<std::shared_ptr<View>> viewsOf(MapView& map) {
    return map.finder().getChildrenByClass<View>();
}

const DragSymbolPanel* panelOf(const platform::DisplayObject& tool) {
    for (const platform::DisplayObject* node = tool.parent(); node; node = node->parent()) {
        if (const auto* panel = dynamic_cast<const DragSymbolPanel*>(node)) return panel;
    }
    return nullptr;
}

}  // namespace

void TutorialPlayer::onFrame(double elapsedSeconds) {
    if (!pending_.empty()) {
        const Touch touch = pending_.front();
        pending_.pop_front();
        touches_.injectTouch(0, touch.phase, touch.at.x, touch.at.y);
        return;
    }
    TutorialManager& runner = SuperManager::tutorialManager();
    const auto target = runner.tapTarget();
    if (target != target_.lock() || runner.generation() != targetGeneration_) {
        target_ = target;
        targetGeneration_ = runner.generation();
        targetFor_ = 0;
        actedOnTarget_ = false;
        return;
    }
    if (!target || actedOnTarget_ || windowOnItsWay()) return;
    targetFor_ += elapsedSeconds;
    if (targetFor_ < SETTLE_SECONDS) return;
    actedOnTarget_ = true;
    actOn(*target);
}

void TutorialPlayer::actOn(platform::DisplayObject& target) {
    if (!target.stage()) return;
    if (dynamic_cast<const NewDragSymbol*>(&target)) {
        if (const DragSymbolPanel* panel = panelOf(target)) {
            stroke(target, *panel);
            return;
        }
    }
    tap(pictureOf(target));
}

void TutorialPlayer::tap(const Point& at) {
    pending_.push_back({platform::TouchPhase::Began, at});
    pending_.push_back({platform::TouchPhase::Ended, at});
}

// A map object where its picture is solid (a field on its diamond); a button in the middle of its picture (a label may reach
// beyond it); anything else in the middle of its box.
Point TutorialPlayer::pictureOf(const platform::DisplayObject& target) {
    if (const auto* field = dynamic_cast<const FieldView*>(&target)) return diamond(*field);
    if (const auto* view = dynamic_cast<const BlockView*>(&target); view && view->parent()) {
        // Walkers' pictures are mostly air around a small body just above their feet.
        if (dynamic_cast<const IHasCommander*>(view) || !view->body()) return onStage(*view, 0, -BODY_ABOVE_ANCHOR);
        return middleOf(*view->body());
    }
    if (const auto* button = dynamic_cast<const platform::Button*>(&target)) {
        return button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
    }
    return middleOf(target);
}

void TutorialPlayer::stroke(const platform::DisplayObject& tool, const DragSymbolPanel& panel) {
    const auto* symbol = dynamic_cast<const NewDragSymbol*>(&tool);
    Point finger = symbol && symbol->icon() ? middleOf(*symbol->icon()) : middleOf(tool);
    pending_.push_back({platform::TouchPhase::Began, finger});
    finger = finger + Point{DRAG_START, 0};
    pending_.push_back({platform::TouchPhase::Moved, finger});
    for (const Point& at : strokeOver(panel)) pending_.push_back({platform::TouchPhase::Moved, finger = at});
    pending_.push_back({platform::TouchPhase::Ended, finger});
}

// The panel's own object first, twice (the first touch of it arms the tool), then every object of
// its kind that the tool acts on, where the tool's test takes it.
std::vector<Point> TutorialPlayer::strokeOver(const DragSymbolPanel& panel) {
    std::vector<Point> points;
    MapView* map = SuperManager::gameManager().mapView();
    const auto own = panel.blockView();
    if (!map || !own || !own->parent()) return points;
    if (dynamic_cast<const FieldGatherPanel*>(&panel) || dynamic_cast<const SowPanel*>(&panel)) {
        const bool sowing = dynamic_cast<const SowPanel*>(&panel) != nullptr;
        auto finger = [sowing](const BlockView& view) { return sowing ? diamond(view) : boxFinger(view, DragHitTest::FIELD_BOX); };
        points.assign(2, finger(*own));
        for (const auto& field : viewsOf<FieldView>(*map)) {
            const auto& log = field->fieldLog();
            if (log && (sowing ? !log->hasFruit() : log->hasGatherFruit())) points.push_back(finger(*field));
        }
    } else if (dynamic_cast<const AnimalGatherPanel*>(&panel) || dynamic_cast<const AnimalFeedPanel*>(&panel)) {
        const bool feeding = dynamic_cast<const AnimalFeedPanel*>(&panel) != nullptr;
        auto finger = [feeding](const BlockView& view) { return feeding ? diamond(view) : boxFinger(view, DragHitTest::ANIMAL_BOX); };
        points.assign(2, finger(*own));
        for (const auto& animal : viewsOf<AnimalView>(*map)) {
            const auto& log = animal->animalLog();
            if (animal->blockKey() != own->blockKey() || !log) continue;
            if (feeding ? log->isHungry() : log->hasProduct()) points.push_back(finger(*animal));
        }
    } else if (dynamic_cast<const FruitTreeGatherPanel*>(&panel)) {
        points.assign(2, boxFinger(*own, DragHitTest::FRUIT_TREE_BOX));
        for (const auto& tree : viewsOf<FruitTreeView>(*map)) {
            if (tree->fruitTreeLog() && tree->fruitTreeLog()->hasFruit()) points.push_back(boxFinger(*tree, DragHitTest::FRUIT_TREE_BOX));
        }
    } else {
        points.assign(2, diamond(*own));
    }
    return points;
}

// A window still opening or closing, or the dialogue, is no time to touch the farm.
bool TutorialPlayer::windowOnItsWay() {
    for (const auto& child : SuperManager::gameFrame().windowContainer().children()) {
        const auto* window = dynamic_cast<const Window*>(child.get());
        if (!window) continue;
        if (dynamic_cast<const WordWindow*>(window) || window->phase() != Window::Phase::Started) return true;
    }
    return false;
}

}  // namespace orvo
