// The factory window drawn headless with the generated art over the bakery farm, written under the
// build's screenshots folder ("factory-window.png") to be looked at; it passes the screen check, and
// each part that shows the window whole is drawn (with and without it).
#include "FactoryTest.h"
#include "data/meta/Recipe.h"
#include "demo/FactoryScreenshot.h"
#include "platform/media/BitmapData.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/PictureSheet.h"
#include "tests/support/ScreenCheckRun.h"
#include "tests/support/WithAndWithout.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/factory/FactoryQueue.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/RecipeSymbol.h"
#include "ui/gage/BarGageBody.h"
#include "ui/symbol/RecipeLogSymbol.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

class FactoryWindowSheetTest : public FactoryTest {
protected:
    void loadArt() override {
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadScreenArt();
        GeneratedArt::loadSharedArmatures();
    }
    void SetUp() override {
        FactoryTest::SetUp();
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
        // The bakery stands to the right, where the window leaves the farm in view.
        map->setPosition(1080 - bakery->x(), 260 - bakery->y());
    }
    void TearDown() override {
        SuperManager::windowManager().removeAllWindows();
        FactoryTest::TearDown();
        art.reset();
    }

    std::unique_ptr<GeneratedArt> art;
    PictureSheet sheet{"factory window"};
};

TEST_F(FactoryWindowSheetTest, TheBakeryWithABreadRunningAndOneWaiting) {
    me().costItem("19_33", 1);  // the butter for the cookie card's counts
    ASSERT_TRUE(FactoryQueue(bakeryLog(), me()).queue(*DataManager::current().getDataByKeyAs<Recipe>("23_6")).done());
    const fs::path file = PictureSheet::shotsFolder() / "factory-window.png";
    ASSERT_TRUE(FactoryScreenshot::take(sheet.display, frame.scheduler, bakery, file));

    const auto window = WindowTestTools::topWindowAs<FactoryWindow>(frame);
    ASSERT_TRUE(window);
    expectScreenPasses("factory-window.png", sheet.display.stage(),
                       ScreenLayers{frame.layer.get(), nullptr, map.get()});
    // Each part changes its own box when the window is drawn with and without it; the make button
    // shows its green.
    const WithAndWithout pixels([this] { return sheet.display.snapshot(); }, sheet.display.stage());
    auto* bread = window->findSymbolByIdx(0);
    ASSERT_TRUE(bread && bread->makeBtn()->visible()) << "the first card is selected";
    const struct {
        const char* what;
        platform::DisplayObject& part;
    } parts[] = {{"make button", *bread->makeBtn()},         {"running slot", *window->currentSlot()},
                 {"waiting slot", *window->queuedSlots().front()}, {"skip button", *window->skipBtn()},
                 {"slot to buy", *window->addSlotBtn()},     {"time bar", *window->timeGage()}};
    for (const auto& [what, part] : parts) EXPECT_GT(pixels.shareChanged(part), 0.3) << what;
    EXPECT_EQ(pixels.colourIn(*bread->makeBtn(), 0.12), 0x74BC49u) << "the make button's green";

    // The pumpkin pie's "1h30m" stays on one line inside its pill, and so would the widest a
    // recipe takes.
    const auto* pie = window->findSymbolByIdx(4);
    ASSERT_TRUE(pie);
    platform::TextField& duration = *pie->durationTF();
    ASSERT_EQ(duration.text(), "1h30m");
    const platform::DisplayObject& pill = *duration.parent();
    const auto pillBox = pill.getBounds(&pill);
    const auto textBox = [&duration, &pill] {
        const platform::Rectangle text = duration.textBounds();
        EXPECT_LT(text.height, 1.5 * duration.format().size) << duration.text() << " on one line";
        return duration.getBounds(&pill);
    };
    const auto shown = textBox();
    EXPECT_GE(shown.x, pillBox.x);
    EXPECT_LE(shown.right(), pillBox.right());
    EXPECT_LE(pill.getBounds(pie).right(), double(RecipeSymbol::WIDTH));
    duration.setText("23h59m");
    EXPECT_LE(textBox().width, pillBox.width);
}

}  // namespace
}  // namespace orvo::test
