/*
 * Builds cells one at a time and reads their texts, colours, positions and children directly,
 * without looking at pixels. Several cells finish their layout only on reaching the stage, so
 * those tests add the cell to the frame's root before checking it, some of them twice.
 * Owned/needed cells read the inventory of the frame's current player when they are made and again
 * on showText, so the player and the holdings must be in place before that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SymbolTestBase.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "ui/symbol/DataQtySymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/ItemToolTip.h"
#include "ui/symbol/LevelUpGainSymbol.h"
#include "ui/symbol/LevelUpNewSymbol.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"
#include "ui/symbol/NewGainSymbol.h"

namespace orvo::test {
namespace {

using CellTest = SymbolTestBase;

// The image belongs to the cell only once the cell is on stage. The record given to setHasIcon is
// kept from the start, and no referer is set by it.
TEST_F(CellTest, IconSymbolTakesItsImageOnlyOnStageAtItsScaleWhereTheCallerPutIt) {
    auto image = std::make_shared<platform::Image>(platform::Texture::fromColor(20, 20, 0xFF00FF00u));
    image->setPosition(80, 90);
    auto cell = std::make_shared<IconSymbol>(160, 160, image, 0.7);
    auto milk = DataManager::current().getDataByKeyAs<Product>("19_1");
    cell->setHasIcon(milk);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(cell->referer().has_value(), false);

    // Leaving and coming back runs the stage step twice. The single child expected below shows
    // that the second run adds no second image, and the caller's (80, 90) survives both.
    frame.root->addChild(cell);
    frame.root->removeChild(cell);
    frame.root->addChild(cell);

    EXPECT_EQ(image->parent(), cell.get());
    EXPECT_EQ(cell->numChildren(), 1);
    EXPECT_DOUBLE_EQ(image->scale(), 0.7);
    EXPECT_DOUBLE_EQ(image->x(), 80);
    EXPECT_DOUBLE_EQ(image->y(), 90);
    EXPECT_EQ(cell->hasIcon().get(), milk.get());
}

TEST_F(CellTest, OwnedAgainstNeededIsMarkedOnlyWhenThereIsEnough) {
    struct Case {
        std::string key;
        std::int64_t owned;
        int cost;
        bool signedIn;
        std::string text;
        bool enough;
    };
    // Costs are negative amounts and shown by size, so -5 reads as 5. Holdings are not capped at
    // the need (12/5), and exactly enough counts as enough (5/5). Signed out, the nine units
    // gained do not count and the cell shows 0/5.
    const std::vector<Case> cases = {
        {"19_1", 5, -5, true, "5/5", true},   {"19_1", 4, -5, true, "4/5", false},
        {"19_1", 12, -5, true, "12/5", true}, {"19_1", 9, -5, false, "0/5", false},
        {"19_9", 9, -5, true, "0/5", false},  // no such record
    };
    for (const auto& c : cases) {
        // A new player for each case, so holdings do not add up from one case to the next.
        Me player;
        player.gainItem(c.key, c.owned, false);
        // Has to be set before the cell is made, because make already reads the holdings.
        frame.player = c.signedIn ? &player : nullptr;
        auto cell = NewDataQtyLogSymbol::make(140, 180, qtyOf(c.key, c.cost));
        const std::string label = c.key + " " + std::to_string(c.owned) + (c.signedIn ? "" : " signed out");
        EXPECT_EQ(cell->qtyTF()->text(), c.text) << label;
        EXPECT_EQ(cell->qtyTF()->format().color,
                  c.enough ? UIConfig::DEFAULT_FONT_COLOR() : NewDataQtyLogSymbol::kShortColor)
            << label;
        EXPECT_EQ(cell->checkImg()->visible(), c.enough) << label;
    }
    // The players of the loop are gone by now. The frame gets the fixture's own player back so
    // that it does not keep a pointer to one of them.
    frame.player = &me;
}

TEST_F(CellTest, OwnedAgainstNeededRereadsTheInventoryOnShowText) {
    me.gainItem("19_2", 2, false);
    auto cell = NewDataQtyLogSymbol::make(140, 180, qtyOf("19_2", -3));
    ASSERT_FALSE(cell->checkImg()->visible());
    // Brings the holdings to 3 of 3 after the cell was built with 2, which leaves the cell's text
    // out of date until showText.
    me.gainItem("19_2", 1, false);
    EXPECT_EQ(cell->qtyTF()->text(), "2/3");  // counts are not watched

    // One call has to renew the text and the check mark together. The mark's place is checked as
    // well, at y 175 in a cell 180 high.
    cell->showText();

    EXPECT_EQ(cell->qtyTF()->text(), "3/3");
    EXPECT_TRUE(cell->checkImg()->visible());
    EXPECT_DOUBLE_EQ(cell->checkImg()->scale(), 0.75);
    EXPECT_DOUBLE_EQ(cell->checkImg()->x(), 0);
    EXPECT_DOUBLE_EQ(cell->checkImg()->y(), 175);
}

TEST_F(CellTest, QuantityCellsShowTheSizeWithoutSignAtTheirFontSize) {
    struct Case {
        int qty;
        int fontSize;
        std::string text;
        int shownSize;
    };
    // Font size 0 asks for the cell's default, 30; any other size is taken as given. Only the text
    // drops the sign, while qty() keeps it, so -1234 is shown as 1234 and read back as -1234.
    for (const auto& c : std::vector<Case>{{-5, 0, "5", 30}, {5, 0, "5", 30}, {-1234, 24, "1234", 24}}) {
        auto cell = DataQtySymbol::make(140, 160, qtyOf("19_1", c.qty), 1, c.fontSize);
        EXPECT_EQ(cell->qtyTF()->text(), c.text) << c.qty;
        EXPECT_EQ(cell->fontSize(), c.shownSize) << c.qty;
        EXPECT_EQ(cell->qty(), c.qty);
        EXPECT_DOUBLE_EQ(cell->qtyTF()->x(), 0);
        // The bottom of the text box is what stays fixed, 10 above the lower edge of the 160 high
        // cell. Its top moves with the font size, so the sum is checked and not y alone.
        EXPECT_NEAR(cell->qtyTF()->y() + cell->qtyTF()->boxHeight(), 150, 1e-9) << c.qty;
        EXPECT_DOUBLE_EQ(cell->iconImg()->x(), 70);
        EXPECT_DOUBLE_EQ(cell->iconImg()->y(), 80);
    }
}

TEST_F(CellTest, RewardCellSitsOnABlackDiscWithWhiteDigitsAndShrinksItsIconWhilePressed) {
    const auto gain = qtyOf("19_2", 7);
    auto cell = NewGainSymbol::make(140, 140, gain, 0.9);
    EXPECT_EQ(cell->dataQty(), gain);
    // Index 0 keeps the disc under the icon and the digits.
    EXPECT_EQ(cell->getChildIndex(cell->back().get()), 0);
    EXPECT_DOUBLE_EQ(cell->back()->width(), 140);
    EXPECT_EQ(cell->qtyTF()->text(), "7");
    EXPECT_EQ(cell->qtyTF()->format().color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(cell->qtyTF()->y(), 110);
    EXPECT_DOUBLE_EQ(cell->iconImg()->x(), 70);
    EXPECT_DOUBLE_EQ(cell->iconImg()->y(), 70);

    cell->showTouchBegan();
    // The pressed size is relative to the cell's own icon scale: 0.9 x 0.9 = 0.81. Letting go must
    // bring back 0.9, not 1.
    EXPECT_DOUBLE_EQ(cell->iconImg()->scale(), 0.81);
    cell->showTouchEnded();
    EXPECT_DOUBLE_EQ(cell->iconImg()->scale(), 0.9);
}

TEST_F(CellTest, HorizontalLinePutsTheAmountRightOfTheIconAndMeasuresItsWidth) {
    auto cell = HorDataQtySymbol::make(200, 40, qtyOf("19_1", -1234), 0.4, 30);
    EXPECT_DOUBLE_EQ(cell->iconScale(), 0.4);
    // Half the height of 40, so the icon is centred in a square at the left end. The text starts
    // 10 past that square, at 50.
    EXPECT_DOUBLE_EQ(cell->iconImg()->x(), 20);
    EXPECT_DOUBLE_EQ(cell->iconImg()->y(), 20);
    EXPECT_EQ(cell->qtyTF()->text(), "1234");
    EXPECT_DOUBLE_EQ(cell->qtyTF()->x(), 50);
    EXPECT_DOUBLE_EQ(cell->qtyTF()->y(), 20);
    // A pivot of 20 placed at y 20 puts the top of the text box at 0, level with the top of the
    // cell.
    EXPECT_DOUBLE_EQ(cell->qtyTF()->pivotY(), 20);
    EXPECT_DOUBLE_EQ(cell->qtyTF()->boxWidth(), 160);

    auto one = HorDataQtySymbol::make(200, 40, qtyOf("19_1", 1), 0.4, 30);
    // Despite its name, textBoundHeight gives the measured width of the text. Four digits against
    // one must measure more than three times as wide, which a fixed box width would not.
    EXPECT_DOUBLE_EQ(cell->textBoundHeight(), cell->qtyTF()->textBounds().width);
    EXPECT_GT(cell->textBoundHeight(), 3 * one->textBoundHeight());
}

TEST_F(CellTest, LevelUpRewardLineKeepsItsRecordAndLaysOutOnStage) {
    const auto gain = qtyOf("19_1", -15);
    auto line = LevelUpGainSymbol::make(gain);
    EXPECT_EQ(line->dataQty(), gain);
    EXPECT_EQ(line->pw(), 180);
    EXPECT_EQ(line->ph(), 60);

    // The record and the size can be read before this point; the icon and text layout is checked
    // after it, once the line is on stage.
    frame.root->addChild(line);

    EXPECT_DOUBLE_EQ(line->iconImg()->scale(), 0.5);
    // Half the line height of 60, with the text starting at 70, again 10 past the icon's square.
    EXPECT_DOUBLE_EQ(line->iconImg()->x(), 30);
    EXPECT_DOUBLE_EQ(line->iconImg()->y(), 30);
    EXPECT_EQ(line->qtyTF()->text(), "15");
    EXPECT_EQ(line->qtyTF()->format().color, 0x000000u);
    EXPECT_EQ(line->qtyTF()->format().size, 30);
    EXPECT_EQ(line->qtyTF()->format().hAlign, platform::TextHAlign::Left);
    EXPECT_DOUBLE_EQ(line->qtyTF()->x(), 70);
    EXPECT_DOUBLE_EQ(line->qtyTF()->boxHeight(), 60);
}

TEST_F(CellTest, LevelUpNewCellWearsTheCallersBackAndTheMainBadgeOnStage) {
    TextureAssetHelper levelUpAtlas;
    loadAtlas(levelUpAtlas, "levelup.png");
    loadAtlas(AssetHelperManager::current().mainAsset(), "main.png");
    auto cell = LevelUpNewSymbol::make(levelUpAtlas, DataManager::current().getDataByKey("19_2"));
    EXPECT_EQ(cell->nameTF()->text(), "달걀");
    EXPECT_DOUBLE_EQ(cell->iconImg()->scale(), 0.8);
    EXPECT_DOUBLE_EQ(cell->iconImg()->y(), 75);
    // Until the cell is on stage a drawn shape stands in for its back. Reaching the stage replaces
    // that shape with the atlas picture.
    ASSERT_NE(cell->backShape(), nullptr);
    EXPECT_EQ(cell->backImg(), nullptr);

    // The second arrival must leave the back lowest and the badge on top, as the index checks
    // below require.
    frame.root->addChild(cell);
    frame.root->removeChild(cell);
    frame.root->addChild(cell);

    EXPECT_EQ(cell->backShape(), nullptr);
    ASSERT_NE(cell->backImg(), nullptr);
    ASSERT_NE(cell->badgeImg(), nullptr);
    EXPECT_EQ(cell->getChildIndex(cell->backImg().get()), 0);
    EXPECT_EQ(cell->getChildIndex(cell->badgeImg().get()), cell->numChildren() - 1);
    EXPECT_DOUBLE_EQ(cell->backImg()->width(), 16);
    EXPECT_DOUBLE_EQ(cell->badgeImg()->width(), 8);
    EXPECT_DOUBLE_EQ(cell->badgeImg()->x(), -1);
    EXPECT_DOUBLE_EQ(cell->badgeImg()->y(), -1);
}

TEST_F(CellTest, LevelUpNewCellWithoutItsPicturesIsBuiltWithoutThem) {
    TextureAssetHelper emptyAtlas;
    // Neither atlas is loaded in this test and the record is null. The cell must still be built:
    // the name falls back to a fixed text, and the missing pictures stay null pointers.
    auto cell = LevelUpNewSymbol::make(emptyAtlas, nullptr);
    frame.root->addChild(cell);
    EXPECT_EQ(cell->nameTF()->text(), "no data");
    EXPECT_EQ(cell->backImg(), nullptr);
    EXPECT_EQ(cell->badgeImg(), nullptr);
}

TEST_F(CellTest, ToolTipNamesTheItemAndPutsItsDetailAfterTheName) {
    ItemToolTip tip(960, 120);
    auto milk = DataManager::current().getDataByKeyAs<Product>("19_1");
    auto eggs = DataManager::current().getDataByKeyAs<Product>("19_2");
    tip.setItem(milk);
    EXPECT_EQ(tip.pw(), 960);
    EXPECT_EQ(tip.nameTF()->text(), "우유");
    EXPECT_EQ(tip.detailTF()->text(), "젖소에게서 짠 신선한 우유");
    EXPECT_EQ(tip.nameTF()->format().color, ItemToolTip::kNameColor);
    EXPECT_EQ(tip.detailTF()->format().color, ItemToolTip::kDetailColor);
    EXPECT_EQ(tip.nameTF()->format().size, UIConfig::LARGE_KOR_SIZE());
    EXPECT_DOUBLE_EQ(tip.nameTF()->x(), 50);
    EXPECT_DOUBLE_EQ(tip.nameTF()->y(), 20);
    EXPECT_DOUBLE_EQ(tip.detailTF()->boxWidth(), 760);
    const double milkDetailX = tip.detailTF()->x();
    // The detail starts where the name ends: its x of 50, plus the measured width, plus a gap of
    // 20.
    EXPECT_NEAR(milkDetailX, 50 + tip.nameTF()->textBounds().width + 20, 1e-9);
    // With a name measured as zero wide the sum would be exactly 70, so this proves that the width
    // was really measured.
    EXPECT_GT(milkDetailX, 70);

    // A second item must measure its own name again, not reuse the offset worked out for the
    // first.
    tip.setItem(eggs);
    EXPECT_EQ(tip.nameTF()->text(), "달걀");
    EXPECT_NEAR(tip.detailTF()->x(), 50 + tip.nameTF()->textBounds().width + 20, 1e-9);

    // Null is ignored: the tooltip keeps the last item and its text.
    tip.setItem(nullptr);
    EXPECT_EQ(tip.item(), eggs);
    EXPECT_EQ(tip.nameTF()->text(), "달걀");
}

}  // namespace
}  // namespace orvo::test
