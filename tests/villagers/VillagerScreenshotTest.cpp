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
// beside the build as "villagers-<screen>.png"; each shot checks that its screen drew its pictures.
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
    void TearDown() override {
        art.reset();
        VillagerTest::TearDown();
        display.reset();
    }

    // Draws the screen over a grass-green ground; the count of pixels that differ from the ground.
    int screenshot(const std::string& name) {
        platform::RenderTexture picture(1280, 720);
        picture.clear(kGround);
        picture.draw(*frame.stage);
        const platform::BitmapData pixels = picture.readPixels();
        pixels.savePng((std::filesystem::path(FARM_BINARY_DIR) / ("villagers-" + name + ".png")).string());
        int drawn = 0;
        for (int y = 0; y < 720; y += 4)
            for (int x = 0; x < 1280; x += 4) drawn += (pixels.getPixel(x, y) & 0xFFFFFF) != (kGround & 0xFFFFFF);
        return drawn;
    }

    std::shared_ptr<CoopView> coopView(const std::string& key) {
        auto view = std::dynamic_pointer_cast<CoopView>(
            BlockManager::current().makeByBlock(definition<Coop>(key)));
        if (!view) return nullptr;
        view->setCoopLog(coopLog(key));
        view->setPosition(640, 300);
        frame.root->addChildAt(view, 0);
        return view;
    }

    void shootOrder() {
        windows().openNpcWindow(npcLog("8_1"));
        settle(1);
        ASSERT_TRUE(topWindowAs<NpcWindow>());
    }
    void shootWheel() {
        windows().openNpcWindow(npcLog("8_21"));
        settle(1);
        tap(*topWindowAs<NpcWindow>()->wheelBtn());
        settle(1);
        ASSERT_TRUE(topWindowAs<NpcWheelWindow>());
    }
    void shootList() {
        windows().openNpcListWindow();
        settle(1);
        ASSERT_TRUE(topWindowAs<NpcListWindow>());
    }
    void shootPicker() {
        windows().openNpcSelectWindow(definition<Coop>("85_2"), [](const std::shared_ptr<Npc>&) {});
        settle(1);
        ASSERT_TRUE(topWindowAs<NpcSelectWindow>());
    }
    void shootCoopSetup() {
        windows().openWindow(std::make_shared<CoopWindow>(-1, -1, coopView("85_2")));
        settle(1);
        const auto window = topWindowAs<CoopWindow>();
        ASSERT_TRUE(window);
        const platform::Rectangle levelBar(GNBContainer::XP_X, GNBContainer::XP_Y, GNBContainer::XP_WIDTH,
                                           GNBContainer::XP_HEIGHT);
        EXPECT_TRUE(window->titleTF()->getBounds(nullptr).intersection(levelBar).isEmpty())
            << "the title covers the HUD's level bar";
    }
    void shootCoopProgress() {
        windows().openWindow(std::make_shared<CoopProgressWindow>(-1, -1, coopView("85_1")));
        settle(1);
        SuperManager::ticker().tick();
        ASSERT_TRUE(topWindowAs<CoopProgressWindow>());
    }
    void shootCoopReward() {
        coopLog("85_1")->skip(now());
        ScriptedDraws draws({0.5, 0.1, 0.5});
        windows().openWindow(std::make_shared<CoopRewardWindow>(-1, -1, coopView("85_1")));
        settle(3);
        ASSERT_TRUE(topWindowAs<CoopRewardWindow>());
    }

    static constexpr std::uint32_t kGround = 0xFF88B060;
    std::unique_ptr<platform::DisplayWindow> display;
    std::unique_ptr<GeneratedArt> art;
};

TEST_F(VillagerScreenshotTest, EachScreenDrawsItsPictures) {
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
        me.reset(storedFarm());
        (this->*screen.open)();
        // A dimmed backdrop and the screen's own pictures: far more than a stray label.
        EXPECT_GT(screenshot(screen.name), 20000);
        windows().closeAll();
        settle(1);
    }
}

}  // namespace
}  // namespace orvo::test
