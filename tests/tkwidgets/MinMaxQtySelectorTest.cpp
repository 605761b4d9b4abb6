/*
 * Checks a selector whose plus and minus buttons move a quantity by a step between two bounds and
 * show it in a label. Presses are made by dispatching the button's own event, so no touch is
 * needed. A press that really changes the quantity sends CHANGED, while setting values from code
 * only renews the label; the fixture's changes counter tells the two apart.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/display/Button.h"
#include "toolkit/widget/MinMaxQtySelector.h"

namespace orvo::test {
namespace {

class MinMaxQtySelectorTest : public ::testing::Test {
protected:
    // The selector and the counter are ready here although they are declared further down, because
    // members are initialised before the constructor's body runs.
    MinMaxQtySelectorTest() {
        selector->addEventListener(MinMaxQtySelector::CHANGED, [this](platform::Event& event) {
            EXPECT_FALSE(event.bubbles());
            ++changes;
        });
    }

    void press(const std::shared_ptr<platform::Button>& button) {
        button->dispatchEventWith(platform::Button::kTriggered, true);
    }
    void plus() { press(selector->plusBtn()); }
    void minus() { press(selector->minusBtn()); }
    std::string label() const { return selector->qtyTF()->text(); }

    std::shared_ptr<MinMaxQtySelector> selector = std::make_shared<MinMaxQtySelector>(300, 60);
    int changes = 0;
};

TEST_F(MinMaxQtySelectorTest, DefaultButtonsFrameTheLabel) {
    const auto& minusBtn = selector->minusBtn();
    const auto& plusBtn = selector->plusBtn();
    ASSERT_TRUE(minusBtn && plusBtn);
    EXPECT_EQ(minusBtn->text(), "-");
    EXPECT_EQ(plusBtn->text(), "+");
    EXPECT_DOUBLE_EQ(minusBtn->height(), 60);
    EXPECT_DOUBLE_EQ(minusBtn->x(), 0);
    EXPECT_DOUBLE_EQ(plusBtn->x(), 300 - plusBtn->width());
    EXPECT_DOUBLE_EQ(selector->qtyTF()->x(), minusBtn->width());
    // The label takes exactly the room left between the two buttons.
    EXPECT_DOUBLE_EQ(selector->qtyTF()->boxWidth(), plusBtn->x() - minusBtn->width());
    EXPECT_EQ(selector->getChildIndex(minusBtn.get()), 0);
    EXPECT_EQ(selector->getChildIndex(plusBtn.get()), 2);
    // Made with a size alone, the selector starts at 0 and its maximum is the largest int.
    EXPECT_EQ(label(), "0/2147483647");
}

TEST_F(MinMaxQtySelectorTest, PressesStopAtTheBounds) {
    selector->resetQty(0, 0, 5);
    EXPECT_EQ(label(), "0/5");
    EXPECT_EQ(changes, 0);
    // The quantity is already at its lower bound, so the press changes nothing and is not
    // announced.
    minus();
    EXPECT_EQ(selector->qty(), 0);
    EXPECT_EQ(changes, 0);
    for (int press = 1; press <= 5; ++press) {
        plus();
        EXPECT_EQ(label(), std::to_string(press) + "/5");
    }
    EXPECT_EQ(changes, 5);
    plus();
    EXPECT_EQ(label(), "5/5");
    EXPECT_EQ(changes, 5);
}

TEST_F(MinMaxQtySelectorTest, LargeStepsEndOnTheBound) {
    struct Case {
        int step, qty, min, max;
        bool up;
        std::vector<int> afterEachPress;
    };
    // A step that would pass a bound is cut to it: from 3 a step of 3 in 0..5 ends on 5, not 6. In
    // the last row 2147483000 + 1000 would not fit an int, so the bound has to be applied without
    // letting the sum wrap.
    const std::vector<Case> cases{
        {3, 0, 0, 5, true, {3, 5, 5}},
        {3, 5, 0, 5, false, {2, 0, 0}},
        {4, -10, -10, 10, true, {-6, -2, 2, 6, 10, 10}},
        // near the int limit nothing wraps
        {1000, 2147483000, 0, 2147483647, true, {2147483647, 2147483647}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + (c.up ? " up from " : " down from ") + std::to_string(c.qty));
        selector->resetQty(c.qty, c.min, c.max);
        selector->setStep(c.step);
        // The rows share one selector, so the counter starts again for each of them.
        changes = 0;
        int expectedChanges = 0;
        int previous = c.qty;
        for (int expected : c.afterEachPress) {
            c.up ? plus() : minus();
            EXPECT_EQ(selector->qty(), expected);
            // Presses that stay on the bound are not counted: 3, 5, 5 from 0 makes two changes out
            // of three presses.
            if (expected != previous) ++expectedChanges;
            previous = expected;
        }
        EXPECT_EQ(changes, expectedChanges);
    }
}

TEST_F(MinMaxQtySelectorTest, LabelAndSettersShowWithoutAnnouncing) {
    selector->resetQty(3, 0, 10);
    EXPECT_EQ(label(), "3/10");
    selector->setShowMax(false);
    EXPECT_EQ(label(), "3");
    plus();
    EXPECT_EQ(label(), "4");
    selector->setQty(42);  // no bound check when set directly
    EXPECT_EQ(label(), "42");
    // The single change is the press of plus; neither resetQty, setShowMax nor setQty was
    // announced.
    EXPECT_EQ(changes, 1);
}

TEST(MinMaxQtySelectorButtonsTest, GivenButtonsAreUsed) {
    auto texture = platform::Texture::fromColor(50, 40, 0xFF0000FF);
    auto plusBtn = std::make_shared<platform::Button>(texture, "more");
    auto minusBtn = std::make_shared<platform::Button>(texture, "less");
    // The last three arguments are the quantity, the minimum and the maximum. The given buttons
    // keep their size of 50 by 40, so plus sits at 400 - 50 = 350 and is centred at (80 - 40) / 2
    // = 20.
    MinMaxQtySelector selector(400, 80, plusBtn, minusBtn, 2, 1, 3);
    EXPECT_EQ(selector.plusBtn(), plusBtn);
    EXPECT_EQ(selector.minusBtn(), minusBtn);
    EXPECT_DOUBLE_EQ(plusBtn->x(), 350);
    EXPECT_DOUBLE_EQ(plusBtn->y(), 20);
    EXPECT_EQ(selector.qtyTF()->text(), "2/3");
    minusBtn->dispatchEventWith(platform::Button::kTriggered, true);
    EXPECT_EQ(selector.qty(), 1);
}

// A screen may keep its own buttons after the selector is gone; pressing them then must not reach
// the selector any more.
TEST(MinMaxQtySelectorButtonsTest, GivenButtonsOutlivingTheSelectorNoLongerPressIt) {
    auto texture = platform::Texture::fromColor(50, 40, 0xFF0000FF);
    auto plusBtn = std::make_shared<platform::Button>(texture, "more");
    auto minusBtn = std::make_shared<platform::Button>(texture, "less");
    int ownerHeard = 0;
    plusBtn->addEventListener(platform::Button::kTriggered, [&ownerHeard](platform::Event&) { ++ownerHeard; });
    // A weak pointer does not keep the selector alive, so its expiry also proves that the buttons'
    // listeners do not own it.
    std::weak_ptr<MinMaxQtySelector> gone;
    {
        auto selector = std::make_shared<MinMaxQtySelector>(400, 80, plusBtn, minusBtn, 2, 0, 9);
        gone = selector;
    }
    ASSERT_TRUE(gone.expired());
    plusBtn->dispatchEventWith(platform::Button::kTriggered, true);
    minusBtn->dispatchEventWith(platform::Button::kTriggered, true);
    // The owner's listener still hears the one press of plus: the selector may take only its own
    // listeners off the buttons.
    EXPECT_EQ(ownerHeard, 1);
}

}  // namespace
}  // namespace orvo::test
