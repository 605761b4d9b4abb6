/*
 * Checks the grid cells the screens are built from: the sizes and defaults their make functions
 * give, and what they draw. Several kinds build their children only on reaching the stage, so
 * those tests compare a cell before and after it is added to frame.root, and some add it twice to
 * show that nothing is built again. The recipe slot tests also need the stored saved game and a
 * loaded atlas, which their own fixture prepares on top of SymbolTestBase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SymbolTestBase.h"
#include "data/block/House.h"
#include "data/meta/Recipe.h"
#include "log/Friend.h"
#include "log/object/FactoryLog.h"
#include "platform/display/Canvas.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/FontEmbed.h"
#include "ui/symbol/BlockSymbol.h"
#include "ui/symbol/DataNameSymbol.h"
#include "ui/symbol/DataQtySymbol.h"
#include "ui/symbol/DataSymbol.h"
#include "ui/symbol/FriendSymbol.h"
#include "ui/symbol/HorDataQtyLogSymbol.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/LevelUpGainSymbol.h"
#include "ui/symbol/LevelUpNewSymbol.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"
#include "ui/symbol/NewGainSymbol.h"
#include "ui/symbol/RecipeCostSymbol.h"
#include "ui/symbol/RecipeLogSymbol.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

using CellKindTest = SymbolTestBase;

// What each kind's make gives when the caller leaves the defaults: the design size, icon scale and
// quantity font size the screens lay their grids out by, and the record as the referer.
TEST_F(CellKindTest, EveryKindIsMadeWithItsSizesAndDefaults) {
    const auto milk = qtyOf("19_1", -7);
    const auto house = DataManager::current().getDataByKeyAs<Block>("13_1");
    // Left empty on purpose: the kinds that take an atlas must be constructible before its
    // textures are loaded.
    TextureAssetHelper atlas;
    struct Case {
        const char* kind;
        std::shared_ptr<GridSymbol> cell;
        std::int32_t pw, ph;
        double iconScale;
        // This and iconScale are compared only for cells that pass the casts in the loop below; in
        // other rows they are not read.
        int fontSize;  // 0: no quantity text
    };
    // Rows that pass WIDTH or HEIGHT still state the expected numbers, so changing a constant
    // fails here and points to the grids laid out by it.
    const Case cases[] = {
        {"DataSymbol", DataSymbol::make(90, 80, milk->data()), 90, 80, 1, 0},
        {"DataQtySymbol", DataQtySymbol::make(DataQtySymbol::WIDTH, DataQtySymbol::HEIGHT, milk), 140, 160, 1, 30},
        {"NewGainSymbol", NewGainSymbol::make(NewGainSymbol::WIDTH, NewGainSymbol::HEIGHT, milk, 0.9), 140, 140, 0.9, 30},
        {"NewDataQtyLogSymbol", NewDataQtyLogSymbol::make(140, 180, milk, 1, 26), 140, 180, 1, 26},
        {"LevelUpGainSymbol", LevelUpGainSymbol::make(milk), 180, 60, 0.5, 30},
        {"HorDataQtySymbol", HorDataQtySymbol::make(HorDataQtySymbol::WIDTH, HorDataQtySymbol::HEIGHT, milk), 200, 80, 1, 30},
        {"HorDataQtyLogSymbol", HorDataQtyLogSymbol::make(200, HorDataQtyLogSymbol::HEIGHT, milk), 200, 50, 1, 30},
        {"RecipeCostSymbol", RecipeCostSymbol::make(milk), 90, 120, 1, 30},
        {"DataNameSymbol", DataNameSymbol::make(milk->data()), 120, 160, 1, 0},
        {"LevelUpNewSymbol", LevelUpNewSymbol::make(atlas, milk->data()), 150, 150, 0.8, 0},
        {"BlockSymbol", BlockSymbol::make(house), 100, 100, 0, 0},
        {"RecipeLogSymbol", RecipeLogSymbol::make(146, 146, nullptr), 146, 146, 1, 0},
        {"TruckGuestLogSymbol", TruckGuestLogSymbol::make(atlas, atlas, nullptr), 217, 297, 0, 0},
        {"FriendSymbol", FriendSymbol::make(200, 400, nullptr), 200, 400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.cell->pw(), c.pw);
        EXPECT_EQ(c.cell->ph(), c.ph);
        // The casts follow the class hierarchy, so a quantity cell that is also a data cell goes
        // through both blocks.
        if (auto* dataCell = dynamic_cast<DataSymbol*>(c.cell.get())) {
            EXPECT_DOUBLE_EQ(dataCell->iconScale(), c.iconScale);
            EXPECT_DOUBLE_EQ(dataCell->iconImg()->scale(), c.iconScale);
            EXPECT_EQ(dataCell->data(), milk->data());
            // An icon counts as 100 wide before scaling, whatever its texture measures: 0.9 gives
            // 90 and 0.5 gives 50.
            EXPECT_EQ(dataCell->iconWidth(), static_cast<int>(100 * c.iconScale));
        }
        if (auto* qtyCell = dynamic_cast<DataQtySymbol*>(c.cell.get())) {
            EXPECT_EQ(qtyCell->fontSize(), c.fontSize);
            EXPECT_EQ(qtyCell->qtyTF()->format().size, c.fontSize);
            EXPECT_EQ(qtyCell->dataQty(), milk) << "the cell keeps the caller's quantity";
        }
    }
    // Name sizes come from the interface settings and not from a make argument, so they are
    // checked apart from the table.
    EXPECT_EQ(DataNameSymbol::make(milk->data())->nameTF()->format().size, UIConfig::SMALL_KOR_SIZE());
    EXPECT_EQ(LevelUpNewSymbol::make(atlas, milk->data())->nameTF()->format().size, UIConfig::SMALL_KOR_SIZE());
    // A cell may be made without a record; it then reports null.
    EXPECT_EQ(DataSymbol::make(90, 80, nullptr)->data(), nullptr);
}

TEST_F(CellKindTest, IconTextCellLaysOutOnceOnStageUnderOrBesideItsIcon) {
    struct Case {
        bool horizontal;
        double iconX, iconY;
        // Under the icon, the text starts at 50 + 10 = 60 and takes the full width of 200. Beside
        // it, the text starts at x = 60, keeps 200 - 60 = 140, and is centred vertically: (120 -
        // 26) / 2 = 47.
        double textX, textY, textWidth;
        platform::TextHAlign align;
    };
    // 200 x 120 at icon scale 0.5 (s = 50) and text size 20.
    const Case cases[] = {
        {false, 100, 25, 0, 60, 200, platform::TextHAlign::Center},
        {true, 25, 60, 60, 47, 140, platform::TextHAlign::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
        // The texture is 80 x 60 on purpose: at scale 0.5 it draws 40 x 30, yet the layout still
        // reserves 50. Its pivot must be the texture's own centre, 40, 30.
        auto image = std::make_shared<platform::Image>(platform::Texture::fromColor(80, 60, 0xFF3366CCu));
        auto cell = std::make_shared<IconTextSymbol>(200, 120, image, 0.5, c.horizontal, 20u);
        EXPECT_EQ(cell->text(), "");
        EXPECT_EQ(cell->fontName(), FontEmbed::ENG_PLAIN);
        EXPECT_EQ(cell->fontColor(), 0x111111u);
        // Set before the field exists, so the cell has to keep the text and hand it over when it
        // is laid out.
        cell->setText("x 12");
        EXPECT_EQ(cell->tf(), nullptr) << "laid out on the stage, not before";

        frame.root->addChild(cell);
        // Leaving and coming back brings a second arrival on the stage, which must find the
        // children in place and add none.
        frame.root->removeChild(cell);
        frame.root->addChild(cell);

        ASSERT_NE(cell->tf(), nullptr);
        EXPECT_EQ(cell->numChildren(), 2) << "one image and one text however often it arrives";
        EXPECT_DOUBLE_EQ(image->pivotX(), 40);
        EXPECT_DOUBLE_EQ(image->pivotY(), 30);
        EXPECT_DOUBLE_EQ(image->scale(), 0.5);
        EXPECT_DOUBLE_EQ(image->x(), c.iconX);
        EXPECT_DOUBLE_EQ(image->y(), c.iconY);
        EXPECT_DOUBLE_EQ(cell->tf()->x(), c.textX);
        EXPECT_DOUBLE_EQ(cell->tf()->y(), c.textY);
        EXPECT_DOUBLE_EQ(cell->tf()->boxWidth(), c.textWidth);
        EXPECT_DOUBLE_EQ(cell->tf()->boxHeight(), 26);
        EXPECT_EQ(cell->tf()->format().hAlign, c.align);
        EXPECT_EQ(cell->tf()->format().color, 0x111111u);
        EXPECT_EQ(cell->tf()->text(), "x 12");
        cell->setText("x 13");
        EXPECT_EQ(cell->tf()->text(), "x 13") << "a new text reaches the field once it exists";
    }
}

TEST_F(CellKindTest, IconTextCellKeepsAKoreanFaceAndFallsBackOnlyForAnUnloadedDigitFont) {
    auto image = std::make_shared<platform::Image>(platform::Texture::fromColor(10, 10, 0xFF000000u));
    auto korean = std::make_shared<IconTextSymbol>(100, 100, image, 1, false, 20u, FontEmbed::KOR_HEAD, 0x333333);
    // Both the null image and the default font are under test here: the text must still be built,
    // in the fallback face.
    auto digits = std::make_shared<IconTextSymbol>(100, 100, nullptr, 1, false, 20u);
    frame.root->addChild(korean);
    frame.root->addChild(digits);
    // The Korean face is kept as asked for, although no font was loaded for it either; the
    // fallback is for the digit font alone.
    EXPECT_EQ(korean->tf()->format().font, FontEmbed::KOR_HEAD);
    EXPECT_EQ(korean->tf()->format().color, 0x333333u);
    EXPECT_EQ(digits->tf()->format().font, SymbolHelper::kFallbackFace) << "no bitmap font loaded in tests";
    EXPECT_EQ(digits->numChildren(), 1) << "a cell without an image still has its text";
}

TEST_F(CellKindTest, BlockCellNamesItsBlockOnAWhiteBackWhenOnStage) {
    const auto house = DataManager::current().getDataByKeyAs<Block>("13_1");
    auto cell = BlockSymbol::make(house);
    EXPECT_EQ(cell->block(), house);
    EXPECT_EQ(cell->backShape(), nullptr);
    frame.root->addChild(cell);
    frame.root->removeChild(cell);
    frame.root->addChild(cell);

    ASSERT_NE(cell->backShape(), nullptr);
    EXPECT_EQ(cell->numChildren(), 2);
    // Index 0 puts the back behind the name. A back added on top would cover it.
    EXPECT_EQ(cell->getChildIndex(cell->backShape().get()), 0);
    EXPECT_DOUBLE_EQ(cell->backShape()->width(), 100);
    EXPECT_EQ(cell->nameTF()->text(), "우리 집");
    EXPECT_EQ(cell->nameTF()->format().font, FontEmbed::KOR_HEAD);
    EXPECT_EQ(cell->nameTF()->format().size, UIConfig::SMALL_NUM_SIZE());
    EXPECT_EQ(cell->nameTF()->format().color, 0x000000u);
    EXPECT_DOUBLE_EQ(cell->nameTF()->y(), 80);
    EXPECT_DOUBLE_EQ(cell->nameTF()->boxWidth(), 100);
    EXPECT_FALSE(cell->nameTF()->touchable());

    // A long name wraps downwards; its first line stays where it was.
    auto longName = BlockSymbol::make(DataManager::current().getDataByKeyAs<Block>("13_2"));
    frame.root->addChild(longName);
    EXPECT_DOUBLE_EQ(longName->nameTF()->y(), 80);
    // Extra lines enlarge the box downwards while y stays at 80, so a long name reaches further
    // below the cell than a short one.
    EXPECT_GT(longName->nameTF()->boxHeight(), cell->nameTF()->boxHeight());
}

class RecipeSlotTest : public SymbolTestBase {
protected:
    // The order matters: the base loads the definitions and installs the frame before the saved
    // game is restored, and the jobs are then taken from that game's factory queue. A fatal
    // failure here keeps the test body from running, so the tests can use both jobs without
    // checking them.
    void SetUp() override {
        SymbolTestBase::SetUp();
        restoreSavedGame();
        loadAtlas(AssetHelperManager::current().mainAsset(), "main.png");
        const auto queue = me.factoryLogger().findAs<FactoryLog>("16_100");
        ASSERT_NE(queue, nullptr);
        ASSERT_GE(queue->recipeLogs().size(), 2u);
        feedJob = queue->recipeLogs()[0];
        plainJob = queue->recipeLogs()[1];
    }

    RecipeLogPtr feedJob;  // cattle feed, whose product has an icon
    RecipeLogPtr plainJob;  // a test good, which has no icon
};

TEST_F(RecipeSlotTest, RunningSlotAndWaitingSlotsWearTheirOwnBacks) {
    // Only the icon scale differs between the two slots, so it is what selects the back. The
    // widths 14 and 12 tell the two textures apart and show that the back is not stretched to the
    // slot's 146.
    const struct {
        double iconScale;
        const char* back;
        double backWidth;
    } cases[] = {{1, RecipeLogSymbol::kCurrentBackName, 14}, {0.6666, RecipeLogSymbol::kQueuedBackName, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        auto slot = RecipeLogSymbol::make(146, 146, feedJob, c.iconScale);
        EXPECT_EQ(slot->backImg(), nullptr) << "the back comes with the stage";
        frame.root->addChild(slot);
        ASSERT_NE(slot->backImg(), nullptr);
        EXPECT_DOUBLE_EQ(slot->backImg()->width(), c.backWidth);
        EXPECT_EQ(slot->getChildIndex(slot->backImg().get()), 0);
        ASSERT_NE(slot->iconImg(), nullptr);
        EXPECT_DOUBLE_EQ(slot->iconImg()->scale(), c.iconScale);
        // The icon is centred in the slot: 146 / 2 = 73.
        EXPECT_DOUBLE_EQ(slot->iconImg()->x(), 73);
        EXPECT_DOUBLE_EQ(slot->iconImg()->y(), 73);
    }
}

TEST_F(RecipeSlotTest, ResetTakesAnotherJobClearsOnNoneAndIgnoresTheSameJob) {
    auto slot = RecipeLogSymbol::make(116, 117, nullptr, 0.6666);
    frame.root->addChild(slot);
    EXPECT_EQ(slot->recipeLog(), nullptr);
    EXPECT_EQ(slot->iconImg(), nullptr) << "an empty slot shows its back alone";
    // The one child is the back, which an empty slot gets on arrival like a filled one.
    EXPECT_EQ(slot->numChildren(), 1);

    slot->reset(feedJob);
    EXPECT_EQ(slot->recipeLog(), feedJob);
    // Holding the icon here keeps it alive after the slot drops it, so that its identity and its
    // parent can be checked further down.
    const auto firstIcon = slot->iconImg();
    ASSERT_NE(firstIcon, nullptr);
    EXPECT_DOUBLE_EQ(firstIcon->x(), 58);
    // Half of 117, not rounded to a whole pixel.
    EXPECT_DOUBLE_EQ(firstIcon->y(), 58.5);

    slot->reset(feedJob);
    EXPECT_EQ(slot->iconImg(), firstIcon) << "the same job changes nothing";

    slot->reset(plainJob);
    // The job is taken over even though it has no icon, so a missing icon does not mean an empty
    // slot.
    EXPECT_EQ(slot->recipeLog(), plainJob);
    EXPECT_EQ(slot->iconImg(), nullptr) << "a recipe without an icon shows none";
    // The old icon must leave the display list too; clearing only the slot's pointer would leave
    // it drawn.
    EXPECT_EQ(firstIcon->parent(), nullptr);

    slot->reset(feedJob);
    slot->reset(nullptr);
    EXPECT_EQ(slot->recipeLog(), nullptr);
    // The referer has to go with the job, or code that reads the record from the cell would still
    // find the old one.
    EXPECT_FALSE(slot->referer().has_value());
    EXPECT_EQ(slot->iconImg(), nullptr);
    EXPECT_EQ(slot->numChildren(), 1);
}

TEST_F(RecipeSlotTest, SlotFilledOffStageShowsItsIconAboveTheBackOnArrival) {
    auto slot = RecipeLogSymbol::make(146, 146, nullptr);
    // Here the icon is made before the back. The back must therefore go in at index 0 on arrival,
    // because appending it would hide the icon.
    slot->reset(feedJob);
    frame.root->addChild(slot);
    frame.root->removeChild(slot);
    frame.root->addChild(slot);
    ASSERT_NE(slot->iconImg(), nullptr);
    EXPECT_EQ(slot->numChildren(), 2) << "one back, one icon";
    EXPECT_EQ(slot->getChildIndex(slot->iconImg().get()), 1);
}

TEST_F(RecipeSlotTest, SlotWithoutItsBackInTheAtlasStillShowsTheJob) {
    // Drops the atlas that SetUp loaded. This has to happen before addChild, since the back is
    // looked up when the slot reaches the stage.
    AssetHelperManager::resetForTests();
    auto slot = RecipeLogSymbol::make(146, 146, feedJob);
    frame.root->addChild(slot);
    EXPECT_EQ(slot->backImg(), nullptr);
    // A missing back must not stop the rest of the setup; the icon does not depend on that atlas.
    EXPECT_NE(slot->iconImg(), nullptr);
}

TEST_F(CellKindTest, FriendCellCarriesItsRecordAndDrawsNothing) {
    const auto record = Friend::create({{"objectId", "f1"}, {"friendID", "-Kxyz"}});
    EXPECT_EQ(record->objectId(), "f1");
    EXPECT_EQ(record->friendID(), "-Kxyz");
    // The output holds just these two fields, so a field added to the record's JSON fails here.
    EXPECT_EQ(record->toJSON(), (nlohmann::json{{"objectId", "f1"}, {"friendID", "-Kxyz"}}));
    // Values of the wrong type do not throw: a null friendID is read as an empty string, and the
    // number given for objectId does not stop the record from being made.
    EXPECT_EQ(Friend::create({{"objectId", 5}, {"friendID", nullptr}})->friendID(), "");

    auto cell = FriendSymbol::make(200, 400, record);
    frame.root->addChild(cell);
    EXPECT_EQ(cell->friendRecord(), record);
    // Checked on the stage, because other kinds build their children only there.
    EXPECT_EQ(cell->numChildren(), 0);
}

}  // namespace
}  // namespace orvo::test
