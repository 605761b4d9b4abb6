/*
 * Plays the tutorial through one simulated finger, driven by a per-frame hook on the main loop. A
 * frame first moves the finger on; once that has nothing left to do, it checks the row's limits,
 * updates the clocks of the top window and the pointed target, and then may make one act. Those
 * clocks tell whether a window or target has stayed put long enough, so they have to be updated
 * before act() reads them. Taps on a control are aimed with the stage's hit test, and a row that
 * breaks its limits ends all further acting.
 */
#include "tester/TutorialDriver.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/MyGameRoutine.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/tutorial/Tutorial.h"
#include "manager/TutorialManager.h"
#include "manager/UIManager.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/NativeInputText.h"
#include "ui/celebration/DeedWindow.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/celebration/WordWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/DragSymbolPanel.h"
#include "ui/symbol/NewDragSymbol.h"
#include "ui/tutorial/TapArrow.h"
#include "ui/window/Window.h"

namespace orvo {
namespace {

// The spacing of the spots tried on a picture.
constexpr double PICTURE_PROBE_STEP = 6;
// A tap that did not take is tried again this many spots further from the middle.
constexpr int PICTURE_SPOT_STRIDE = 7;
// A touch lands this far inside the picture all round, so that a picture that sways a little (an
// animal's idle animation) is still under the finger when it lifts.
constexpr double PICTURE_INSET = 8;

// An object counts as within itself. A null object, as when a touch hits nothing, gives false.
bool isWithin(const platform::DisplayObject* object, const platform::DisplayObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

// Tests nine touches, the spot itself and its neighbours PICTURE_INSET away. One that lands on
// something else, such as an overlapping control, rules the spot out.
bool reachesAllAround(platform::Stage& stage, const platform::Point& at, const platform::DisplayObject& object) {
    for (const double dy : {-PICTURE_INSET, 0.0, PICTURE_INSET})
        for (const double dx : {-PICTURE_INSET, 0.0, PICTURE_INSET})
            if (!isWithin(stage.hitTest({at.x + dx, at.y + dy}), object)) return false;
    return true;
}

// The search starts at the parent, so the object itself is not returned even when it is a T.
template <class T>
T* ancestorOf(const platform::DisplayObject& object) {
    for (platform::DisplayObject* node = object.parent(); node; node = node->parent())
        if (auto* found = dynamic_cast<T*>(node)) return found;
    return nullptr;
}

}  // namespace

TutorialDriver::TutorialDriver(platform::MainLoop& loop, platform::TouchProcessor& touches)
    : TutorialDriver(loop, touches, Limits{}) {}

TutorialDriver::TutorialDriver(platform::MainLoop& loop, platform::TouchProcessor& touches, Limits limits)
    : loop_(loop), finger_(touches), limits_(limits) {
    // The hook captures this, so the destructor has to remove it before the members go, and the
    // class cannot be copied.
    hook_ = loop_.addHook(platform::FramePhase::Draw, [this](double seconds) { onFrame(seconds); });
}

TutorialDriver::~TutorialDriver() { loop_.removeHook(hook_); }

bool TutorialDriver::inFreePlay() const {
    if (!SuperManager::hasGameFrame()) return false;
    const auto& routine = SuperManager::gameManager().gameRoutine();
    return routine && SuperManager::ticker().contains(routine.get());
}

// While the finger is mid-gesture the frame ends early: the row, window and pointer clocks stand
// still, and no second act can start over the first.
void TutorialDriver::onFrame(double seconds) {
    if (failed() || !SuperManager::hasGameFrame()) return;
    if (finger_.step()) return;
    if (inFreePlay()) return;
    if (!followRows(seconds)) return;
    watchWindow(seconds);
    watchPointer(seconds);
    // The pause is counted down in whole frames: at 0.25 s a frame, 0.3 falls to 0.05, then to
    // -0.2, and the third frame may act.
    if (settle_ > 0) {
        settle_ -= seconds;
        return;
    }
    if (act()) settle_ = SETTLE_SECONDS;
}

// ---- Rows and their limits ----

bool TutorialDriver::followRows(double seconds) {
    TutorialManager& runner = SuperManager::tutorialManager();
    const TutorialPtr& current = runner.currentTutorial();
    if (!current) return true;
    // The generation, not the id, marks a new start, so a row that is started again under the same
    // id gets fresh counters and another entry in rowsStarted_.
    if (runner.generation() != generation_) {
        generation_ = runner.generation();
        row_ = current->id();
        rowShown_ = false;
        rowTouches_ = 0;
        rowSeconds_ = 0;
        rowsStarted_.push_back(row_);
        // Starts are counted per id over the driver's whole life. With the default limit of 8, the
        // ninth start fails.
        if (++starts_[row_] > limits_.startsPerRow) {
            fail("tutorial row " + std::to_string(row_) + " started more than " + std::to_string(limits_.startsPerRow) +
                 " times: its retry loop does not end");
            return false;
        }
    }
    rowSeconds_ += seconds;
    // Reaching a limit is still allowed: with the default of 30 touches, the 31st fails the row.
    if (rowTouches_ > limits_.tapsPerRow || rowSeconds_ > limits_.secondsPerRow) {
        fail("tutorial row " + std::to_string(row_) + " did not end within " + std::to_string(limits_.tapsPerRow) +
             " touches and " + std::to_string(int(limits_.secondsPerRow)) + " s of game time (" +
             std::to_string(rowTouches_) + " touches, " + std::to_string(int(rowSeconds_)) + " s)");
        return false;
    }
    return true;
}

// The text doubles as the failed() flag, so it must not be empty. Nothing clears it, and onFrame
// does nothing from then on.
void TutorialDriver::fail(const std::string& why) {
    failure_ = why;
    platform::logError(why);
}

// Any touch restarts sinceTap_, so a tap on a window also delays the next tap on a target that is
// still pointed at.
void TutorialDriver::countTouch() {
    ++touches_;
    ++rowTouches_;
    sinceTap_ = 0;
}

// ---- Acting on the screen ----

bool TutorialDriver::act() {
    // The order matters: an open text entry comes first, then the top window. A window that needs
    // nothing yet, or is of a kind not handled here, falls through to the pointer, which may show
    // a control inside it.
    if (endTextEntry()) return true;
    if (Window* window = topWindow(); window && actOnWindow(*window)) return true;
    return usePointer();
}

// A text entry (the ranch's or an animal's name) is ended as the player leaves it, with what it
// opened with.
bool TutorialDriver::endTextEntry() {
    platform::Stage* stage = SuperManager::gameFrame().main().stage();
    if (!stage) return false;
    for (const auto& child : stage->children()) {
        if (auto entry = std::dynamic_pointer_cast<NativeInputText>(child); entry && !entry->isClosed()) {
            // The entry is closed directly, without the finger, yet counts as a touch towards the
            // row's limit. Returning at once also keeps the loop from going on over a child list
            // that closing may have changed.
            entry->close();
            countTouch();
            return true;
        }
    }
    return false;
}

Window* TutorialDriver::topWindow() {
    const auto& layers = SuperManager::gameFrame().windowContainer().children();
    // Later children are drawn on top, so the search runs backwards. A window already closing is
    // passed over for the one beneath it.
    for (auto child = layers.rbegin(); child != layers.rend(); ++child) {
        auto* window = dynamic_cast<Window*>(child->get());
        if (window && !window->isClosing()) return window;
    }
    return nullptr;
}

void TutorialDriver::watchWindow(double seconds) {
    Window* window = topWindow();
    Window* started = window && window->phase() == Window::Phase::Started ? window : nullptr;
    // The weak pointer reads as null once its window is destroyed, so a new window at the same
    // address still counts as new and starts its clock at zero.
    if (started != shownWindow_.lock().get()) {
        shownWindow_ = started ? std::static_pointer_cast<Window>(started->shared_from_this()) : nullptr;
        shownFor_ = 0;
        return;
    }
    shownFor_ += seconds;
}

bool TutorialDriver::actOnWindow(Window& window) {
    // A window that has not reached Started is not the one being timed, so it is refused here
    // whatever shownFor_ says.
    if (&window != shownWindow_.lock().get() || shownFor_ < SETTLE_SECONDS) return false;
    platform::DisplayObject* control = nullptr;
    if (auto* words = dynamic_cast<WordWindow*>(&window)) {
        control = words->touchArea().get();
    } else if (dynamic_cast<DeedWindow*>(&window)) {
        // The deed asks for a tap anywhere: it listens on the stage, not on its own picture.
        const platform::Rectangle box = window.getBounds(nullptr);
        tap({box.x + box.width / 2, box.y + box.height / 2});
        return true;
    } else if (dynamic_cast<AlertWindow*>(&window)) {
        control = &window;
    } else if (auto* levelUp = dynamic_cast<LevelUpWindow*>(&window); levelUp && levelUp->hasContent()) {
        // Until the level-up window has content this branch is not taken, control stays null and
        // later frames try again.
        control = levelUp->okButton().get();
    }
    if (!control) return false;
    const auto at = pictureSpot(*control, 0);
    if (!at) return false;
    tap(*at);
    return true;
}

std::shared_ptr<platform::DisplayObject> TutorialDriver::pointedTarget() {
    const auto& arrow = SuperManager::uiManager().tapArrow();
    std::shared_ptr<platform::DisplayObject> target = arrow && arrow->stage() ? arrow->target() : nullptr;
    return target && target->stage() && isWithinStartedWindow(*target) ? target : nullptr;
}

void TutorialDriver::watchPointer(double seconds) {
    const std::shared_ptr<platform::DisplayObject> target = pointedTarget();
    if (target != pointed_.lock()) {
        pointed_ = target;
        pointedFor_ = 0;
        // Counts the wait between taps as already served, so a new target's first tap waits for
        // SETTLE_SECONDS alone.
        sinceTap_ = RETAP_SECONDS;
        tapsOnTarget_ = 0;
        return;
    }
    pointedFor_ += seconds;
    sinceTap_ += seconds;
}

bool TutorialDriver::usePointer() {
    const std::shared_ptr<platform::DisplayObject> target = pointed_.lock();
    if (!target || pointedFor_ < SETTLE_SECONDS || sinceTap_ < RETAP_SECONDS) return false;
    // A drag symbol outside a DragSymbolPanel has no panel to sweep for and is tapped like any
    // other target.
    if (auto* panel = dynamic_cast<NewDragSymbol*>(target.get()) ? ancestorOf<DragSymbolPanel>(*target) : nullptr) {
        dragTool(*target, *panel);
        return true;
    }
    // The attempts ask for spots 0, 7, 14 and so on, wrapped to the number found: with 10 spots
    // that is 0, 7, 4, 1. The count goes up even when no spot is found.
    const auto at = pictureSpot(*target, PICTURE_SPOT_STRIDE * tapsOnTarget_++);
    if (!at) return false;
    tap(*at);
    return true;
}

// A control inside a window that is still sliding in is not where the player will find it.
bool TutorialDriver::isWithinStartedWindow(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* node = &object; node; node = node->parent()) {
        if (const auto* window = dynamic_cast<const Window*>(node)) return window->phase() == Window::Phase::Started;
    }
    return true;
}

void TutorialDriver::tap(const platform::Point& at) {
    // The callback runs before the finger moves, so it sees the screen the touch is about to
    // change. row_ is 0 until a first row has started.
    if (!rowShown_ && row_ != 0 && onRowScreen_) onRowScreen_(row_);
    rowShown_ = true;
    finger_.tap(at);
    finger_.step();
    countTouch();
}

void TutorialDriver::dragTool(const platform::DisplayObject& tool, DragSymbolPanel& panel) {
    const auto* symbol = dynamic_cast<const NewDragSymbol*>(&tool);
    const platform::DisplayObject& grip = symbol && symbol->icon() ? *symbol->icon() : tool;
    const platform::Rectangle box = grip.getBounds(nullptr);
    if (!rowShown_ && row_ != 0 && onRowScreen_) onRowScreen_(row_);
    rowShown_ = true;
    finger_.drag({box.x + box.width / 2, box.y + box.height / 2}, sweepOver(panel));
    finger_.step();
    countTouch();
}

// Spots on a grid over the picture where the touch reaches the object all round, nearest its middle
// first. A tap that did not take is tried on the next spot: a part of an animated picture can be
// swapped for another frame's between the finger's press and its lift.
std::optional<platform::Point> TutorialDriver::pictureSpot(platform::DisplayObject& object, int attempt) {
    platform::Stage* stage = object.stage();
    if (!stage) return std::nullopt;
    const platform::Rectangle box = object.getBounds(nullptr);
    const platform::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    std::vector<platform::Point> spots;
    for (double y = box.y; y < box.bottom(); y += PICTURE_PROBE_STEP) {
        for (double x = box.x; x < box.right(); x += PICTURE_PROBE_STEP) {
            if (x < 0 || y < 0 || x >= stage->stageWidth() || y >= stage->stageHeight()) continue;
            // For a solid picture from x = 100 to 140, the columns at 100 and 106 fail because 8
            // to their left is outside, 112 to 130 pass, and 118 lies nearest the middle, 120.
            if (reachesAllAround(*stage, {x, y}, object)) spots.push_back({x, y});
        }
    }
    if (spots.empty()) return std::nullopt;
    std::sort(spots.begin(), spots.end(), [&middle](const platform::Point& a, const platform::Point& b) {
        return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
    });
    return spots[std::size_t(attempt) % spots.size()];
}

// A sweep over an object passes its footprint (the sowing and feeding test) and carries the tool's
// icon, which shows above and left of the fingertip, over its anchor and over the middle of its
// picture (the harvesting test).
std::vector<platform::Point> TutorialDriver::sweepOver(DragSymbolPanel& panel) {
    std::vector<platform::Point> points;
    const std::shared_ptr<BlockView> own = panel.blockView();
    MapView* map = SuperManager::gameManager().mapView();
    // Without its own object on the stage the sweep has no points, and dragTool hands the finger
    // an empty path.
    if (!own || !map || !own->parent() || !own->stage()) return points;
    const platform::Stage& stage = *own->stage();
    // The finger has to go the opposite way for the icon to land on a point: if BOX_FINGER_DX were
    // -40, a finger at x = 140 would carry the icon over x = 100. The offset is added in the
    // layer's coordinates, before localToGlobal, so it follows the map's zoom.
    const platform::Point iconOffset{-DragHitTest::BOX_FINGER_DX, -DragHitTest::BOX_FINGER_DY};
    auto onScreen = [&](const BlockView& view) {
        const platform::Point at = view.parent()->localToGlobal({view.x(), view.y()});
        return at.x >= 0 && at.y >= 0 && at.x < stage.stageWidth() && at.y < stage.stageHeight();
    };
    auto sweep = [&](const BlockView& view) {
        platform::DisplayObjectContainer& layer = *view.parent();
        const platform::Rectangle picture = view.getBounds(&layer);
        // The footprint point lies below the anchor by half of HALF_CELL_HEIGHT for each unit of
        // size, so a size of 2 puts it one full HALF_CELL_HEIGHT down.
        points.push_back(layer.localToGlobal({view.x(), view.y() + view.size() * DragHitTest::HALF_CELL_HEIGHT / 2}));
        points.push_back(layer.localToGlobal(platform::Point{view.x(), view.y()} + iconOffset));
        points.push_back(layer.localToGlobal(
            platform::Point{picture.x + picture.width / 2, picture.y + picture.height / 2} + iconOffset));
    };

    std::vector<std::shared_ptr<BlockView>> others;
    for (const auto& view : map->finder().getChildrenByBlockKey(own->blockKey()))
        if (view != own && view->parent() && onScreen(*view)) others.push_back(view);
    sweep(*own);
    platform::Point from{own->x(), own->y()};
    while (!others.empty()) {
        // Nearest is measured from the object swept last, not from the first. Starting at 0 with
        // others at 10, -12 and 25, the order is 10, 25, -12.
        auto nearest = std::min_element(others.begin(), others.end(), [&from](const auto& a, const auto& b) {
            return std::hypot(a->x() - from.x, a->y() - from.y) < std::hypot(b->x() - from.x, b->y() - from.y);
        });
        sweep(**nearest);
        // The position must be read before the erase, which invalidates the iterator.
        from = {(*nearest)->x(), (*nearest)->y()};
        others.erase(nearest);
    }
    return points;
}

}  // namespace orvo
