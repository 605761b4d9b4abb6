#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.h"
#include "ui/gage/BarGageBody.h"

namespace orvo {
namespace {

constexpr double kBarWidth = 200;

std::shared_ptr<BarGageBody> gauge(int initialValue, int min, int max) {
    return std::make_shared<BarGageBody>(210, 30, std::make_shared<platform::Quad>(210, 30, 0x000000), platform::TextFormat{},
                                         std::make_shared<platform::Quad>(kBarWidth, 20, 0x00FF00), initialValue, min, max);
}

struct PlacementCase {
    int value;
    double barX;
};

// The bar slides left out of its holder by the share it lacks; past full it stays full, below empty
// it is wholly out of sight.
TEST(BarGageBody, BarShowsTheValuesShareOfItsRange) {
    const PlacementCase cases[] = {{0, -200}, {50, -100}, {33, -134}, {100, 0}, {150, 0}, {-50, -200}};
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.value);
        auto body = gauge(0, 0, 100);
        body->updateValue(c.value);
        EXPECT_DOUBLE_EQ(body->bar()->x(), c.barX);
        EXPECT_EQ(body->barHolder()->mask()->width(), kBarWidth) << "the holder clips the bar to its own size";
    }
}

TEST(BarGageBody, EmptyRangeShowsAFullBar) {
    auto body = gauge(5, 5, 5);
    EXPECT_DOUBLE_EQ(body->bar()->x(), 0);
    body->updateByRatio(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(body->bar()->x(), 0);
}

TEST(BarGageBody, LabelIsTheGivenTextElseTheLastValueOverTheRange) {
    auto body = gauge(30, 10, 110);
    EXPECT_EQ(body->labelTF()->text(), "20/100") << "the constructor shows its initial value";
    body->updateValue(60);
    EXPECT_EQ(body->labelTF()->text(), "50/100");
    body->updateValue(60, "60%");
    EXPECT_EQ(body->labelTF()->text(), "60%");
    // A share alone moves the bar but stores nothing: the default label repeats the last value.
    body->updateByRatio(0.25);
    EXPECT_EQ(body->labelTF()->text(), "50/100");
    EXPECT_DOUBLE_EQ(body->bar()->x(), -150);
}

}  // namespace
}  // namespace orvo
