/*
 * Checks the cells that set what the player owns against what is needed, from the count read to
 * the text, colour and mark shown for it. Three kinds of cell are built through one factory
 * signature and judged by expectShown, so the same tables and loops can run over them. Each test
 * starts from the restored saved game and then changes stock or reservations through me. A cell
 * keeps the count it last read, so after such a change a test has to call showText, or refresh
 * where that cell answers it, before it expects new numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SymbolTestBase.h"
#include "data/item/Param.h"
#include "data/meta/Recipe.h"
#include "platform/display/TextField.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"
#include "ui/symbol/RecipeCostSymbol.h"

namespace orvo::test {
namespace {

// The stored saved game holds 10 rice ("70_1"), 2 milk ("19_1"), 12 cattle feed ("19_3") and 50 coins.
class OwnedNeededTest : public SymbolTestBase {
protected:
    void SetUp() override {
        // The counts expected in the tests below are those of the restored game, so each test gets
        // it afresh and may change it freely.
        SymbolTestBase::SetUp();
        restoreSavedGame();
    }

    // Text, colour and mark are checked together because they have to agree: enough means the
    // default font colour with the mark visible, short means kShortColor with the mark hidden. The
    // label goes into each failure message, so that a failing table row can be told from its
    // neighbours.
    static void expectShown(const OwnedNeededSymbol& cell, const std::string& text, bool enough,
                            const std::string& label) {
        EXPECT_EQ(cell.qtyTF()->text(), text) << label;
        EXPECT_EQ(cell.qtyTF()->format().color, enough ? UIConfig::DEFAULT_FONT_COLOR() : OwnedNeededSymbol::kShortColor)
            << label;
        EXPECT_EQ(cell.checkImg()->visible(), enough) << label;
    }
};

using MakeCell = std::function<std::shared_ptr<OwnedNeededSymbol>(IDataQtyPtr)>;

// The cells' make functions take different arguments; wrapping each one to need only the quantity
// lets the tests loop over them.
const MakeCell kDialogCell = [](IDataQtyPtr cost) { return NewDataQtyLogSymbol::make(140, 180, std::move(cost)); };
// The last argument is the icon scale, which the placement test reads back.
const MakeCell kOrderLine = [](IDataQtyPtr cost) { return HorDataQtyLogSymbol::make(217, 40, std::move(cost), 0.8); };
const MakeCell kIngredient = [](IDataQtyPtr cost) { return RecipeCostSymbol::make(std::move(cost)); };

// Owned equal to the need is met; one short is red without the mark; a gain reads like a cost.
TEST_F(OwnedNeededTest, EveryOwnedNeededCellIsRedWithoutMarkExactlyWhileShort) {
    struct Case {
        const char* cell;
        MakeCell make;
        const char* key;
        int qty;
        const char* text;
        bool enough;
    };
    // The size of the quantity is the need and its sign does not matter to the text: 12 cattle
    // feed against -13 gives "12/13" and is short, against -12 it gives "12/12" and is enough. The
    // player holds none of "19_2" and "19_9", so those rows cover a count of zero.
    const Case cases[] = {
        {"dialog", kDialogCell, "70_1", -10, "10/10", true}, {"dialog", kDialogCell, "70_1", -11, "10/11", false},
        {"dialog", kDialogCell, "70_1", 4, "10/4", true},    {"dialog", kDialogCell, "19_9", -1, "0/1", false},
        {"order", kOrderLine, "19_3", -12, "12/12", true},   {"order", kOrderLine, "19_3", -13, "12/13", false},
        {"order", kOrderLine, "19_1", 2, "2/2", true},       {"order", kOrderLine, "19_2", -1, "0/1", false},
        {"recipe", kIngredient, "70_1", -10, "10/10", true}, {"recipe", kIngredient, "70_1", -11, "10/11", false},
        // Coins are counted like goods but shown as the amount alone, red while short.
        {"recipe", kIngredient, Param::COIN_KEY, -50, "50", true},
        {"recipe", kIngredient, Param::COIN_KEY, -51, "51", false},
        {"dialog", kDialogCell, Param::COIN_KEY, -51, "50/51", false},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.cell) + " " + c.key + " " + std::to_string(c.qty);
        // The cell lives until the end of this statement, which is long enough because expectShown
        // keeps nothing of it.
        expectShown(*c.make(qtyOf(c.key, c.qty)), c.text, c.enough, label);
    }
}

// A definition row standing for a quantity answers its own key (a recipe's is "23_1"): the count is
// the inventory of the record it stands for, the recipe's product.
TEST_F(OwnedNeededTest, CountIsOfTheRecordNotOfTheQuantitysOwnKey) {
    const IDataQtyPtr recipe = DataManager::current().getDataByKeyAs<Recipe>("23_1");
    // Stops the test before a null recipe is used. The two checks after it make sure that the keys
    // really differ; if they were equal, the count below could not tell which of them was looked
    // up.
    ASSERT_NE(recipe, nullptr);
    ASSERT_EQ(recipe->key(), "23_1");
    ASSERT_EQ(recipe->data()->key(), "19_3");
    for (const MakeCell& make : {kDialogCell, kOrderLine, kIngredient}) {
        // The 12 is the stock of "19_3" and the 1 is the need the recipe itself gives.
        expectShown(*make(recipe), "12/1", true, "cattle feed by its recipe");
    }
}

TEST_F(OwnedNeededTest, WithoutAPlayerNothingIsOwned) {
    // Without a player the count falls back to zero, so the 10 rice of the saved game must not
    // show up.
    frame.player = nullptr;
    for (const MakeCell& make : {kDialogCell, kOrderLine, kIngredient}) {
        expectShown(*make(qtyOf("70_1", -3)), "0/3", false, "signed out");
    }
}

// 10 rice in the silo, 6 set aside by chosen truck orders: an order of 5 finds 4 free.
TEST_F(OwnedNeededTest, FreeNeededLinesCountTheReservationsOtherCellsDoNot) {
    // A negative entry sets goods aside, and the order line adds it to the stock: 10 - 6 leaves 4,
    // one short of 5.
    me.keepItemLogger().addDataQty("70_1", -6);
    const auto cost = qtyOf("70_1", -5);

    auto line = HorDataQtyLogSymbol::make(217, 40, cost, 0.8);
    EXPECT_EQ(line->logQty(), 4);
    expectShown(*line, "4/5", false, "order line");
    // Both accessors must give the same picture, since expectShown looks at checkImg alone.
    EXPECT_EQ(line->enoughImg(), line->checkImg());

    expectShown(*NewDataQtyLogSymbol::make(140, 180, cost), "10/5", true, "dialog cell");
    expectShown(*RecipeCostSymbol::make(cost), "10/5", true, "ingredient");

    // The opposite amount brings the reservation back to zero, but the line shows the full 10 only
    // after showText.
    me.keepItemLogger().addDataQty("70_1", 6);
    line->showText();
    expectShown(*line, "10/5", true, "reservation given back");
}

TEST_F(OwnedNeededTest, CountsAreReadOnlyWhenToldAndRecipeRefreshReadsThemAgain) {
    auto ingredient = RecipeCostSymbol::make(qtyOf("19_1", -3));
    auto dialogCell = NewDataQtyLogSymbol::make(140, 180, qtyOf("19_1", -3));
    expectShown(*ingredient, "2/3", false, "before");

    // Stock goes from 2 to 4 while both cells still hold the 2 they read when they were made.
    me.gainItem("19_1", 2, false);
    expectShown(*ingredient, "2/3", false, "nothing listens to the inventory");

    ingredient->refresh();
    dialogCell->refresh();
    expectShown(*ingredient, "4/3", true, "the recipe cell's refresh counts again");
    expectShown(*dialogCell, "2/3", false, "the dialog cell's refresh does nothing");
    dialogCell->showText();
    expectShown(*dialogCell, "4/3", true, "showText counts again");
}

TEST_F(OwnedNeededTest, MetShowsTheNeedOnBothSidesWhateverIsHeld) {
    auto line = HorDataQtyLogSymbol::make(217, 40, qtyOf("19_3", -20), 0.8);
    expectShown(*line, "12/20", false, "short");
    // The stock is still 12 here: showMet only changes what is shown, so the next showText brings
    // the shortage back.
    line->showMet();
    expectShown(*line, "20/20", true, "met");
    line->showText();
    expectShown(*line, "12/20", false, "counted again");
}

// Where each cell puts its icon, its count and its mark.
TEST_F(OwnedNeededTest, EachCellPlacesIconTextAndMarkItsOwnWay) {
    // The trailing 24 is the font size. The icon and the mark are both placed at y 20, half of the
    // line's height of 40.
    auto line = HorDataQtyLogSymbol::make(217, 40, qtyOf("70_1", -3), 0.8, 24);
    EXPECT_DOUBLE_EQ(line->iconImg()->x(), 50);
    EXPECT_DOUBLE_EQ(line->iconImg()->y(), 20);
    EXPECT_DOUBLE_EQ(line->iconImg()->scale(), 0.8);
    EXPECT_DOUBLE_EQ(line->qtyTF()->x(), 95);
    EXPECT_DOUBLE_EQ(line->qtyTF()->y(), 0);
    EXPECT_DOUBLE_EQ(line->qtyTF()->boxWidth(), 217 - 80 - 5);
    EXPECT_DOUBLE_EQ(line->qtyTF()->boxHeight(), 40);
    EXPECT_EQ(line->qtyTF()->format().hAlign, platform::TextHAlign::Left);
    EXPECT_EQ(line->qtyTF()->format().vAlign, platform::TextVAlign::Center);
    EXPECT_EQ(line->qtyTF()->format().size, 24);
    EXPECT_DOUBLE_EQ(line->checkImg()->x(), 20);
    EXPECT_DOUBLE_EQ(line->checkImg()->y(), 20);

    auto ingredient = RecipeCostSymbol::make(qtyOf("70_1", -3), 0.6);
    // The icon is placed in the middle of a 90 by 90 area, and the count lies under it, from 90
    // down to 126.
    EXPECT_EQ(ingredient->pw(), RecipeCostSymbol::WIDTH);
    EXPECT_EQ(ingredient->ph(), RecipeCostSymbol::HEIGHT);
    EXPECT_DOUBLE_EQ(ingredient->iconImg()->x(), 45);
    EXPECT_DOUBLE_EQ(ingredient->iconImg()->y(), 45);
    EXPECT_DOUBLE_EQ(ingredient->iconImg()->scale(), 0.6);
    EXPECT_DOUBLE_EQ(ingredient->qtyTF()->x(), 0);
    EXPECT_DOUBLE_EQ(ingredient->qtyTF()->y(), 90);
    EXPECT_DOUBLE_EQ(ingredient->qtyTF()->boxWidth(), 90);
    EXPECT_DOUBLE_EQ(ingredient->qtyTF()->boxHeight(), 36);
    EXPECT_DOUBLE_EQ(ingredient->checkImg()->x(), 60);
    EXPECT_DOUBLE_EQ(ingredient->checkImg()->y(), 60);

    // The dialog cell's count grows with its text and keeps its bottom 10 above the cell's.
    auto dialogCell = NewDataQtyLogSymbol::make(140, 180, qtyOf("70_1", -3));
    // 10 + 99990 gives a much longer text than "10/3". The check below takes the bottom edge, 180
    // - 10 = 170, so it holds whatever height the text needs.
    me.gainItem("70_1", 99990, false);
    dialogCell->showText();
    EXPECT_EQ(dialogCell->qtyTF()->text(), "100000/3");
    EXPECT_NEAR(dialogCell->qtyTF()->y() + dialogCell->qtyTF()->boxHeight(), 170, 1e-9);
}

TEST_F(OwnedNeededTest, MarkIsTheHudCheckPictureOnceTheHudAtlasHasIt) {
    // Made before the atlas has the picture, yet the mark must already have a texture.
    auto standIn = NewDataQtyLogSymbol::make(140, 180, qtyOf("70_1", -3));
    ASSERT_NE(standIn->checkImg()->texture(), nullptr);

    // The uneven 36 by 30 tells width from height: the pivots 18 and 15 are the halves of each, so
    // the mark is centred on its position.
    auto picture = std::make_shared<platform::Image>(platform::Texture::fromColor(36, 30, 0xFF43A047u));
    AssetHelperManager::current().gnbTA().addImage("quest_check", *picture);
    auto cell = HorDataQtyLogSymbol::make(217, 40, qtyOf("70_1", -3));
    EXPECT_DOUBLE_EQ(cell->checkImg()->texture()->width(), 36);
    EXPECT_DOUBLE_EQ(cell->checkImg()->pivotX(), 18);
    EXPECT_DOUBLE_EQ(cell->checkImg()->pivotY(), 15);
}

}  // namespace
}  // namespace orvo::test
