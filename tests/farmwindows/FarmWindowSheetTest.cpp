/*
 * Draws the farm windows with generated art and judges them by their pixels as well as by their
 * state. A test opens a window, settles it and calls shoot(), which writes the picture and runs
 * the screen check; expectDrawn() and expectControl() then measure single parts on the same stage.
 * Presses go through the picture sheet, and the frames and the game clock are moved on by
 * settle(), so what a picture shows depends on the waits before it. Windows that do not follow
 * from one another are removed before the next one opens.
 */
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
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "tester/ObjectName.h"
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

// The colour of the bare background, which the bonus wheel test compares with to tell whether
// something was drawn at a spot.
constexpr std::uint32_t kFarmGreen = PictureSheet::kFarmGreen;

// Every window of these screens drawn headless with the generated art over a green farm, one
// picture each under the build's screenshots folder ("farmwindows-<screen>.png"), so they can be
// looked at. Each passes the screen check, and the parts that show it whole are drawn: each changes
// its own box when drawn with and without it, and shows its colour there.
class FarmWindowSheetTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so without a display no test
        // goes on to take pictures.
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
        // Has to follow the base SetUp, which points the asset folder at the test fixtures and
        // would overwrite a path set earlier.
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        GeneratedArt::loadMainAtlas();
        GeneratedArt::loadIconAtlas();
        GeneratedArt::loadSharedArmatures();
        GeneratedArt::registerFonts();
    }

    void TearDown() override {
        // The windows go while the run is still up; the base TearDown stops it.
        windows().removeAllWindows();
        FarmWindowTest::TearDown();
    }

    void press(const platform::DisplayObject& target) { sheet.press(target); }

    // Settles the screen, writes its picture and checks it as the game checks its pictures.
    void shoot(const std::string& screen) {
        // One more second on top of the caller's own settle(), so that movement begun by the last
        // press can end before the picture is taken. A test that shoots between two timed steps
        // has to count this second in.
        settle(1);
        sheet.shoot("farmwindows-" + screen);
        expectScreenPasses("farmwindows-" + screen + ".png", sheet.display.stage(),
                           ScreenLayers{frame.layer.get(), hud.body.get(), nullptr});
    }

    platform::Rectangle onStage(const platform::DisplayObject& object) { return sheet.onStage(object); }

    // Built anew for each measurement. It takes its snapshots through the lambda, so it sees the
    // stage as it is at the time of the call and not the picture that shoot() wrote.
    WithAndWithout pixels() {
        return WithAndWithout([this] { return sheet.display.snapshot(); }, sheet.display.stage());
    }
    // The object is drawn: drawn with and without it, it changes at least that share of its box.
    void expectDrawn(platform::DisplayObject& object, double share = kDrawnShare) {
        // Strictly more than the share has to change. The default suits filled controls; text
        // covers little of its box, so callers pass as little as 0.05 for it.
        EXPECT_GT(pixels().shareChanged(object), share) << ObjectName::of(object) << " is drawn";
    }
    // The one colour probe of a screen's state: the control that shows it is drawn and shows its
    // colour near its left end, clear of its centred label.
    void expectControl(platform::DisplayObject& control, std::uint32_t colour) {
        expectDrawn(control);
        EXPECT_EQ(pixels().colourIn(control, kProbeShare), colour) << std::hex << ObjectName::of(control);
    }

    static constexpr double kDrawnShare = 0.3;
    // How far across the control the colour is read: 0.12 lies near the left end, where 0.5 would
    // hit the middle and with it the label. The colour has to match exactly, so the spot must be
    // plain fill.
    static constexpr double kProbeShare = 0.12;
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
    shoot("silo");
    expectControl(*window->upgradeBtn(), 0xF39238);
    expectDrawn(*window->grid()->symbols().front(), 0.1);
    windows().removeAllWindows();

    window = windows().openInvenSelectWindow();
    settle();
    press(*window->tabButton("special"));
    press(*window->grid()->symbols().front());
    // The widest price count there is, to be seen on one line between its buttons (the screen check
    // finds a text that does not fit its box or breaks inside a word).
    const auto& selector = window->invenSelectPanel()->priceSelector();
    // Sets the count to 0 out of 2147483647, which gives the text "0/2147483647". A symbol is
    // pressed first, so that the panel is seen with goods chosen.
    selector->resetQty(0, 0, std::numeric_limits<std::int32_t>::max());
    shoot("silo-selling");
    platform::TextField& price = *selector->qtyTF();
    EXPECT_EQ(price.text(), "0/" + std::to_string(std::numeric_limits<std::int32_t>::max()));
    // Two lines of text need about twice the font size in height, so 1.5 times tells them apart:
    // at size 20 the limit is 30, and a second line would reach about 40.
    EXPECT_LT(price.inkBounds().height, 1.5 * price.format().size) << "one line";
    expectDrawn(price, 0.05);
    expectControl(*window->invenSelectPanel()->okBtn(), 0xE8772E);
}

TEST_F(FarmWindowSheetTest, GachaMachinesAndADraw) {
    // A list of one number repeats without end, so each random pick gets 0.5 and the prize is the
    // same in every run. It must exist before the start button is pressed, and it puts the random
    // source back when it goes out of scope.
    SeededDraws draws({0.5});
    windows().openGachaWindow();
    settle();
    const auto list = topWindowAs<GachaWindow>();
    ASSERT_TRUE(list);
    const auto* card = dynamic_cast<GachaMachineSymbol*>(list->grid()->symbols().front().get());
    ASSERT_TRUE(card->armature()) << "the generated art has the machines";
    shoot("gacha");
    expectDrawn(*card->armature()->display());
    expectControl(*card->startBtn(), 0xE8772E);
    press(*card->startBtn());
    settle(GachaWheelWindow::FIRST_DRAW_DELAY + GachaWheelWindow::REVEAL_DELAY);
    const auto wheel = topWindowAs<GachaWheelWindow>();
    ASSERT_TRUE(wheel && wheel->prizeSymbol());
    shoot("gacha-prize");
    expectDrawn(*wheel->prizeSymbol());
    expectControl(*wheel->againBtn(), 0xE8772E);
}

TEST_F(FarmWindowSheetTest, BonusWheelOfFourPrizes) {
    TextureAssetHelper board;
    GeneratedArt::load(board, "char_wheel.png");
    const auto wheel = std::make_shared<BonusWheel>(
        board, DataQtyList{DataQty::make("42_1", 1), DataQty::make("18_2", 500), DataQty::make("18_3", 5),
                           DataQty::make("70_1", 20)});
    // The middle of the 1280 x 720 stage. The wheel is no window, so it goes straight onto the
    // root.
    wheel->setPosition(640, 360);
    frame.root->addChild(wheel);
    shoot("bonus-wheel");
    const auto shot = sheet.display.snapshot();
    // The probed square spans x 390 to 410 and y 350 to 370, on the wheel's horizontal middle
    // line. One pixel that is not green is enough, which means something is drawn at least 230 px
    // left of the centre at 640.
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
    shoot("pet");
    expectControl(*window->yesBtn(), 0x5DBB63);
    expectDrawn(*window->noBtn());
}

TEST_F(FarmWindowSheetTest, GinsengBeforeAndAfterThePull) {
    auto field = std::make_shared<GinsengFieldView>(definition<Block>("32_1"));
    field->setGinsengLog(me.ginsengLogger().findAs<GinsengLog>("m_30"));
    windows().openGinsengWindow(field);
    settle();
    const auto window = topWindowAs<GinsengWindow>();
    ASSERT_TRUE(window && window->armature()) << "the generated art has the roots";
    shoot("ginseng");
    expectDrawn(*window->armature()->display(), 0.05);
    expectControl(*window->pullBtn(), 0xE8772E);
    press(*window->pullBtn());
    // Ends 0.2 s after the root has come to the front. shoot() adds 1 s, so about 1.2 s of the 2 s
    // before the window closes are used up; longer waits here would leave no pulled root to
    // measure.
    settle(GinsengWindow::PULL_SECONDS + GinsengWindow::SHOW_PULLED_DELAY + 0.2);
    shoot("ginseng-pulled");
    const auto root = onStage(*window->armature()->display());
    // y grows downwards, so the root's lower edge has to lie below 400 on the 720 px high stage.
    EXPECT_GT(root.y + root.height, 400) << "the pulled root stands in front of the earth";
    expectDrawn(*window->armature()->display(), 0.2);
    // The root sways as it is shown: its middle is some light beige, never the dark earth.
    const std::uint32_t middle = pixels().colourIn(*window->armature()->display(), 0.5);
    // Splits the colour into red, green and blue and wants them above 208, above 176 and below
    // 208. 0xE0C8A0, which is 224, 200 and 160, would pass; white fails on blue and dark earth on
    // red.
    EXPECT_TRUE((middle >> 16 & 0xFF) > 0xD0 && (middle >> 8 & 0xFF) > 0xB0 && (middle & 0xFF) < 0xD0)
        << std::hex << middle << " is no root";
}

TEST_F(FarmWindowSheetTest, AnimalNameAndALongOne) {
    auto chicken = std::make_shared<AnimalView>(definition<Block>("68_2"));
    chicken->setAnimalLog(me.animalLogger().findAs<AnimalLog>("m_12"));
    windows().openAnimalWindow(chicken);
    settle();
    shoot("animal");
    const auto named = topWindowAs<AnimalWindow>();
    ASSERT_TRUE(named);
    EXPECT_EQ(named->nameTF()->text(), "꼬꼬");
    expectDrawn(*named->nameTF(), 0.05);
    expectControl(*named->changeNameBtn(), 0xE8772E);
    windows().removeAllWindows();
    // Set on the record while no window is open, so the next window is built with the long name
    // from the start. It is well within the hundred characters that a typed name may have.
    chicken->animalLog()->setName("우리 농장에서 제일 부지런하고 알을 잘 낳는 노란 닭 꼬꼬 (이름이 아주 길어요)");
    windows().openAnimalWindow(chicken);
    settle();
    const auto window = topWindowAs<AnimalWindow>();
    shoot("animal-long-name");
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
    shoot("monument");
    // The plot's first offered monument stands for the whole list here: its card has to be drawn
    // and show its own fill colour.
    expectControl(*window->gridContainer()->symbols().front(), 0xF2E5CD);
}

TEST_F(FarmWindowSheetTest, SalesmanOffer) {
    windows().openSalesmanWindow();
    settle();
    const auto window = topWindowAs<SalesmanWindow>();
    ASSERT_TRUE(window);
    shoot("salesman");
    // These checks name no goods or price, so they hold whatever the salesman offers. The second
    // button has to be drawn but gets no colour probe, as one probe is enough to tell the screen's
    // state.
    expectControl(*window->yesBtn(), 0xE8772E);
    expectDrawn(*window->noBtn());
}

}  // namespace
}  // namespace orvo::test
