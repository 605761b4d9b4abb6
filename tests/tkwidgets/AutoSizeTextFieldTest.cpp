#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/display/Sprite.h"
#include "toolkit/widget/AutoSizeTextField.h"

namespace orvo::test {
namespace {

struct AnchorCase {
    std::string pivotH, pivotV;
    // The share of the box's width and height at which the anchor point lies.
    double shareX, shareY;
};

// The point where the field was placed stays on the same part of its box while the text grows.
TEST(AutoSizeTextFieldTest, KeepsItsAnchorWhenTheTextGrows) {
    for (const AnchorCase& c : std::vector<AnchorCase>{{"center", "center", 0.5, 0.5},
                                                       {"left", "top", 0, 0},
                                                       {"right", "bottom", 1, 1}}) {
        SCOPED_TRACE(c.pivotH + " " + c.pivotV);
        auto holder = std::make_shared<platform::Sprite>();
        auto field = AutoSizeTextField::make("Verdana", 20, 0x000000, c.pivotH, c.pivotV);
        holder->addChild(field);
        field->setPosition(100, 50);
        field->setText("1");
        const platform::Rectangle small = field->getBounds(holder.get());
        field->setText("12345");
        const platform::Rectangle large = field->getBounds(holder.get());
        EXPECT_GT(large.width, small.width);
        for (const platform::Rectangle& bounds : {small, large}) {
            EXPECT_NEAR(bounds.x + bounds.width * c.shareX, 100, 1e-9);
            EXPECT_NEAR(bounds.y + bounds.height * c.shareY, 50, 1e-9);
        }
    }
}

TEST(AutoSizeTextFieldTest, MadeFieldsSizeToTheirTextWithTheGivenFormat) {
    auto field = AutoSizeTextField::make("korHead", 24, 0xFF0000, "left", "top");
    EXPECT_EQ(field->format().font, "korHead");
    EXPECT_EQ(field->format().size, 24);
    EXPECT_EQ(field->format().color, 0xFF0000u);
    EXPECT_EQ(field->format().autoSize, platform::TextAutoSize::BothDirections);
    field->setText("농장");
    EXPECT_GT(field->boxWidth(), 10);
    // Moving the anchor afterwards takes the box as it is now.
    field->setPivotH("right");
    EXPECT_DOUBLE_EQ(field->pivotX(), field->boxWidth());
    EXPECT_DOUBLE_EQ(field->pivotY(), 0);
}

}  // namespace
}  // namespace orvo::test
