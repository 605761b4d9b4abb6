/*
 * Checks the values that a finished load spreads beyond the record tables: the game configuration,
 * the static UI, map size and NPC level settings, and the text tables whose entries refer to each
 * other. The SettingsAndTexts tests start from a game mode load of the same folder, while the
 * plain tests set up their own state and clear the shared manager themselves.
 */
#include "test_data_core_fixture.h"

#include "conf/GameConfig.h"
#include "conf/MapSize.h"
#include "conf/NpcLevel.h"
#include "conf/UIConfig.h"
#include "data/meta/ALocalString.h"
#include "data/meta/LocalString.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvo;
using namespace orvo::testing_support;

namespace {

class SettingsAndTexts : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests below can rely on
    // a complete load.
    void SetUp() override {
        FixtureFetcher fetcher(coreFixtureDir("basic"));
        ASSERT_TRUE(loadFixture(fetcher).completed);
    }
    void TearDown() override { DataManager::current().clear(); }
};

TEST_F(SettingsAndTexts, GameConfigReadsItsGroupWithTheRowRules) {
    const GameConfig& config = DataManager::current().gameConfig();
    EXPECT_EQ(config.maxFactorySlotNum(), 9);
    EXPECT_EQ(config.defaultFactorySlotNum(), 2);
    EXPECT_EQ(config.minPerDia(), 5);
    EXPECT_EQ(config.stationDuration(), 3600);
    EXPECT_EQ(config.stationDelay(), 0);
    EXPECT_FALSE(config.defaultTutorialID().has_value());
    // Compares addresses: repeated calls hand out one configuration object and do not build a new
    // one.
    EXPECT_EQ(&config, &DataManager::current().gameConfig());
}

TEST_F(SettingsAndTexts, EndOfLoadingResetsUIConfigMapSizesAndNpcLevels) {
    EXPECT_EQ(UIConfig::SMALL_KOR_SIZE(), 20);
    EXPECT_EQ(UIConfig::MID_KOR_SIZE(), 26);
    EXPECT_EQ(UIConfig::LARGE_KOR_SIZE(), 32);
    EXPECT_EQ(UIConfig::SMALL_NUM_SIZE(), 18);
    EXPECT_EQ(UIConfig::DEFAULT_FONT_COLOR(), 0x5B3A1Eu);
    EXPECT_EQ(UIConfig::DISABLE_FONT_COLOR(), 0u);

    // Sizes are sorted by level whatever the row order, and "10,20" splits at the comma into x 10
    // and y 20.
    const auto& sizes = MapSize::mapSizes();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].lv(), 1);
    EXPECT_DOUBLE_EQ(sizes[0].edge().x, 10);
    EXPECT_DOUBLE_EQ(sizes[0].edge().y, 20);
    EXPECT_EQ(sizes[1].lv(), 5);
    EXPECT_DOUBLE_EQ(sizes[1].edge().y, 40);

    const auto& levels = NpcLevel::npcLevels();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].title(), "이웃");
    EXPECT_EQ(levels[1].title(), "친구");
    EXPECT_EQ(levels[2].title(), "단짝");
    EXPECT_EQ(levels[2].favor(), 30);
    EXPECT_EQ(levels[2].lv(), 2);
}

TEST(SettingGroups, MissingGroupsReadAsEmpty) {
    DataManager::current().clear();
    EXPECT_EQ(DataManager::current().gameConfig().maxFactorySlotNum(), 0);
    MapSize::reset(nlohmann::json::object());
    EXPECT_TRUE(MapSize::mapSizes().empty());
    // The member name is the level and the value the edge. "7" has no second part, so y is NaN and
    // the entry is still kept.
    MapSize::reset({{"3", "7"}});
    ASSERT_EQ(MapSize::mapSizes().size(), 1u);
    EXPECT_TRUE(std::isnan(MapSize::mapSizes()[0].edge().y));
    DataManager::current().clear();
}

TEST(UIConfigColours, ParseHexadecimalDigitsUpToTheFirstOther) {
    struct Case {
        const char* text;
        unsigned colour;
    };
    // Parsing stops at the first character that is no hexadecimal digit: "ab12zz" gives 0xAB12,
    // while "#FFFFFF" stops at once and gives 0. A leading 0x is skipped.
    for (const Case& c : {Case{"FFFFFF", 0xFFFFFF}, Case{"0x333333", 0x333333}, Case{"ab12zz", 0xAB12},
                          Case{"#FFFFFF", 0}, Case{"", 0}, Case{"0x", 0}, Case{"g1", 0}}) {
        EXPECT_EQ(UIConfig::parseColor(c.text), c.colour) << c.text;
    }
}

TEST_F(SettingsAndTexts, ReferencesExpandFromTheSameTableAndTheExpansionIsKept) {
    auto seven = DataManager::current().getData<ALocalString>(7);
    EXPECT_EQ(seven->getRealName(), "사과 두 개와 사과 한 개");
    // getRealName stores its result, so name() no longer returns the text with references.
    EXPECT_EQ(seven->name(), "사과 두 개와 사과 한 개");
    EXPECT_EQ(DataManager::current().getData<ALocalString>(3)->getRealName(), "사과");
    // A reference to an id that is not in the table stays as written.
    EXPECT_EQ(DataManager::current().getData<ALocalString>(8)->getRealName(), "%404%는 없다");
}

TEST_F(SettingsAndTexts, ReferencesBroughtInByAnExpansionWaitForTheNextCall) {
    DataManager::current().getData<ALocalString>(7)->setName("%3%와 %8%");
    auto nine = DataManager::current().getData<ALocalString>(9);
    // One call makes one pass. Record 9 takes in the new text of record 7, and the references
    // inside that text remain; they are resolved on the second call because the first result was
    // stored.
    EXPECT_EQ(nine->getRealName(), "%3%와 %8%!");
    EXPECT_EQ(nine->getRealName(), "사과와 %404%는 없다!");
}

TEST(EditorStrings, MissingLanguagesTakeTheirDefaultsAndReferencesExpandPerLanguage) {
    FixtureFetcher fetcher(coreFixtureDir("basic"));
    ASSERT_TRUE(loadFixture(fetcher, false).completed);
    auto apple = DataManager::current().getData<LocalString>(1);
    EXPECT_EQ(apple->ko(), "사과");
    EXPECT_EQ(apple->en(), "blank eng");
    EXPECT_EQ(apple->en_ko(), "blank en");
    EXPECT_EQ(apple->chi(), "blank chi");
    auto box = DataManager::current().getData<LocalString>(2);
    EXPECT_EQ(box->koReal(), "사과 상자");
    // The referenced record has no English text, so its default is what gets inserted.
    EXPECT_EQ(box->enReal(), "box of blank eng");
    EXPECT_EQ(box->jaReal(), "blank jpn");
    // Unlike getRealName, the per-language calls leave the stored text unexpanded.
    EXPECT_EQ(box->ko(), "%1% 상자");
    EXPECT_EQ(DataManager::current().getLocalString(1), "사과");
    EXPECT_EQ(DataManager::current().getLocalString(77), "no LocalString");
    DataManager::current().clear();
}

}  // namespace
