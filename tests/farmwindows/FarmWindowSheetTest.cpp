#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "FarmWindowTest.h"
#include "data/meta/MapPreset.h"
#include "log/object/AnimalLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "platform/media/BitmapData.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/PictureSheet.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/gacha/BonusWheel.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/gacha/GachaWheelWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/pet/PetSelectWindow.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/symbol/DataNameSymbol.h"
#include "ui/window/AnimalWindow.h"
#include "ui/window/GinsengWindow.h"
#include "ui/window/InvenWindow.h"
#include "ui/window/MonumentWindow.h"
#include "ui/window/SalesmanWindow.h"

namespace orvo::test {
namespace {

constexpr std::uint32_t kFarmGreen = PictureSheet::kFarmGreen;

// Every window of these screens drawn headless with the generated art over a green farm, one
// picture each under the build's screenshots folder ("farmwindows-<screen>.png"), so they can be
// looked at; the pixels that show a screen is whole are probed.
class FarmWindowSheetTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        GeneratedArt::loadMainAtlas();
        GeneratedArt::loadIconAtlas();
        GeneratedArt::loadSharedArmatures();
        GeneratedArt::registerFonts();
    }

    void TearDown() override {
        windows().removeAllWindows();
        FarmWindowTest::TearDown();
    }

    void press(const platform::DisplayObject& target) { sheet.press(target); }

    // Settles the screen and writes its picture; gives it back for probing.
    platform::BitmapData shoot(const std::string& screen) {
        settle(1);
        return sheet.shoot("farmwindows-" + screen);
    }

    platform::Rectangle onStage(const platform::DisplayObject& object) { return sheet.onStage(object); }
    // Whether something is drawn there: a pixel that is not the farm's green.
    bool drawnAt(const platform::BitmapData& shot, const platform::DisplayObject& object) {
        return PictureSheet::anyPixel(shot, onStage(object), [](std::uint32_t rgb) { return rgb != kFarmGreen; });
    }

    GeneratedArt art;
    PictureSheet sheet{"farm windows"};
};

TEST_F(FarmWindowSheetTest, SiloInBothModes) {
    auto silo = std::make_shared<BlockView>(definition<Block>("13_13"));
    silo->setHasBlock(definition<MapPreset>(MapPreset::SILO_KEY));
    windows().openInvenWindow(silo);
    settle();
    auto window = topWindowAs<InvenWindow>();
    ASSERT_TRUE(window);
    auto shot = shoot("silo");
    EXPECT_TRUE(drawnAt(shot, *window->upgradeBtn()));
    EXPECT_TRUE(drawnAt(shot, *window->grid()->symbols().front()));
    windows().removeAllWindows();

    window = windows().openInvenSelectWindow();
    settle();
    press(*window->tabButton("special"));
    press(*window->grid()->symbols().front());
    // The widest price count there is, to be seen on one line between its buttons.
    window->invenSelectPanel()->priceSelector()->resetQty(0, 0, std::numeric_limits<std::int32_t>::max());
    shot = shoot("silo-selling");
    EXPECT_TRUE(drawnAt(shot, *window->invenSelectPanel()->okBtn()));
}

TEST_F(FarmWindowSheetTest, GachaMachinesAndADraw) {
    SeededDraws draws({0.5});
    windows().openGachaWindow();
    settle();
    const auto list = topWindowAs<GachaWindow>();
    ASSERT_TRUE(list);
    const auto* card = dynamic_cast<GachaMachineSymbol*>(list->grid()->symbols().front().get());
    ASSERT_TRUE(card->armature()) << "the generated art has the machines";
    shoot("gacha");
    press(*card->startBtn());
    settle(GachaWheelWindow::FIRST_DRAW_DELAY + GachaWheelWindow::REVEAL_DELAY);
    const auto wheel = topWindowAs<GachaWheelWindow>();
    ASSERT_TRUE(wheel && wheel->prizeSymbol());
    const auto shot = shoot("gacha-prize");
    EXPECT_TRUE(drawnAt(shot, *wheel->prizeSymbol()));
    EXPECT_TRUE(drawnAt(shot, *wheel->againBtn()));
}

TEST_F(FarmWindowSheetTest, BonusWheelOfFourPrizes) {
    TextureAssetHelper board;
    GeneratedArt::load(board, "char_wheel.png");
    const auto wheel = std::make_shared<BonusWheel>(
        board, DataQtyList{DataQty::make("42_1", 1), DataQty::make("18_2", 500), DataQty::make("18_3", 5),
                           DataQty::make("70_1", 20)});
    wheel->setPosition(640, 360);
    frame.root->addChild(wheel);
    const auto shot = shoot("bonus-wheel");
    EXPECT_TRUE(PictureSheet::anyPixel(shot, {640 - 250, 350, 20, 20}, [](std::uint32_t rgb) { return rgb != kFarmGreen; }))
        << "the board reaches out past the left prize";
}

TEST_F(FarmWindowSheetTest, PetQuestion) {
    auto house = std::make_shared<PetHouseView>(definition<Block>("29_1"));
    house->setHasBlock(std::make_shared<MapLog>("m_40", "29_1", 5, 5));
    auto pet = std::make_shared<PetView>(definition<Block>("15_11"));
    windows().openPetSelectWindow(house, pet);
    settle();
    const auto window = topWindowAs<PetSelectWindow>();
    ASSERT_TRUE(window);
    const auto shot = shoot("pet");
    EXPECT_TRUE(drawnAt(shot, *window->yesBtn()));
    EXPECT_TRUE(drawnAt(shot, *window->noBtn()));
}

TEST_F(FarmWindowSheetTest, GinsengBeforeAndAfterThePull) {
    auto field = std::make_shared<GinsengFieldView>(definition<Block>("32_1"));
    field->setGinsengLog(me.ginsengLogger().findAs<GinsengLog>("m_30"));
    windows().openGinsengWindow(field);
    settle();
    const auto window = topWindowAs<GinsengWindow>();
    ASSERT_TRUE(window && window->armature()) << "the generated art has the roots";
    shoot("ginseng");
    press(*window->pullBtn());
    settle(GinsengWindow::PULL_SECONDS + GinsengWindow::SHOW_PULLED_DELAY + 0.2);
    const auto shot = shoot("ginseng-pulled");
    const auto root = onStage(*window->armature()->display());
    EXPECT_GT(root.y + root.height, 400) << "the pulled root stands in front of the earth";
    EXPECT_TRUE(drawnAt(shot, *window->armature()->display()));
}

TEST_F(FarmWindowSheetTest, AnimalNameAndALongOne) {
    auto chicken = std::make_shared<AnimalView>(definition<Block>("68_2"));
    chicken->setAnimalLog(me.animalLogger().findAs<AnimalLog>("m_12"));
    windows().openAnimalWindow(chicken);
    settle();
    shoot("animal");
    windows().removeAllWindows();
    chicken->animalLog()->setName("우리 농장에서 제일 부지런하고 알을 잘 낳는 노란 닭 꼬꼬 (이름이 아주 길어요)");
    windows().openAnimalWindow(chicken);
    settle();
    const auto window = topWindowAs<AnimalWindow>();
    const auto shot = shoot("animal-long-name");
    const auto name = onStage(*window->nameTF());
    const auto change = onStage(*window->changeNameBtn());
    EXPECT_LE(name.y + name.height, change.y) << "the name stays above the button";
}

TEST_F(FarmWindowSheetTest, MonumentsForAPlot) {
    auto plot = std::make_shared<BlockView>(definition<Block>("37_1"));
    plot->setHasBlock(definition<MapPreset>("16_900"));
    windows().openMonumentWindow(plot);
    settle();
    const auto window = topWindowAs<MonumentWindow>();
    ASSERT_TRUE(window);
    const auto shot = shoot("monument");
    EXPECT_TRUE(drawnAt(shot, *window->gridContainer()->symbols().front()));
}

TEST_F(FarmWindowSheetTest, SalesmanOffer) {
    windows().openSalesmanWindow();
    settle();
    const auto window = topWindowAs<SalesmanWindow>();
    ASSERT_TRUE(window);
    const auto shot = shoot("salesman");
    EXPECT_TRUE(drawnAt(shot, *window->yesBtn()));
    EXPECT_TRUE(drawnAt(shot, *window->noBtn()));
}

}  // namespace
}  // namespace orvo::test
