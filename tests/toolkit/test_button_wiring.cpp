#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include "RecordingSoundOutput.h"
#include "ToolkitTestFrame.h"
#include "manager/SoundManager.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/ContainerBase.h"
#include "toolkit/ui/ScrollDirection.h"
#include "toolkit/ui/Scroller.h"

namespace orvo::test {
namespace {

using platform::TouchPhase;

// A 600 x 200 list at (100, 100) on the root whose 2000-wide content holds two 200 x 80 buttons,
// a wired one at (0, 0) and a plain one at (300, 0); the game's sound manager plays through a
// recording output, so the clicks can be counted.
class ButtonWiringTest : public ::testing::Test {
protected:
    ButtonWiringTest() {
        SoundManager::current().install(output, soundScheduler());
        SoundManager::current().start(0, 1);
        output->finishLoads();
        output->plays.clear();

        list = std::make_shared<Scroller>(frame.scheduler, 600, 200, ScrollDirection::HORIZONTAL);
        list->setPosition(100, 100);
        frame.root->addChild(list);
        content = std::make_shared<ContainerBase>();
        content->addChild(std::make_shared<platform::Quad>(2000, 200));
        wired = makeButton(0);
        plain = makeButton(300);
        list->add(content);
        list->updateContentBounds();
    }
    ~ButtonWiringTest() override { SoundManager::current().install(nullptr, soundScheduler()); }

    // The game's sound manager keeps its scheduler for the whole program.
    static platform::Scheduler& soundScheduler() {
        static platform::Scheduler scheduler;
        return scheduler;
    }

    std::shared_ptr<platform::Button> makeButton(double x) {
        auto button = std::make_shared<platform::Button>(platform::Texture::fromColor(200, 80, 0xFF3366CC));
        button->setPosition(x, 0);
        content->addChild(button);
        return button;
    }

    // Audible plays of the click's sound.
    int clicks() const {
        const int slot = SoundManager::current().findSound(SoundObject::BTN_CLICK)->slot;
        return int(std::count_if(output->plays.begin(), output->plays.end(),
                                 [slot](const RecordingSoundOutput::Play& p) { return p.slot == slot && p.volume > 0; }));
    }

    // A press and release on a button of the list, in its middle.
    void press(const platform::Button& button) {
        const auto centre = button.localToGlobal({button.width() / 2, button.height() / 2});
        frame.touches.injectTouch(0, TouchPhase::Began, centre.x, centre.y);
        frame.touches.injectTouch(0, TouchPhase::Ended, centre.x, centre.y);
    }

    // A finger put down on the button and dragged 300 pixels to the left, well off the button.
    void dragFrom(const platform::Button& button) {
        const auto from = button.localToGlobal({button.width() / 2, button.height() / 2});
        frame.touches.injectTouch(0, TouchPhase::Began, from.x, from.y);
        for (int step = 1; step <= 3; ++step) frame.touches.injectTouch(0, TouchPhase::Moved, from.x - 100 * step, from.y);
        frame.touches.injectTouch(0, TouchPhase::Ended, from.x - 300, from.y);
        frame.advance(1);
    }

    std::shared_ptr<RecordingSoundOutput> output = std::make_shared<RecordingSoundOutput>();
    ToolkitTestFrame frame;
    std::shared_ptr<Scroller> list;
    std::shared_ptr<ContainerBase> content;
    std::shared_ptr<platform::Button> wired;
    std::shared_ptr<platform::Button> plain;
};

TEST_F(ButtonWiringTest, EachPressCallsBackOnceAndPlaysOneClick) {
    int triggers = 0;
    EventManager::current().addButtonTriggerEvent(*wired, [&](platform::Event& e) {
        EXPECT_EQ(e.currentTarget(), wired.get());
        ++triggers;
    });
    press(*wired);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(clicks(), 1);
    press(*wired);  // no debounce: a quick second press counts too
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(clicks(), 2);

    SoundManager::current().setEffectVolume(0);
    press(*wired);
    EXPECT_EQ(triggers, 3);
    EXPECT_EQ(clicks(), 2) << "effects switched off";
}

TEST_F(ButtonWiringTest, ButtonListsShareTheCallbackAndNeverCallTheTouchFunctions) {
    int triggers = 0, touchCalls = 0;
    EventManager::current().addButtonTriggerEvents(
        {wired, nullptr, plain}, [&](platform::Event&) { ++triggers; }, [&](platform::Event&) { ++touchCalls; },
        [&](platform::Event&) { ++touchCalls; });
    press(*wired);
    press(*plain);
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(touchCalls, 0);
}

// A touch that begins on a wired button is the button's alone: the list behind does not scroll
// and the next-touch-anywhere hook does not count it. The plain button beside it shows that the
// same touches reach them otherwise.
TEST_F(ButtonWiringTest, TouchesOnAWiredButtonGoNoFurtherThanTheButton) {
    int triggers = 0, stageTaps = 0;
    EventManager::current().addButtonTriggerEvent(*wired, [&](platform::Event&) { ++triggers; });

    dragFrom(*wired);
    EXPECT_EQ(content->x(), 0) << "the list stays where it was";
    dragFrom(*plain);
    EXPECT_LT(content->x(), 0) << "a drag from the plain button scrolls the list";

    // Out of the list, whose own tracker would keep every touch from the screen behind it.
    frame.root->addChild(wired);
    frame.root->addChild(plain);
    TouchHelper anywhere(frame.root);
    anywhere.addStageTapEvent([&] { ++stageTaps; });
    press(*wired);
    EXPECT_EQ(triggers, 1) << "the button still takes its own press";
    EXPECT_EQ(stageTaps, 0);
    press(*plain);
    EXPECT_EQ(stageTaps, 1);
}

}  // namespace
}  // namespace orvo::test
