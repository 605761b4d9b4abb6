/*
 * Checks how gauge bodies turn 64-bit values into a bar position and a label, and how the variants
 * place their parts. A bar is drawn by sliding it left behind a mask: x is 0 when full and minus
 * its own width when empty. The tests keep shared pointers to the parts they hand over and read
 * back the positions the body gave them. Changing the span, stepping the value and completing it
 * are separate calls with different effects, so the order in which a test makes them matters.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "GaugeTestFrame.h"
#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/GuildPurchaseGageBody.h"
#include "ui/gage/RegenGagePanel.h"
#include "ui/gage/TopGageBody.h"

namespace orvo::test {
namespace {

// The ends of the range, where subtraction and truncation must hold at the limit instead of
// overflowing.
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

std::shared_ptr<platform::Image> picture(int w, int h) {
    return std::make_shared<platform::Image>(platform::Texture::fromColor(w, h, 0xFF808080));
}

// A 100 wide bar over a back of the same size.
struct Bar {
    explicit Bar(std::int64_t value = 0, std::int64_t min = 0, std::int64_t max = 100)
        : body(110, 20, back, {}, bar, value, min, max) {}
    // Both parts must stay declared above the body: members are built in declaration order, and
    // the body's initialiser already uses them.
    std::shared_ptr<platform::Quad> back = std::make_shared<platform::Quad>(110, 20);
    std::shared_ptr<platform::Quad> bar = std::make_shared<platform::Quad>(100, 10);
    BarGageBody body;
};

TEST(BarGageBodyTest, BarAndLabelFollowTheValueInItsSpan) {
    struct Case {
        const char* name;
        std::int64_t min, max, value;
        double barX;
        const char* label;
    };
    // The label reads value - min over max - min, and the bar sits at -100 * (1 - ratio), never
    // right of 0. For 70 in 20..120 that is 50/100 and -50; for -10 in 0..100 the ratio is -0.1
    // and x is -110. In the last case both differences exceed 64 bits and are held at the maximum,
    // yet the bar is still half way, so its ratio can't come from the held label numbers, which
    // would give a full bar.
    const Case cases[] = {
        {"half way", 0, 100, 50, -50, "50/100"},
        {"counted from min", 20, 120, 70, -50, "50/100"},
        {"beyond the span: full, with the true numbers", 0, 100, 150, 0, "150/100"},
        {"below the span: wholly out of the mask", 0, 100, -10, -110, "-10/100"},
        {"a zero span is drawn full", 0, 0, 0, 0, "0/0"},
        {"a zero span above its value too", 7, 7, 9, 0, "2/0"},
        {"past 2^31", 0, 6'000'000'000, 3'000'000'000, -50, "3000000000/6000000000"},
        {"the whole 64-bit range: the label holds at its end", kInt64Min, kInt64Max, 0, -50,
         "9223372036854775807/9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar gauge(0, c.min, c.max);
        gauge.body.updateValue(c.value);
        EXPECT_EQ(gauge.bar->x(), c.barX);
        EXPECT_EQ(gauge.body.labelTF()->text(), c.label);
        // The stored value is the one given, not one held to the span: 150 stays 150 under a full
        // bar.
        EXPECT_EQ(gauge.body.showingValue(), c.value);
    }
}

TEST(BarGageBodyTest, RatioDrawsTheBarAndKeepsTheStoredValue) {
    Bar gauge;
    gauge.body.updateValue(20);
    gauge.body.updateByRatio(0.5);
    EXPECT_EQ(gauge.bar->x(), -50);
    EXPECT_EQ(gauge.body.labelTF()->text(), "20/100");
    EXPECT_EQ(gauge.body.showingValue(), 20);
    // The ratio still comes from the stored 20 of 100, not from the 0.5 just drawn.
    EXPECT_DOUBLE_EQ(gauge.body.showingRatio(), 0.2);

    // -100 * (1 - 0.333) is -66.7, which truncates to -66. A given text replaces the numbers on
    // the label.
    gauge.body.updateByRatio(0.333, "3분");
    EXPECT_EQ(gauge.bar->x(), -66) << "the offset is truncated towards zero";
    EXPECT_EQ(gauge.body.labelTF()->text(), "3분");

    // Dividing by a zero span yields such ratios: 0/0 is not a number, and other values give an
    // infinity of either sign. They must not reach the conversion to a whole offset.
    for (const double notANumber : {std::nan(""), std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()}) {
        gauge.body.updateByRatio(notANumber);
        EXPECT_EQ(gauge.bar->x(), 0) << notANumber << " is drawn full";
    }
}

TEST(BarGageBodyTest, PartsAreLaidOutOnceAndTheSpanIsStoredUntilTheNextUpdate) {
    Bar gauge(30);
    BarGageBody& body = gauge.body;
    EXPECT_EQ(body.getChildIndex(gauge.back.get()), 0);
    // A higher child index is drawn later, so the number stays readable over the bar.
    EXPECT_GT(body.getChildIndex(body.labelTF().get()), body.getChildIndex(body.barHolder().get()));
    EXPECT_FALSE(gauge.back->touchable());
    EXPECT_FALSE(body.barHolder()->touchable());
    EXPECT_FALSE(body.labelTF()->touchable());
    EXPECT_EQ(body.labelTF()->boxWidth(), 110);
    EXPECT_EQ(body.labelTF()->boxHeight(), 20);
    ASSERT_TRUE(body.barMask());
    const platform::Rectangle mask = body.barMask()->getBounds(body.barMask().get());
    EXPECT_EQ(mask, platform::Rectangle(0, 0, 100, 10)) << "the bar's own size at the holder's origin";

    body.setMax(60);
    body.setMin(10);
    EXPECT_EQ(body.labelTF()->text(), "30/100") << "writing the span redraws nothing";
    // The new span takes effect here: 35 - 10 over 60 - 10 is 25/50, half of the 100 wide bar.
    body.updateValue(35);
    EXPECT_EQ(body.labelTF()->text(), "25/50");
    EXPECT_EQ(gauge.bar->x(), -50);

    // Holding the old mask keeps the object alive, so its disposal can be seen after the body has
    // replaced it.
    const auto oldMask = body.barMask();
    auto wider = std::make_shared<platform::Quad>(120, 10);
    body.setBarMask(wider);
    EXPECT_TRUE(oldMask->isDisposed());
    EXPECT_EQ(body.barMask(), wider);
}

// Converting a double that is out of range or not a number to an integer is undefined in C++, so
// these inputs need an answer before the cast. 4294967296.7 lies just past 32 bits and shows that
// no narrower type is used on the way.
TEST(GageBodyTest, TruncatesTowardsZeroAndHoldsWhatDoesNotFit) {
    const std::pair<double, std::int64_t> cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {4'294'967'296.7, 4'294'967'296},
        {std::nan(""), 0},
        {1e30, kInt64Max},
        {-1e30, kInt64Min},
        {std::numeric_limits<double>::infinity(), kInt64Max},
    };
    for (const auto& [value, truncated] : cases) EXPECT_EQ(GageBody::truncate(value), truncated) << value;
}

// The body changes the pivot, scale and position of the parts it is given. Each test gets a new
// fixture object, so those changes don't carry over.
class TopGageBodyTest : public GaugeTest {
protected:
    std::shared_ptr<platform::Image> icon = picture(40, 40);
    std::shared_ptr<platform::Button> plus = std::make_shared<platform::Button>(platform::Texture::fromColor(40, 40, 0xFF00AA00));
};

// The minus sign is not counted as a digit when the commas are placed.
TEST_F(TopGageBodyTest, WritesThousandsCommas) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1234567, "1,234,567"}, {999, "999"}, {-1234567, "-1,234,567"}, {5'000'000'000, "5,000,000,000"}};
    TopGageBody body(200, 44, picture(200, 44), {}, 0, icon, plus);
    for (const auto& [value, text] : cases) {
        body.update(value);
        EXPECT_EQ(body.labelTF()->text(), text);
    }
}

TEST_F(TopGageBodyTest, IconAtTheLeftEndAndThePlusButtonAtTheBacksEnd) {
    TopGageBody body(200, 44, picture(180, 44), {}, 7, icon, plus);
    EXPECT_EQ(icon->pivotX(), 20);
    EXPECT_EQ(icon->pivotY(), 20);
    EXPECT_EQ(icon->x(), 0);
    EXPECT_EQ(icon->y(), 22);
    EXPECT_DOUBLE_EQ(icon->scale(), 0.95);
    EXPECT_DOUBLE_EQ(plus->scale(), 0.7);
    EXPECT_EQ(plus->pivotX(), 20);
    EXPECT_EQ(plus->y(), 22);
    // The button is 40 wide at scale 0.7, so 28 on screen, and pivots on its middle. Set 14 before
    // the end, its right edge meets the end of the 180 wide back, not that of the 200 wide body.
    EXPECT_DOUBLE_EQ(plus->x(), 180 - 14) << "an image back keeps its width; the button sits on its end";
    EXPECT_EQ(body.labelTF()->x(), 35);
    EXPECT_EQ(body.labelTF()->format().hAlign, platform::TextHAlign::Left);
    EXPECT_EQ(body.getChildIndex(body.labelTF().get()), body.numChildren() - 1) << "the number lies over both";
    EXPECT_EQ(body.labelTF()->text(), "7");
}

TEST_F(TopGageBodyTest, AVectorBackFollowsTheNumberOnCompletion) {
    auto back = std::make_shared<platform::Canvas>();
    TopGageBody body(200, 44, back, {}, 5, icon, plus);
    // The width the back takes is measured from the text, so the expected values are derived from
    // it too and don't depend on the font.
    const double narrow = body.labelTF()->textBounds().width;
    EXPECT_DOUBLE_EQ(back->width(), narrow + 100);
    EXPECT_EQ(back->height(), 44);
    EXPECT_DOUBLE_EQ(plus->x(), back->width() - 14);

    body.update(5'000'000);
    EXPECT_DOUBLE_EQ(back->width(), narrow + 100) << "steps only write the number";
    // Completion measures the number again, widens the back to text plus 100 and moves the button
    // to the new end.
    body.complete(5'000'000);
    EXPECT_GT(body.labelTF()->textBounds().width, narrow);
    EXPECT_DOUBLE_EQ(back->width(), body.labelTF()->textBounds().width + 100);
    EXPECT_DOUBLE_EQ(plus->x(), back->width() - 14);
}

TEST(GuildPurchaseGageBodyTest, WithoutBaseArtItShowsItsOwnBackAndZero) {
    GuildPurchaseGageBody body(300, 30);
    EXPECT_FALSE(body.back());
    EXPECT_FALSE(body.bar());
    EXPECT_EQ(body.min(), 0);
    EXPECT_EQ(body.max(), 100);
    EXPECT_EQ(body.purchaseBack()->getBounds(&body), platform::Rectangle(0, 0, 300, 30));
    EXPECT_EQ(body.purchaseLabel()->text(), "0");
    EXPECT_EQ(body.purchaseLabel()->format().font, "stroke");
    EXPECT_EQ(body.purchaseLabel()->format().color, 0xFFFFFFu);
    // Starting at 30 and 240 wide, the label leaves 30 free on either side of the 300 wide body.
    EXPECT_EQ(body.purchaseLabel()->x(), 30);
    EXPECT_EQ(body.purchaseLabel()->y(), -10);
    EXPECT_EQ(body.purchaseLabel()->boxWidth(), 240);
    EXPECT_EQ(body.getChildIndex(body.purchaseLabel().get()), body.numChildren() - 1);
    EXPECT_GT(body.getChildIndex(body.purchaseBack().get()), body.getChildIndex(body.barHolder().get()));
}

TEST(RegenGagePanelTest, BarShowsQtyOverMaxAndTheTimeBelow) {
    auto icon = picture(80, 80);
    RegenGagePanel panel(200, 50, icon, 2, 0, 5);
    const BarGageBody& body = *panel.gageBody();
    EXPECT_EQ(body.pw(), 160) << "the body is 160 x 40 whatever the panel's size";
    EXPECT_EQ(body.ph(), 40);
    EXPECT_EQ(body.labelTF()->text(), "2/5");
    EXPECT_EQ(body.barHolder()->x(), 2);
    EXPECT_EQ(body.barHolder()->y(), 2);
    // The bar is the panel's 200 less the holder's inset of 2 on both sides, so it is wider than
    // the 160 of the body.
    EXPECT_EQ(body.bar()->width(), 196);
    EXPECT_EQ(body.labelTF()->format().font, "gnb_num_stroke");
    EXPECT_EQ(icon->x(), 0);
    EXPECT_EQ(icon->y(), 25);
    EXPECT_EQ(icon->scale(), 0.5);
    EXPECT_EQ(icon->pivotX(), 40);
    EXPECT_EQ(panel.timeLabel()->x(), 100);
    EXPECT_EQ(panel.timeLabel()->y(), 60);

    // The bar follows the ratio passed last, not 4 of 5: half of 196 puts it at -98. The label
    // takes its numbers from the quantity and the maximum.
    panel.update(4, 2, 5, "01:30", 0.5);
    EXPECT_EQ(body.labelTF()->text(), "4/5") << "min is not taken off";
    EXPECT_EQ(body.bar()->x(), -98);
    EXPECT_EQ(panel.timeLabel()->text(), "01:30");
    EXPECT_EQ(body.min(), 0) << "the span given to update is not kept";
}

}  // namespace
}  // namespace orvo::test
