/*
 * Checks that each dialog opener of WindowManager makes the right class of window and hands on
 * size, transition, texts, costs and functions. A test calls an opener, takes the new window from
 * the end of the window layer with top(), and moves the frame's clock to let it show or close. The
 * asset folder, log sink and game frame are set for the whole process, so the fixture puts them in
 * place before the manager starts. On the way out it removes the windows while the frame is still
 * installed.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "data/DataQty.h"
#include "eventType/TransitionType.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/AssetFolder.h"
#include "ui/celebration/WordWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/dialog/UpgradeWindow.h"

namespace orvo::test {
namespace {

class DialogOpenerTest : public ::testing::Test {
protected:
    DialogOpenerTest() {
        // The dialogs draw nothing here: only how they are opened matters.
        AssetFolder::setPath((std::filesystem::path(FARM_BINARY_DIR) / "no-opener-assets").string());
        // Keeps the sink that was in use, so that the destructor can give it back to the tests
        // that follow.
        previousSink_ = platform::setLogSink([](platform::LogLevel, std::string_view) {});
        SuperManager::installGameFrame(&frame);
        manager.start(frame);
    }
    ~DialogOpenerTest() override {
        // The windows go first, while the game frame they were opened in is still installed.
        manager.removeAllWindows();
        SuperManager::installGameFrame(nullptr);
        platform::setLogSink(previousSink_);
    }

    // The dialogs build after their atlas has been looked for, so their show begins a frame or two late.
    void settle() {
        // 20 steps of 0.05 s make one second, enough for the late start and the transition. Small
        // steps also give the dialogs several frames in which to build.
        for (int frameCount = 0; frameCount < 20; ++frameCount) frame.advance(0.05);
    }

    // The newest window is the last child of the layer, above its backdrop. The result is null for
    // an empty layer, and also when the last child is no Window.
    std::shared_ptr<Window> top() const {
        const int n = frame.layer->numChildren();
        return n ? std::dynamic_pointer_cast<Window>(frame.layer->getChildAt(n - 1)) : nullptr;
    }

    // Declared before the manager, so it is destroyed after it and outlives every use the manager
    // makes of it.
    ToolkitTestFrame frame;
    WindowManager manager;

private:
    platform::LogSink previousSink_;
};

// One row for each opener: how to call it, which class must come out, and the size and transition
// that the window must report before any time has passed.
struct DialogCase {
    const char* name;
    std::function<void(WindowManager&, DataQtyList&)> open;
    // A check in each row rather than a type name, since the table needs one common type for
    // different window classes.
    std::function<bool(Window&)> isExpectedClass;
    int pw, ph;
    const char* transition;
};

TEST_F(DialogOpenerTest, SharedDialogsOpenAtTheirSizeOverADimmedBackdrop) {
    const DialogCase cases[] = {
        {"alert", [](WindowManager& m, DataQtyList&) { m.openAlert("불충분"); },
         [](Window& w) { return dynamic_cast<AlertWindow*>(&w) != nullptr; }, 640, 360, TransitionType::ZOOM},
        {"confirm", [](WindowManager& m, DataQtyList&) { m.openConfirmWindow("?", [] {}); },
         [](Window& w) { return dynamic_cast<ConfirmWindow*>(&w) != nullptr; }, 640, 360, TransitionType::ZOOM},
        {"cost", [](WindowManager& m, DataQtyList& costs) { m.openCostWindow("t", "d", costs, [](auto&) {}); },
         [](Window& w) { return dynamic_cast<CostWindow*>(&w) != nullptr; }, 640, 360, TransitionType::NONE},
        {"upgrade", [](WindowManager& m, DataQtyList& costs) { m.openUpgradeWindow(costs, [](auto&) {}); },
         [](Window& w) { return dynamic_cast<UpgradeWindow*>(&w) != nullptr; }, 640, 360, TransitionType::ZOOM},
        {"gain", [](WindowManager& m, DataQtyList& gains) { m.openGainWindow("t", "c", gains); },
         [](Window& w) { return dynamic_cast<GainWindow*>(&w) != nullptr; }, 1280, 720, TransitionType::NONE},
    };
    for (const auto& c : cases) {
        // A new list for every round, alive until the round's windows are removed.
        DataQtyList quantities{std::make_shared<DataQty>("coin", -5)};
        c.open(manager, quantities);
        auto window = top();
        ASSERT_TRUE(window) << c.name;
        EXPECT_TRUE(c.isExpectedClass(*window)) << c.name;
        EXPECT_EQ(window->pw(), c.pw) << c.name;
        EXPECT_EQ(window->ph(), c.ph) << c.name;
        EXPECT_EQ(window->transition(), c.transition) << c.name;
        // An empty position means centred, which the coordinates below confirm once the window has
        // settled.
        EXPECT_TRUE(window->position().empty()) << c.name;
        settle();
        EXPECT_TRUE(window->wasStarted()) << c.name;
        EXPECT_EQ(window->black()->alpha(), WindowManager::BLACK_ALPHA) << c.name;
        // A dialog of 640 x 360 rests at (320, 180); the gain window fills the screen and rests at
        // (0, 0).
        EXPECT_EQ(window->x(), (1280 - c.pw) / 2) << c.name;
        EXPECT_EQ(window->y(), (720 - c.ph) / 2) << c.name;
        manager.removeAllWindows();
    }
}

TEST_F(DialogOpenerTest, CostDialogKeepsTheVeryCostsAndTheOwnersFunctions) {
    DataQtyList costs{std::make_shared<DataQty>("coin", -5), std::make_shared<DataQty>("dia", -1)};
    manager.openCostWindow("title", "desc", costs, [](const DataQtyList&) {});
    auto cost = std::dynamic_pointer_cast<CostWindow>(top());
    ASSERT_TRUE(cost);
    // The lists hold shared pointers, so equality means the same cost objects, not copies with
    // equal values.
    EXPECT_EQ(cost->costs(), costs);
    EXPECT_EQ(cost->title(), "title");
    EXPECT_EQ(cost->desc(), "desc");

    // The cost window is still open; top() finds the upgrade window because it was added after it.
    manager.openUpgradeWindow(costs, [](const DataQtyList&) {});
    auto upgrade = std::dynamic_pointer_cast<UpgradeWindow>(top());
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->costs(), costs);
}

TEST_F(DialogOpenerTest, AlertAndRewardRunTheirAfterCloseFunctionOnceTheyHaveGone) {
    int alertRuns = 0;
    manager.openAlert("msg", [&alertRuns] { ++alertRuns; });
    auto alert = top();
    settle();
    // An alert zooms out before it goes, so the function must not have run after 0.1 s but must
    // have by 0.2 s.
    alert->close();
    frame.advance(0.1);
    EXPECT_EQ(alertRuns, 0);
    frame.advance(0.1);
    EXPECT_EQ(alertRuns, 1);

    int gainRuns = 0;
    manager.openGainWindow("title", "content", {std::make_shared<DataQty>("coin", 5)}, [&gainRuns] { ++gainRuns; });
    auto gain = std::dynamic_pointer_cast<GainWindow>(top());
    ASSERT_TRUE(gain);
    EXPECT_TRUE(gain->afterCloseFunc());
    EXPECT_EQ(gain->title(), "title");
    // The gain window has no transition: it leaves the layer within close(), and its function runs
    // without the clock moving.
    gain->close();
    EXPECT_EQ(gainRuns, 1);
    EXPECT_EQ(frame.layer->numChildren(), 0);
}

// Where the dialogue window comes to rest is the same for every screen of its row (see the screen
// opener tests); here it matters that the opener makes it and hands on the caller's choices.
TEST_F(DialogOpenerTest, WordWindowSlidesUpFromBelowWithTheBackdropAsAsked) {
    int runs = 0;
    // The last argument asks for a backdrop that does not dim, which the alpha of 0 checks after
    // the first 0.1 s.
    manager.openWordWindow(nullptr, [&runs] { ++runs; }, false);
    auto word = std::dynamic_pointer_cast<WordWindow>(top());
    ASSERT_TRUE(word);
    EXPECT_EQ(word->pw(), 1280);
    EXPECT_EQ(word->ph(), 720);
    EXPECT_EQ(word->position(), "B");
    EXPECT_EQ(word->transition(), TransitionType::SLIDE);
    EXPECT_EQ(word->x(), 0);
    // Its starting place is one screen height below the resting place, 0 + 720, since no frame has
    // passed yet.
    EXPECT_EQ(word->y(), 720);
    frame.advance(0.1);
    EXPECT_EQ(word->black()->alpha(), 0);
    manager.closeWindow(word);
    // The function has run by the time closeWindow returns, although the window was closed while
    // still sliding in.
    EXPECT_EQ(runs, 1);

    // Without the other arguments there is no after-close function and the backdrop dims.
    manager.openWordWindow(nullptr);
    frame.advance(0.1);
    EXPECT_EQ(top()->black()->alpha(), WindowManager::BLACK_ALPHA);
}

}  // namespace
}  // namespace orvo::test
