#include "TutorialSession.h"

#include "manager/UIManager.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/media/BitmapData.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/tutorial/BlackCircleMask.h"
#include "ui/tutorial/TapArrow.h"

namespace orvo::test {
namespace {

// Row 8 shows the HUD's bottom buttons after its words, as a step that points at one does; the test
// then points as its step would (addTarget is the runner's addTapTarget).
class BottomButtonsStep : public TFunc {
public:
    void afterShowWords() override {
        if (GNBContainer* hud = gnbContainer()) hud->showBottomUI(true);
    }
};

class TapPointerTest : public TutorialTest {
protected:
    GameSession& game() { return *session; }
    platform::Stage& stage() { return *game().game().main().stage(); }

    // The screen as the player sees it, with one object hidden (none: all of it); saved under the
    // name when one is given.
    platform::BitmapData picture(platform::DisplayObject* hidden = nullptr, const std::string& name = "") {
        const bool wasVisible = hidden && hidden->visible();
        if (hidden) hidden->setVisible(false);
        platform::RenderTexture drawn(stage().stageWidth(), stage().stageHeight(), &game().app().display().renderer());
        drawn.clear(0xFF000000);
        drawn.draw(stage());
        if (hidden) hidden->setVisible(wasVisible);
        platform::BitmapData pixels = drawn.readPixels();
        if (!name.empty()) {
            const auto folder = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
            std::filesystem::create_directories(folder);
            pixels.savePng((folder / ("tutorial-pointer-" + name + ".png")).string());
        }
        return pixels;
    }
    // Pixels of the box (on the stage) that differ between the two pictures.
    int differing(const platform::BitmapData& a, const platform::BitmapData& b, const platform::Rectangle& box) {
        int count = 0;
        for (int y = std::max(0, int(box.y)); y < std::min(stage().stageHeight(), int(box.bottom())); ++y)
            for (int x = std::max(0, int(box.x)); x < std::min(stage().stageWidth(), int(box.right())); ++x)
                count += a.getPixel(x, y) != b.getPixel(x, y);
        return count;
    }
    static int brightness(std::uint32_t rgb) { return int((rgb >> 16) & 0xFF) + int((rgb >> 8) & 0xFF) + int(rgb & 0xFF); }
    static int indexOn(platform::DisplayObjectContainer& root, const platform::DisplayObject& child) {
        return root.getChildIndex(&child);
    }
};

TEST_F(TapPointerTest, TheArrowAndTheSpotlightShowOverTheOneTargetAboveEveryLayer) {
    using TargetOf = std::function<std::shared_ptr<platform::DisplayObject>(GameManager&)>;
    struct Case {
        const char* name;
        TargetOf target;
        bool opensBuildShop;
    };
    const Case cases[] = {
        {"chicken", [](GameManager& game) -> std::shared_ptr<platform::DisplayObject> {
             return game.mapView()->finder().getChildByHasBlockKey("m_6");
         }, false},
        {"hud-button", [](GameManager& game) -> std::shared_ptr<platform::DisplayObject> {
             return game.gnbContainer()->buildBtn();
         }, false},
        {"window-button", [](GameManager&) -> std::shared_ptr<platform::DisplayObject> {
             auto* shop = ContainerHelper(SuperManager::gameFrame().juggler())
                              .getChildByClass<BlockSaleWindow>(SuperManager::gameFrame().windowContainer());
             return shop ? shop->animalBtn() : nullptr;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        GameSession& running = startGame({{8, [] { return std::make_shared<BottomButtonsStep>(); }}});
        GameManager* manager = &running.game();
        const auto hen = manager->mapView()->finder().getChildByHasBlockKey("m_6");
        manager->mapViewContainer()->zoomInTo(hen->x(), hen->y(), 0.5, 0.5, TFunc::TARGET_SCALE, 0.5);
        play(running, [] { return currentId() == 8; });
        running.runFor(1);
        if (c.opensBuildShop) {
            runner().addTapTarget(manager->gnbContainer()->buildBtn());
            running.tap(*manager->gnbContainer()->buildBtn());
            ASSERT_TRUE(running.runUntil([&] { return running.isStarted<BlockSaleWindow>(); }, 5));
        }
        const auto pointed = c.target(*manager);
        ASSERT_NE(pointed, nullptr);
        runner().addTapTarget(pointed);
        running.runFor(0.5);
        const auto& arrow = SuperManager::uiManager().tapArrow();
        const auto& spotlight = SuperManager::uiManager().blackCircleMask();
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(spotlight, nullptr);
        ASSERT_NE(arrow->clip(), nullptr) << "the pointer has its frames";
        ASSERT_NE(spotlight->circle(), nullptr) << "the spotlight has its circle";

        // On the root above the map, the HUD and the windows; the spotlight above the arrow.
        platform::DisplayObjectContainer& root = manager->main();
        EXPECT_EQ(arrow->parent(), &root);
        EXPECT_EQ(spotlight->parent(), &root);
        for (const platform::DisplayObject* layer : std::initializer_list<const platform::DisplayObject*>{
                 manager->mapViewContainer(), manager->gnbContainer(), &manager->windowContainer()}) {
            EXPECT_GT(indexOn(root, *arrow), indexOn(root, *layer));
        }
        EXPECT_GT(indexOn(root, *spotlight), indexOn(root, *arrow));
        EXPECT_FALSE(arrow->touchable());
        EXPECT_FALSE(spotlight->touchable());

        // The arrow stands on the target: the point it marks lies inside what the player sees of it,
        // and the spotlight's circle is centred there.
        const platform::Rectangle targetBox = pointed->getBounds(&root);
        const platform::Point marked{arrow->x(), arrow->y()};
        EXPECT_TRUE(targetBox.contains(marked.x, marked.y))
            << "marked " << marked.x << "," << marked.y << " target " << targetBox.x << "," << targetBox.y << " "
            << targetBox.width << "x" << targetBox.height;
        const platform::Rectangle circleBox = spotlight->circle()->getBounds(&root);
        EXPECT_NEAR(circleBox.x + circleBox.width / 2, marked.x, 1);
        EXPECT_NEAR(circleBox.y + circleBox.height / 2, marked.y, 1);
        const platform::Rectangle arrowBox = arrow->clip()->getBounds(&root);
        EXPECT_TRUE(circleBox.contains(arrowBox.x, arrowBox.y) && circleBox.contains(arrowBox.right() - 1, arrowBox.bottom() - 1))
            << "the arrow lies in the light";

        // In pixels: the arrow is drawn; around the target nothing is darkened; far from it, the
        // screen is about half as bright.
        const platform::BitmapData shown = picture(nullptr, c.name);
        const platform::BitmapData withoutArrow = picture(arrow.get());
        const platform::BitmapData withoutSpotlight = picture(spotlight.get());
        EXPECT_GT(differing(shown, withoutArrow, arrowBox), int(arrowBox.width * arrowBox.height / 5))
            << "the arrow is seen";
        const platform::Rectangle aroundTarget(marked.x - 20, marked.y - 20, 40, 40);
        EXPECT_EQ(differing(shown, withoutSpotlight, aroundTarget), 0) << "the target is in full light";
        const double corners[][2] = {{2, 2}, {double(stage().stageWidth() - 3), double(stage().stageHeight() / 2)}};
        for (const auto& corner : corners) {
            const int lit = brightness(withoutSpotlight.getPixel(int(corner[0]), int(corner[1])));
            const int dimmed = brightness(shown.getPixel(int(corner[0]), int(corner[1])));
            EXPECT_NEAR(dimmed, lit * BlackCircleMask::kDimAlpha, 6) << "at " << corner[0] << "," << corner[1];
        }
        session.reset();
    }
}

// Everything but the target is locked, so a target off the screen could never be tapped: a panel
// standing above a tall building on the map, say. The camera brings it into view before the arrow
// is placed.
TEST_F(TapPointerTest, AMapTargetOffTheScreenIsBroughtIntoViewBeforeTheArrowIsPlaced) {
    GameSession& running = startGame({{8, [] { return std::make_shared<BottomButtonsStep>(); }}});
    play(running, [] { return currentId() == 8; });
    running.runFor(1);
    GameManager& manager = running.game();
    const auto hen = manager.mapView()->finder().getChildByHasBlockKey("m_6");
    manager.mapViewContainer()->moveToCenter(hen->x() + 3000, hen->y() + 3000);
    running.step();
    auto centreOf = [](const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(nullptr);
        return platform::Point{box.x + box.width / 2, box.y + box.height / 2};
    };
    const platform::Rectangle screen(0, 0, stage().stageWidth(), stage().stageHeight());
    ASSERT_FALSE(screen.contains(centreOf(*hen))) << "off the screen to begin with";

    runner().addTapTarget(hen);
    EXPECT_TRUE(screen.contains(centreOf(*hen)));
    const auto& arrow = SuperManager::uiManager().tapArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(hen->getBounds(nullptr).contains(arrow->x(), arrow->y())) << "the arrow stands on the hen";

    // A target on the screen leaves the camera where it is.
    const platform::Point before = centreOf(*hen);
    runner().addTapTarget(manager.gnbContainer()->buildBtn());
    runner().addTapTarget(hen);
    EXPECT_NEAR(centreOf(*hen).x, before.x, 0.5);
    EXPECT_NEAR(centreOf(*hen).y, before.y, 0.5);
}

}  // namespace
}  // namespace orvo::test
