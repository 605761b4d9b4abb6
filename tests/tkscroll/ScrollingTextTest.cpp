#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "toolkit/ui/ScrollingText.h"

namespace orvo {
namespace {

using platform::TouchPhase;

// A box of 300 x 200 on a stage, its text in 20-pixel lines.
class ScrollingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TextFormat format;
        format.size = 20;
        format.hAlign = platform::TextHAlign::Left;
        format.vAlign = platform::TextVAlign::Top;
        box = std::make_shared<ScrollingText>(juggler, 300, 200, format);
        stage->addChild(box);
    }

    static std::string lines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "line " + std::to_string(i + 1) + "\n";
        return text;
    }

    // A drag that starts in the middle of the box and moves by dy.
    void drag(double dy) {
        touches.injectTouch(0, TouchPhase::Began, 150, 100);
        touches.injectTouch(0, TouchPhase::Moved, 150, 100 + (dy < 0 ? -20 : 20));
        touches.injectTouch(0, TouchPhase::Moved, 150, 100 + (dy < 0 ? -20 : 20) + dy);
        touches.injectTouch(0, TouchPhase::Ended, 150, 100 + (dy < 0 ? -20 : 20) + dy);
    }

    double textTop() const { return box->content()->y(); }

    platform::Scheduler juggler;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
    platform::TouchProcessor touches{stage};
    std::shared_ptr<ScrollingText> box;
};

TEST_F(ScrollingTextTest, AShortTextNeitherScrollsNorShowsTheBar) {
    box->setText("one line");
    EXPECT_FALSE(box->thumb()->visible());
    EXPECT_FALSE(box->track()->visible());
    EXPECT_FALSE(box->hasMoreBelow());
    drag(-100);
    EXPECT_EQ(textTop(), 0);
}

// The text keeps its size and runs below the box; the bar says so, and a drag brings the rest up,
// never past the text's end.
TEST_F(ScrollingTextTest, ALongTextScrollsInsideTheBoxAndTheBarFollows) {
    box->setText(lines(40));
    const double textHeight = box->field().boxHeight();
    ASSERT_GT(textHeight, 200);
    EXPECT_EQ(box->field().format().size, 20);
    EXPECT_TRUE(box->hasMoreBelow());
    ASSERT_TRUE(box->thumb()->visible());
    EXPECT_EQ(box->thumb()->y(), 0);
    EXPECT_NEAR(box->thumb()->height(), 200 * 200 / textHeight, 1e-6);
    const auto& mask = *box->mask();
    EXPECT_EQ(platform::Rectangle(mask.x(), mask.y(), mask.width(), mask.height()), platform::Rectangle(0, 0, 300, 200))
        << "the box clips its text";

    drag(-100);
    EXPECT_EQ(textTop(), -100);
    EXPECT_GT(box->thumb()->y(), 0);
    EXPECT_TRUE(box->hasMoreBelow());

    drag(-5000);
    EXPECT_NEAR(textTop(), 200 - textHeight, 1);
    EXPECT_FALSE(box->hasMoreBelow());
    EXPECT_NEAR(box->thumb()->y() + box->thumb()->height(), 200, 1e-6) << "the thumb reaches the bottom";

    box->setText(lines(30));
    EXPECT_EQ(textTop(), 0) << "a new text shows from its top";
}

// The text wraps short of the bar, so no line runs under it.
TEST_F(ScrollingTextTest, TheTextWrapsShortOfTheBar) {
    box->setText(std::string(200, 'x').insert(100, " ") + "\n" + lines(20));
    EXPECT_LE(box->field().boxWidth(), 300 - ScrollingText::BAR_LANE);
    const platform::Rectangle text = box->field().textBounds();
    EXPECT_LE(text.x + text.width, box->thumb()->x());
}

}  // namespace
}  // namespace orvo
