// Each drag pop-over over the drag farm, drawn headless with the generated art: the pictures are
// written beside the build for a look, and the test reads back that every tool shows where it sits.
#include <filesystem>

#include "DragPanelTest.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/Stage.h"
#include "tests/support/GeneratedArt.h"
#include "ui/panel/AnimalFeedPanel.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/panel/FruitTreeGatherPanel.h"
#include "ui/panel/SowPanel.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

class DragScreens : public DragPanelTest {
protected:
    void SetUp() override {
        DragPanelTest::SetUp();
        ASSERT_TRUE(window.isOpen());
        loadIconsAndFonts();
        camera->removeFromParent();
        window.stage().addChild(camera);
    }

    void TearDown() override {
        camera->removeFromParent();
        DragPanelTest::TearDown();
    }

    // Draws the pop-over and writes its picture; every tool's middle must differ from the farm
    // drawn without it.
    void drawAndCheck(const std::shared_ptr<DragSymbolPanel>& panel, const std::string& name) {
        camera->moveToCenter(panel->x() - 100, panel->y() - 80);
        panel->setVisible(false);
        window.draw();
        const platform::BitmapData without = window.snapshot();
        panel->setVisible(true);
        window.draw();
        const platform::BitmapData shot = window.snapshot();
        shot.savePng((fs::path(FARM_BINARY_DIR) / ("drag-panel-" + name + ".png")).string());
        for (int idx = 0; const auto tool = panel->getSymbolByIdx(idx); ++idx) {
            if (!tool->visible()) continue;
            const platform::Rectangle box = tool->icon()->getBounds(&window.stage());
            const int x = int(box.x + box.width / 2);
            const int y = int(box.y + box.height / 2);
            EXPECT_NE(shot.getPixel(x, y), without.getPixel(x, y)) << name << ": tool " << idx << " does not show";
        }
    }

    platform::DisplayWindow window{platform::DisplayOptions{platform::DisplayMode::Headless, "drag", 1280, 720, 0, 0, 0}};

private:
    static void loadIconsAndFonts() {
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        auto& assets = AssetHelperManager::current();
        EXPECT_TRUE(loadAtlas(assets.iconAsset(), std::string(FARM_BINARY_DIR) + "/assets", "icon.png"));
        assets.iconAsset().resetTextureNames();
        // Kept drawable on every test's window, as loadAtlas keeps the others.
        assets.fontAssetManager().setKeepPixels(true);
        GeneratedArt::loadFontAtlas();
    }
};

TEST_F(DragScreens, EveryPopOverShowsItsTools) {
    const auto sow = open(std::make_shared<SowPanel>(100, 100, viewOf("m_2")), "m_2", 90, 120);
    frame.advance(SowPanel::ZOOM_DURATION);
    drawAndCheck(sow, "sow");
    drawAndCheck(open(std::make_shared<FieldGatherPanel>(10, 10, viewAs<FieldView>("m_6")), "m_6"), "field-gather");
    const auto growth = open(std::make_shared<FieldProgressPanel>(0, 0, viewAs<FieldView>("m_7")), "m_7");
    drawAndCheck(growth, "field-progress");
    setGameTime(NOW + 525);
    SuperManager::ticker().tick();
    drawAndCheck(growth, "field-progress-late");
    drawAndCheck(open(std::make_shared<FruitTreeGatherPanel>(10, 10, viewAs<FruitTreeView>("m_10")), "m_10"),
                 "fruit-tree");
    drawAndCheck(open(std::make_shared<AnimalFeedPanel>(viewAs<AnimalView>("m_20")), "m_20"), "animal-feed");
    drawAndCheck(open(std::make_shared<AnimalGatherPanel>(viewAs<AnimalView>("m_23")), "m_23"), "animal-gather");
}

}  // namespace
}  // namespace orvo::test
