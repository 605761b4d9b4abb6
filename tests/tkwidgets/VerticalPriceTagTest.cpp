/*
 * Checks that a VerticalPriceTag builds one line per cost while it is on the stage, drops the
 * lines when it leaves, and measures the width they need. Tests therefore put the tag on the
 * frame's root before they look at its children. Changing the costs replaces the lines, so
 * linesOf() is called again after each change.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "ToolkitTestFrame.h"
#include "data/DataQty.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/symbol/HorDataQtySymbol.h"

namespace orvo::test {
namespace {

// Amounts are given as positive numbers and stored negated: {5, 120, 7} becomes quantities of -5,
// -120 and -7.
DataQtyList costsOf(const std::vector<int>& amounts) {
    DataQtyList costs;
    for (int amount : amounts) costs.push_back(DataQty::make("1_1", -amount));
    return costs;
}

// Keeps the order of the children, so index i belongs to cost i. The pointers do not own the lines
// and are good only until the tag rebuilds them.
std::vector<const HorDataQtySymbol*> linesOf(const VerticalPriceTag& tag) {
    std::vector<const HorDataQtySymbol*> lines;
    for (const auto& child : tag.children()) {
        const auto* line = dynamic_cast<const HorDataQtySymbol*>(child.get());
        EXPECT_TRUE(line) << "a child that is no cost line";
        lines.push_back(line);
    }
    return lines;
}

class VerticalPriceTagTest : public ::testing::Test {
protected:
    ToolkitTestFrame frame;
};

TEST_F(VerticalPriceTagTest, OneLinePerCostStackedByLineHeight) {
    const DataQtyList costs = costsOf({5, 120, 7});
    auto tag = VerticalPriceTag::make(200, 30, costs);
    EXPECT_EQ(tag->numChildren(), 0);  // built on arrival
    frame.root->addChild(tag);
    const auto lines = linesOf(*tag);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[i]->y(), 30.0 * i);
        EXPECT_DOUBLE_EQ(lines[i]->x(), 0);
        EXPECT_EQ(lines[i]->dataQty(), costs[i]);
        EXPECT_DOUBLE_EQ(lines[i]->iconScale(), VerticalPriceTag::ICON_SCALE);
        EXPECT_EQ(lines[i]->pw(), 200);
        EXPECT_EQ(lines[i]->ph(), 30);
    }

    tag->setCosts(costsOf({1, 2}));
    EXPECT_EQ(linesOf(*tag).size(), 2u);
    tag->setIconScale(0.8);
    tag->changeCost(costsOf({9}));
    ASSERT_EQ(linesOf(*tag).size(), 1u);
    // The scale set before the change carries over to the newly built line.
    EXPECT_DOUBLE_EQ(linesOf(*tag)[0]->iconScale(), 0.8);
}

TEST_F(VerticalPriceTagTest, LinesLiveWhileOnTheStage) {
    auto tag = VerticalPriceTag::make(200, 30, costsOf({5, 6}));
    frame.root->addChild(tag);
    // A weak pointer, so that the test itself does not keep the line alive.
    std::weak_ptr<platform::DisplayObject> firstLine = tag->getChildAt(0);
    tag->removeFromParent();
    EXPECT_EQ(tag->numChildren(), 0);
    EXPECT_TRUE(firstLine.expired() || firstLine.lock()->isDisposed());
    frame.root->addChild(tag);
    // The tag kept its costs while off the stage and builds both lines again from them.
    EXPECT_EQ(tag->numChildren(), 2);
}

TEST_F(VerticalPriceTagTest, BoundWidthIsTheWidestIconAndText) {
    auto tag = VerticalPriceTag::make(300, 30, {});
    frame.root->addChild(tag);
    EXPECT_EQ(tag->symbolBoundWidth(), 0);

    tag->setCosts(costsOf({5}));
    const int narrow = tag->symbolBoundWidth();
    EXPECT_EQ(narrow, static_cast<int>(40 + linesOf(*tag)[0]->textBoundHeight()));
    EXPECT_GT(narrow, 40);

    tag->setCosts(costsOf({5, 123456}));
    const auto lines = linesOf(*tag);
    // The widest line decides, not the sum: of 5 and 123456, the second alone gives the result.
    EXPECT_EQ(tag->symbolBoundWidth(), static_cast<int>(40 + lines[1]->textBoundHeight()));
    EXPECT_GT(tag->symbolBoundWidth(), narrow);
}

}  // namespace
}  // namespace orvo::test
