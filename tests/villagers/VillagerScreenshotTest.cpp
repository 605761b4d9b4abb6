/*
 * Opens each villager and co-op window over a drawn stage, saves a picture of it and checks that
 * the window and one chosen control really appear. Every screen has its own opening method, which
 * brings the farm into the state that window needs and then hands the control and its colour to a
 * shared check. The one test walks a table of these methods, resetting the player before each and
 * closing all windows after it.
 */
#include <filesystem>
#include <string>

#include "VillagerTest.h"
#include "data/block/Coop.h"
#include "map/blockView/CoopView.h"
#include "map/manager/BlockManager.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/coop/CoopGainSymbol.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopRewardWindow.h"
#include "ui/coop/CoopWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/npc/NpcSelectWindow.h"
#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"

namespace orvo::test {
namespace {

// One picture of each villager and co-op screen over the stored farm with the generated art, written
// beside the build as "villagers-<screen>.png"; each screen passes the screen check, and its window and
// the control that shows it whole are drawn (with and without them), the control in its colour.
class VillagerScreenshotTest : public VillagerTest {
public:
    void SetUp() override {
        // The pictures need a drawing context before the first texture loads.
        display = std::make_unique<platform::DisplayWindow>(
            platform::DisplayOptions{platform::DisplayMode::Headless, "villagers", 64, 64, 0, 0, 0x000000});
        VillagerTest::SetUp();
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadScreenArt();
    }
    // The reverse of SetUp: the art goes first, then the game, and last the drawing context that
    // both relied on.
    void TearDown() override {
        art.reset();
        VillagerTest::TearDown();
        display.reset();
    }

    // The screen over a grass-green ground.
    platform::BitmapData draw() const {
        // The picture has its own size, so the 64 by 64 headless window does not limit what is
        // drawn.
        platform::RenderTexture picture(1280, 720);
        picture.clear(kGround);
        picture.draw(*frame.stage);
        return picture.readPixels();
    }

    // Writes the screen beside the build and checks it as the game checks its pictures; the control
    // that shows the screen is whole changes its own box, drawn with and without it, and shows its
    // colour near its left end, clear of its label.
    void shoot(const std::string& name, platform::DisplayObject& control, std::uint32_t colour) {
        const std::string picture = "villagers-" + name + ".png";
        // Saved before any check, so a failing screen still leaves its picture to look at.
        draw().savePng((std::filesystem::path(FARM_BINARY_DIR) / picture).string());
        expectScreenPasses(picture, *frame.stage, ScreenLayers{frame.layer.get(), hud.body.get(), nullptr});
        const WithAndWithout sheet([this] { return draw(); }, *frame.stage);
        // The last open window is the one just opened, which is why the test closes the earlier
        // ones between screens.
        const auto window = openWindows().back();
        EXPECT_GT(sheet.shareChanged(*window), 0.1) << "the window draws its own parts over the backdrop";
        EXPECT_GT(sheet.shareChanged(control), 0.3) << "the control is drawn";
        // A box 200 wide starting at x = 100 is probed at 100 + 200 x 0.12 = 124, halfway down.
        // The comparison is exact, so the control needs a flat colour at that point.
        const platform::Rectangle box = sheet.boxOf(control);
        EXPECT_EQ(draw().getPixel(int(box.x + box.width * kProbeShare), int(box.y + box.height / 2)), colour)
            << std::hex << colour;
    }

    std::shared_ptr<CoopView> coopView(const std::string& key) {
        auto view = std::dynamic_pointer_cast<CoopView>(
            BlockManager::current().makeByBlock(definition<Coop>(key)));
        // The view is null when the block makes another kind of view.
        if (!view) return nullptr;
        view->setCoopLog(coopLog(key));
        view->setPosition(640, 300);
        // Index 0 puts the building beneath everything else in the root, so it cannot cover a
        // window.
        frame.root->addChildAt(view, 0);
        return view;
    }

    void shootOrder() {
        windows().openNpcWindow(npcLog("8_1"));
        settle(1);
        const auto window = topWindowAs<NpcWindow>();
        ASSERT_TRUE(window);
        shoot("order", *window->sendBtn(), 0xE8772E);
    }
    void shootWheel() {
        // "8_4" is owed a spin in the stored farm; without one the order window would show no
        // wheel button to tap.
        windows().openNpcWindow(npcLog("8_4"));
        settle(1);
        tap(*topWindowAs<NpcWindow>()->wheelBtn());
        settle(1);
        const auto window = topWindowAs<NpcWheelWindow>();
        ASSERT_TRUE(window);
        shoot("wheel", *window->spinBtn(), 0xD9473C);
    }
    void shootList() {
        windows().openNpcListWindow();
        settle(1);
        const auto window = topWindowAs<NpcListWindow>();
        // An empty grid has to stop here, because front() on an empty list is undefined.
        ASSERT_TRUE(window && !window->gridContainer()->symbols().empty());
        shoot("list", *window->gridContainer()->symbols().front(), 0x8A5A2B);
    }
    void shootPicker() {
        // Nobody is picked for the picture, so the callback has nothing to do.
        windows().openNpcSelectWindow(definition<Coop>("85_2"), [](const std::shared_ptr<Npc>&) {});
        settle(1);
        const auto window = topWindowAs<NpcSelectWindow>();
        ASSERT_TRUE(window && !window->gridContainer()->symbols().empty());
        shoot("picker", *window->gridContainer()->symbols().front(), 0xEEDEC0);
    }
    void shootCoopSetup() {
        // "85_2" has no action running, which is the state for setting one up; the progress and
        // reward screens use "85_1".
        windows().openWindow(std::make_shared<CoopWindow>(-1, -1, coopView("85_2")));
        settle(1);
        const auto window = topWindowAs<CoopWindow>();
        ASSERT_TRUE(window);
        // Built from the HUD's own constants, so the overlap check follows the level bar if it is
        // moved or resized.
        const platform::Rectangle levelBar(GNBContainer::XP_X, GNBContainer::XP_Y, GNBContainer::XP_WIDTH,
                                           GNBContainer::XP_HEIGHT);
        EXPECT_TRUE(window->titleTF()->getBounds(nullptr).intersection(levelBar).isEmpty())
            << "the title covers the HUD's level bar";
        shoot("coop-setup", *window->startBtn(), 0x4CAF50);
    }
    void shootCoopProgress() {
        windows().openWindow(std::make_shared<CoopProgressWindow>(-1, -1, coopView("85_1")));
        settle(1);
        SuperManager::ticker().tick();
        const auto window = topWindowAs<CoopProgressWindow>();
        ASSERT_TRUE(window);
        shoot("coop-progress", *window->skipBtn(), 0xE8772E);
    }
    void shootCoopReward() {
        // The running action must be finished before there is a reward to show.
        coopLog("85_1")->skip(now());
        // Fixed draws give the same rewards, and so the same picture, on every run.
        ScriptedDraws draws({0.5, 0.1, 0.5});
        windows().openWindow(std::make_shared<CoopRewardWindow>(-1, -1, coopView("85_1")));
        settle(3);
        const auto window = topWindowAs<CoopRewardWindow>();
        ASSERT_TRUE(window);
        shoot("coop-reward", *window->okBtn(), 0xE8772E);
    }

    // Opaque, with the alpha in the top byte; the control colours passed to the check carry no
    // alpha.
    static constexpr std::uint32_t kGround = 0xFF88B060;
    static constexpr double kProbeShare = 0.12;
    std::unique_ptr<platform::DisplayWindow> display;
    std::unique_ptr<GeneratedArt> art;
};

TEST_F(VillagerScreenshotTest, EachScreenDrawsItsPictures) {
    // Pointers to members let one loop run every screen; a new screen needs its method and a row
    // here.
    const struct {
        const char* name;
        void (VillagerScreenshotTest::*open)();
    } screens[] = {
        {"order", &VillagerScreenshotTest::shootOrder},
        {"wheel", &VillagerScreenshotTest::shootWheel},
        {"list", &VillagerScreenshotTest::shootList},
        {"picker", &VillagerScreenshotTest::shootPicker},
        {"coop-setup", &VillagerScreenshotTest::shootCoopSetup},
        {"coop-progress", &VillagerScreenshotTest::shootCoopProgress},
        {"coop-reward", &VillagerScreenshotTest::shootCoopReward},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Some screens change the farm, as the reward does by skipping its action, so each starts
        // from the stored one.
        me.reset(storedFarm());
        (this->*screen.open)();
        // A failed ASSERT in an opening method returns only from that method, so this still runs
        // and the next screen starts without leftover windows.
        windows().closeAll();
        settle(1);
    }
}

}  // namespace
}  // namespace orvo::test
