/*
 * Checks that a ToggleButton holds both given buttons as children, shows the one that fits its
 * state and lets their events bubble up to its owner. A trigger does not flip the state by itself:
 * the listener in the second test calls toggle().
 */
#include <gtest/gtest.h>
#include <memory>
#include "platform/display/Quad.h"
#include "toolkit/widget/ToggleButton.h"

namespace orvo::test {
namespace {

TEST(ToggleButtonTest, ShowsExactlyTheButtonOfItsState) {
    for (bool startOn : {true, false}) {
        auto on = std::make_shared<platform::Quad>(40, 40);
        auto off = std::make_shared<platform::Quad>(40, 40);
        ToggleButton toggle(startOn, on, off);
        ASSERT_EQ(toggle.numChildren(), 2);
        EXPECT_EQ(toggle.getChildAt(0).get(), on.get());  // "on" lies below "off"
        EXPECT_EQ(toggle.getChildAt(1).get(), off.get());
        // With startOn true the expected states are true, false, true, so two flips must lead back
        // to the start.
        for (bool expectOn : {startOn, !startOn, startOn}) {
            EXPECT_EQ(toggle.isOn(), expectOn);
            EXPECT_EQ(on->visible(), expectOn);
            EXPECT_EQ(off->visible(), !expectOn);
            toggle.toggle();
        }
    }
}

TEST(ToggleButtonTest, TriggersOfEitherButtonReachTheOwnerThroughTheToggle) {
    auto on = std::make_shared<platform::Quad>(40, 40);
    auto off = std::make_shared<platform::Quad>(40, 40);
    auto toggle = std::make_shared<ToggleButton>(false, on, off);
    toggle->addEventListener("triggered", [&](platform::Event&) { toggle->toggle(); });
    // The true makes the event bubble; without it the listener on the parent would not hear the
    // child.
    off->dispatchEventWith("triggered", true);
    EXPECT_TRUE(toggle->isOn());
    on->dispatchEventWith("triggered", true);
    EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace orvo::test
