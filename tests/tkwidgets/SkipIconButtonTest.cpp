/*
 * Checks where a SkipIconButton puts its icon and which text format it uses, and what happens when
 * the picture for the icon is absent. The fixture empties the shared asset and button state and
 * sets the UI configuration before each test. A test that wants the icon must load the atlas
 * before it builds the button. The asset folder is reached through static calls, so the fixture
 * keeps the old path and puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>
#include "conf/UIConfig.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/widget/SkipIconButton.h"

namespace orvo::test {
namespace {

class SkipIconButtonTest : public ::testing::Test {
protected:
    SkipIconButtonTest() : assetFolder(AssetFolder::path()) {
        AssetHelperManager::resetForTests();
        SkipIconButton::resetForTests();
        UIConfig::reset(nlohmann::json{{"largeKorSize", 40}});
    }
    ~SkipIconButtonTest() override {
        AssetHelperManager::resetForTests();
        AssetFolder::setPath(assetFolder);
    }

    // The main atlas of the fixtures holds a 20 x 40 diamond picture.
    void loadMainAtlas() {
        AssetFolder::setPath(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkwidgets");
        TextureAssetHelper& main = AssetHelperManager::current().mainAsset();
        bool done = false;
        main.loadByNames({"main.png"}, {}, [&done] { done = true; });
        // Loading moves on only as the asset manager is given time, so the loop feeds it 16 ms
        // frames. The limit of 100 frames (1.6 s) turns a load that never ends into a failed
        // assertion instead of a hang.
        for (int frame = 0; frame < 100 && !done; ++frame) main.assetManager().advanceTime(0.016);
        ASSERT_TRUE(done);
    }

    const std::string assetFolder;
    std::shared_ptr<platform::Texture> body = platform::Texture::fromColor(200, 80, 0xFF00AA00);
};

TEST_F(SkipIconButtonTest, DiamondSitsOnTheLeftAtFourFifthsOfTheHeight) {
    loadMainAtlas();
    SkipIconButton button(body, "      3으로 스킵");
    EXPECT_EQ(button.text(), "      3으로 스킵");
    EXPECT_EQ(button.textFormat().font, "korHead");
    EXPECT_EQ(button.textFormat().size, 40);
    EXPECT_EQ(button.textFormat().color, 0xFFFFFFu);
    ASSERT_TRUE(button.icon());
    EXPECT_EQ(button.icon()->parent(), &button.content());
    EXPECT_DOUBLE_EQ(button.icon()->height(), 64);  // 0.8 x 80
    // The 20 x 40 picture is scaled by 64 / 40 = 1.6, so its width becomes 20 x 1.6 = 32.
    EXPECT_DOUBLE_EQ(button.icon()->width(), 32);
    EXPECT_DOUBLE_EQ(button.icon()->x(), 32);  // its centre one scaled width in from the left
    EXPECT_DOUBLE_EQ(button.icon()->y(), 40);
}

TEST_F(SkipIconButtonTest, WithoutThePictureTheButtonHasNoIconAndSaysSoOnce) {
    int warnings = 0;
    platform::setLogSink([&](platform::LogLevel level, std::string_view message) {
        if (level == platform::LogLevel::Warning && message.find("skipWithDiaBtn") != std::string_view::npos) ++warnings;
    });
    SkipIconButton first(body);
    SkipIconButton second(body, "스킵");
    // The sink refers to a local counter, so it is taken out before the test returns.
    platform::setLogSink(nullptr);
    EXPECT_FALSE(first.icon());
    EXPECT_FALSE(second.icon());
    EXPECT_EQ(first.content().numChildren(), 0);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace orvo::test
