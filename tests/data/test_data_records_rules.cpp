// The look-ups and rules of the game's record classes: price tiers, favour levels, tutorial steps,
// dialogue lines, map presets and random names on their own, then the linked records of a small farm
// loaded from stored tables through the real loader.
#include "conf/NpcLevel.h"
#include "data/DataManager.h"
#include "data/RandomName.h"
#include "data/TableFetcher.h"
#include "data/block/Animal.h"
#include "data/block/Cage.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/block/Salesman.h"
#include "data/block/Tile.h"
#include "data/block/Train.h"
#include "data/item/Param.h"
#include "data/item/Product.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/CoopAction.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/Icon.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"
#include "data/tutorial/Tutorial.h"
#include "helper/RandomGenerator.h"
#include "tests/support/StoredTableFetcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvo {
namespace {

using Row = nlohmann::json;

// Builds a tier from a row whose values are all text. The arguments run id, level, seq, qty, so
// tier(3, 10, 1, 6) is tier 3 at level 10 with seq 1 and qty 6.
BlockSaleOptionPtr tier(int id, int lv, int seq, int qty) {
    return BlockSaleOption::create(Row{{"id", std::to_string(id)}, {"ava", "1"}, {"lv", std::to_string(lv)},
                                       {"seq", std::to_string(seq)}, {"qty", std::to_string(qty)}});
}

// The tests hand in tiers out of order on purpose. Sorting after the last addOption is what lets
// the look-ups below work on an ordered list.
BlockSale saleWith(const std::vector<BlockSaleOptionPtr>& tiers) {
    BlockSale sale;
    for (const auto& option : tiers) sale.addOption(option);
    sale.sortOptions();
    return sale;
}

// Turns "no tier" into 0, so one int column can hold both outcomes. This works because no tier in
// these tests has the id 0.
int idOf(const BlockSaleOptionPtr& option) { return option ? option->id() : 0; }

TEST(DataRecordsRules, PriceTierByOwnedCount) {
    const BlockSale three = saleWith({tier(3, 10, 1, 6), tier(1, 1, 1, 2), tier(2, 5, 1, 4)});
    const BlockSale single = saleWith({tier(7, 1, 1, 2)});
    struct Case {
        // The cases point at the sales above instead of copying them, so both sales have to
        // outlive the vector.
        const BlockSale* sale;
        int count;
        int expectedId;
    };
    // The price comes from the first tier whose qty is still above the owned count. With qtys 2, 4
    // and 6, a count of 1 stays in tier 1, a count of 2 has used it up and moves to tier 2, and a
    // count of 5 is past 4 but below 6, so tier 3 answers.
    const std::vector<Case> cases{
        {&three, 0, 1}, {&three, 1, 1}, {&three, 2, 2}, {&three, 5, 3},
        // With every tier used up, the last tier prices further copies.
        {&three, 6, 3}, {&three, 100, 3},
        // A single tier prices every copy, even past its qty.
        {&single, 0, 7}, {&single, 50, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        EXPECT_EQ(idOf(c.sale->getOptionByQty(c.count)), c.expectedId);
    }
    EXPECT_EQ(saleWith({}).getOptionByQty(0), nullptr);
}

TEST(DataRecordsRules, CapTierByLevel) {
    const BlockSale three = saleWith({tier(3, 10, 1, 6), tier(1, 1, 1, 2), tier(2, 5, 1, 4)});
    const BlockSale sameLevel = saleWith({tier(5, 3, 2, 9999), tier(4, 3, 1, 3)});
    struct Case {
        const BlockSale* sale;
        int level;
        int expectedId;
    };
    // The cap is the highest tier whose level the player has reached. With tiers at levels 1, 5
    // and 10, level 4 still answers tier 1 and level 5 moves to tier 2. Below the lowest tier
    // there is none, which idOf shows as 0.
    const std::vector<Case> cases{
        {&three, 0, 0}, {&three, 1, 1}, {&three, 4, 1}, {&three, 5, 2}, {&three, 10, 3}, {&three, 30, 3},
        // Tiers of one level are ordered by seq; the cap is the one with the larger seq.
        {&sameLevel, 3, 5}, {&sameLevel, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(idOf(c.sale->getOptionByLv(c.level)), c.expectedId);
    }
    // Tier 4 was added second but has seq 1 against 2, so sorting puts it in front.
    EXPECT_EQ(idOf(sameLevel.options().front()), 4);
    // hasOptionAt asks for a tier at exactly this level. Level 4 has none, although
    // getOptionByLv(4) still finds the tier below it.
    EXPECT_TRUE(three.hasOptionAt(5));
    EXPECT_FALSE(three.hasOptionAt(4));
    EXPECT_EQ(saleWith({}).getOptionByLv(99), nullptr);
}

TEST(DataRecordsRules, TierPrerequisiteNeedsBothHalvesOfTheKey) {
    struct Case {
        const char* ocID;
        const char* omID;
        std::string expected;
    };
    // The key is ocID, an underscore, then omID. A "0" in either half empties the whole key, so a
    // half-filled row never yields something like "5_0".
    for (const auto& c : std::vector<Case>{{"5", "0", ""}, {"0", "4", ""}, {"6", "4", "6_4"}}) {
        auto option = BlockSaleOption::create(Row{{"id", "1"}, {"ocID", c.ocID}, {"omID", c.omID}});
        EXPECT_EQ(option->preBlockKey(), c.expected) << c.ocID << "/" << c.omID;
    }
}

TEST(DataRecordsRules, FavourLevelIsTheNextLevelAboveTheFavour) {
    NpcLevel::reset(Row::object());
    EXPECT_EQ(Npc::findLv(10), nullptr);

    // A JSON object keeps its keys in byte order, which here gives the thresholds 0, 300, 100. The
    // level numbers therefore have to come from ordering the values: 0 is level 0, 100 is level 1
    // and 300 is level 2.
    NpcLevel::reset(Row{{"단짝", "300"}, {"낯선 사이", "0"}, {"아는 사이", "100"}});
    struct Case {
        int favor;
        int expectedLv;
    };
    // The answer is the first level whose threshold lies above the favour. A favour of 99 is below
    // 100 and gives level 1, while exactly 100 already looks on to 300 and gives level 2. From 300
    // on no threshold is higher, so the last level stays.
    for (const auto& c : std::vector<Case>{{-5, 0}, {0, 1}, {99, 1}, {100, 2}, {150, 2}, {300, 2}, {500, 2}}) {
        const NpcLevel* level = Npc::findLv(c.favor);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->lv(), c.expectedLv) << "favour " << c.favor;
    }
    EXPECT_EQ(Npc::findLv(0)->title(), "아는 사이");
    // The levels are shared by the whole process, so they are emptied again to keep them out of
    // later tests.
    NpcLevel::reset(Row::object());
}

TEST(DataRecordsRules, OnlyAnOccupyingValueOfExactlyOneOccupies) {
    struct Case {
        const char* lv;
        bool occupies;
    };
    // "2" rules out a plain non-zero test, and "1.7" shows that the fraction is dropped before the
    // value is compared with 1.
    for (const auto& c : std::vector<Case>{{"1", true}, {"0", false}, {"2", false}, {"1.7", true}}) {
        auto cage = Cage::create(Row{{"id", "1"}, {"lv", c.lv}, {"duration", "999"}});
        EXPECT_EQ(cage->isOccupying(), c.occupies) << c.lv;
        // The row's duration of 999 does not come through; the cage answers 120.
        EXPECT_EQ(cage->duration(), 120);
    }
    EXPECT_TRUE(Tile::create(Row{{"id", "1"}, {"iso", "1"}})->isIso());
    EXPECT_FALSE(Tile::create(Row{{"id", "1"}})->isIso());
}

TEST(DataRecordsRules, BlocksMadeInCodeTakeNoCellsButTheSite) {
    auto site = Block::makeConstructionSite();
    EXPECT_EQ(site->assetName(), "br_3x3");
    EXPECT_EQ(site->w() * site->h(), 9);
    EXPECT_TRUE(site->isOccupying());
    EXPECT_EQ(site->key(), "");
    auto train = Train::make();
    EXPECT_EQ(train->assetName(), "train_1");
    EXPECT_FALSE(train->isOccupying());
    EXPECT_EQ(train->key(), "");
    // Unlike the site and the train, the salesman has a key, yet like the train he occupies no
    // cells.
    auto salesman = Salesman::make();
    EXPECT_EQ(salesman->assetName(), "guest_13");
    EXPECT_EQ(salesman->key(), "salesman");
    EXPECT_FALSE(salesman->isOccupying());
    // A salesman made with fewer values has no picture ("", not the row default "a").
    EXPECT_EQ(Salesman(0, std::string(), 1, 1, 0).assetName(), "");
}

// Two empty subclasses, so that a dynamic cast can tell which branch of the factory made a step.
class FakeStep : public TutorialStep {};
class BaseStep : public TutorialStep {};

TEST(DataRecordsRules, TutorialRowMakesItsStepFromItsIdByTheInstalledFactory) {
    // Records each id the factory is asked for, in order, so the test can count how often steps
    // are really made.
    std::vector<int> asked;
    auto registered = Tutorial::create(Row{{"id", "12"}, {"ocID", "74"}, {"omID", "11"}, {"saving", "1"}});
    auto unregistered = Tutorial::create(Row{{"id", "13"}, {"ocID", "0"}, {"omID", "0"}, {"saving", "2"}});

    // Without a factory a row has no step object.
    Tutorial::installStepFactory({});
    // The missing step is not remembered: the same row gets a BaseStep further down, once a
    // factory is installed. Steps are made when func() is called, not when the row is created.
    EXPECT_EQ(unregistered->func(), nullptr);
    Tutorial::installStepFactory([&asked](int id) -> TutorialStepPtr {
        asked.push_back(id);
        if (id == 12) return std::make_shared<FakeStep>();
        return std::make_shared<BaseStep>();
    });

    TutorialStepPtr first = registered->func();
    EXPECT_NE(std::dynamic_pointer_cast<FakeStep>(first), nullptr);
    EXPECT_EQ(registered->func(), first);
    // Dropping the step makes the next func() call build a new one. The variable first still keeps
    // the old object alive, so the new one cannot land on the same address and the comparison
    // below is reliable.
    registered->setFunc(nullptr);
    EXPECT_NE(registered->func(), first);
    EXPECT_NE(std::dynamic_pointer_cast<BaseStep>(unregistered->func()), nullptr);
    // Made once per step object: on the first read and after the object was dropped.
    EXPECT_EQ(asked, (std::vector<int>{12, 12, 13}));

    EXPECT_EQ(registered->triggerKey(), "74_11");
    EXPECT_EQ(unregistered->triggerKey(), "");
    EXPECT_TRUE(registered->isSaving());
    // Only "1" is known here to mean saving; the value 2 does not count, so this is no plain
    // non-zero test either.
    EXPECT_FALSE(unregistered->isSaving());
    // The installed factory holds a reference to the local vector asked, so it has to be removed
    // before this test returns.
    Tutorial::installStepFactory({});
}

TEST(DataRecordsRules, TutorialLabelAndTextOrder) {
    // As text, "10703" and "107011" agree on 1070 and part at the fifth character, where 3 is
    // above 1. As numbers the order would be the other way round.
    auto row = Tutorial::create(Row{{"id", "5"}, {"name", "밭 갈기"}, {"seq", "10703"}, {"lv", "2"}});
    EXPECT_EQ(row->showingName(), "[Lv.2 10703]:밭 갈기");
    // seq stays text: "10703" sorts after "107011".
    EXPECT_GT(row->seq(), std::string("107011"));
}

TEST(DataRecordsRules, WordTextsWithoutOwnerOrSpeaker) {
    // With no records loaded, every look-up of a linked record has to come back empty.
    DataManager::current().clear();
    // The name has fourteen syllables of three UTF-8 bytes each. Cutting at twelve bytes would
    // leave four syllables, cutting at twelve characters leaves twelve.
    auto word = Word::create(Row{{"id", "1"}, {"name", "가나다라마바사아자차카타파하"}, {"npcID", "0"}});
    EXPECT_EQ(word->assetName(), "npc_0");
    EXPECT_EQ(word->npc(), nullptr);
    EXPECT_EQ(word->icon(), nullptr);
    // Without an owner the key is "0_0" rather than empty, unlike a tier's prerequisite key. It
    // simply leads to no record.
    EXPECT_EQ(word->belongToKey(), "0_0");
    EXPECT_EQ(word->belongTo(), nullptr);
    EXPECT_EQ(word->content(), "");
    // Twelve characters, not twelve bytes of the Korean text.
    EXPECT_EQ(word->showingName(), "가나다라마바사아자차카타");
    auto shortName = Word::create(Row{{"id", "2"}, {"name", "hi"}, {"npcID", "17"}});
    EXPECT_EQ(shortName->showingName(), "hi");
    // The picture name is built from the stored id alone, so it exists even though no villager 17
    // is loaded.
    EXPECT_EQ(shortName->assetName(), "npc_17");
}

TEST(DataRecordsRules, MapPresetRowAndCodeDefaultsDiffer) {
    DataManager::current().clear();
    auto bare = MapPreset::create(Row{{"id", "901"}, {"name", ""}, {"gridX", "12"}, {"gridY", "30"}});
    EXPECT_EQ(bare->name(), "no name");
    EXPECT_EQ(bare->blockKey(), "");
    EXPECT_EQ(bare->block(), nullptr);
    // A row without a scale gives NaN, not 1. NaN is unequal even to itself, so it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(bare->scaleX()));
    EXPECT_EQ(bare->dirX(), 0);
    // The depth is the sum of the grid position: 12 + 30 = 42.
    EXPECT_EQ(bare->z(), 42);
    EXPECT_EQ(bare->showingName(), "'no name' (NONE)");

    auto made = MapPreset::make(5, "새 자리", 1, 0, "13_1", 3, 4);
    EXPECT_EQ(made->scaleX(), 1.0);
    EXPECT_EQ(made->dirX(), 1);
    EXPECT_EQ(made->lv(), 0);
    EXPECT_EQ(made->toJSON()["scaleX"], 1.0);
}

TEST(DataRecordsRules, RandomNameIsRepeatableUnderScriptedDraws) {
    struct Case {
        double draw;
        std::string expected;
    };
    // Every draw of one name answers the same value: the lowest picks creature, particle and fruit
    // from the starts of the lists, the highest fruit, particle and creature from their ends, the
    // middle one fruit 16 of 33 and creature 99 of 199.
    for (const auto& c : std::vector<Case>{{0.0, "호랑이은 사과"}, {0.999, "딸기의 황조롱이"}, {0.5, "키위는 갈매기"}}) {
        // The draw is captured by value, so the installed source does not depend on the loop
        // variable. At 0.999 both lists reach their last entry: 0.999 x 33 is 32.967, index 32,
        // and 0.999 x 199 is 198.801, index 198.
        RandomGenerator::current().setSource([draw = c.draw] { return draw; });
        EXPECT_EQ(RandomName::makeRandomName(), c.expected) << c.draw;
    }
    // The generator is shared, so the scripted source is taken out again; otherwise later draws
    // would keep repeating the last value.
    RandomGenerator::current().setSource({});

    ASSERT_NE(RandomName::names(), nullptr);
    ASSERT_NE(RandomName::familyNames(), nullptr);
    EXPECT_EQ(RandomName::names()->size(), 199u);
    // A set drops repeats, so an equal size proves that no creature is listed twice.
    EXPECT_EQ(std::set<std::string>(RandomName::names()->begin(), RandomName::names()->end()).size(), 199u);
    // Two fruits are listed twice, so they come up twice as often.
    EXPECT_EQ(RandomName::familyNames()->size(), 33u);
    EXPECT_EQ(std::set<std::string>(RandomName::familyNames()->begin(), RandomName::familyNames()->end()).size(),
              31u);
}

TEST(DataRecordsRules, RandomNameHasOneBlankAfterAParticle) {
    RandomGenerator::current().setSource({});
    for (int i = 0; i < 200; ++i) {
        const std::string name = RandomName::makeRandomName();
        const std::size_t blank = name.find(' ');
        // This must stop the test: without a blank, the position arithmetic below would wrap and
        // compare would throw.
        ASSERT_NE(blank, std::string::npos) << name;
        EXPECT_EQ(name.find(' ', blank + 1), std::string::npos) << name;
        bool endsWithParticle = false;
        for (const auto& particle : RandomName::particles()) {
            // Positions and sizes are in bytes. In "호랑이은 사과" the blank is at 12 and the particle 은
            // takes 3, so the comparison starts at 9. The size check comes first because the
            // unsigned subtraction would wrap for a first word shorter than the particle.
            endsWithParticle |= blank >= particle.size() && name.compare(blank - particle.size(), particle.size(), particle) == 0;
        }
        EXPECT_TRUE(endsWithParticle) << name;
    }
}

// A small farm: crops, a tree, animals, a factory with recipes, co-ops, houses with upgrades, a
// build-shop entry with tiers, villagers, presets, quests, achievements and a tutorial row.
class DataRecordsFarm : public ::testing::Test {
protected:
    void SetUp() override {
        // loadInto answers an error text, empty on success. A fatal failure here keeps the test
        // body from running over a half-loaded farm.
        ASSERT_EQ(StoredTableFetcher::loadInto(DataManager::current(),
                                               std::string(FARM_SOURCE_DIR) + "/tests/fixtures/data/records/farm/tables/"),
                  "");
    }
    void TearDown() override {
        DataManager::current().clear();
        // The favour levels live outside the data manager, so clearing the manager does not remove
        // them.
        NpcLevel::reset(nlohmann::json::object());
    }

    // Fetches a record in its class and reports a missing one by key. The check is non-fatal
    // because a fatal one cannot be used in a function that returns a value, so callers assert on
    // the result before using its members.
    template <class T>
    std::shared_ptr<T> get(const std::string& key) {
        auto record = DataManager::current().getDataByKeyAs<T>(key);
        EXPECT_NE(record, nullptr) << key;
        return record;
    }
};

TEST_F(DataRecordsFarm, HarvestGainsAreTheLastOfTheirKindAndTheVeryEntries) {
    auto crop = get<FruitField>("40_1");
    ASSERT_TRUE(crop && crop->fruitGain() && crop->xpGain());
    EXPECT_EQ(crop->fruitGain()->key(), "70_1");
    EXPECT_EQ(crop->fruitGain()->qty(), 2);
    EXPECT_EQ(crop->xpGain()->key(), "18_1");
    bool shared = false;
    // Comparing shared pointers compares addresses, so this holds only if fruitGain is the very
    // entry of the list and not an equal copy.
    for (const auto& gain : crop->gains()) shared |= gain == crop->fruitGain();
    EXPECT_TRUE(shared);

    auto tree = get<FruitTree>("67_18");
    ASSERT_TRUE(tree && tree->fruitGain());
    EXPECT_EQ(tree->fruitGain()->key(), "70_25");
    EXPECT_EQ(tree->xpGain(), nullptr);

    auto chicken = get<Animal>("68_2");
    ASSERT_TRUE(chicken && chicken->productGain() && chicken->xpGain());
    EXPECT_EQ(chicken->productGain()->key(), Product::EGG_KEY);
    EXPECT_EQ(chicken->xpGain()->qty(), 5);
    EXPECT_EQ(chicken->cost()->key(), "70_1");
    // A cost is stored as a negative quantity: one unit eaten is -1.
    EXPECT_EQ(chicken->cost()->qty(), -1);
    // An animal without rows still yields and eats harmless experience.
    auto cow = get<Animal>("68_1");
    ASSERT_TRUE(cow);
    EXPECT_EQ(cow->cost()->key(), Param::XP_KEY);
    EXPECT_EQ(cow->cost()->qty(), -1);
    EXPECT_EQ(cow->gain()->qty(), 1);
    // The fallback covers gain and cost only. The product stays null, so code that reads it must
    // check first.
    EXPECT_EQ(cow->productGain(), nullptr);
}

TEST_F(DataRecordsFarm, ClassWideLuckyGainsComeFromTheFirstLuckyOfTheTable) {
    // The field table's Lucky names one field (omID 5), and is still the whole table's.
    ASSERT_EQ(Field::luckyGains().size(), 1u);
    EXPECT_EQ(Field::luckyGains().front()->dataKey(), "70_24");
    // A Lucky belongs to the class whose table carries it and does not spread to the other
    // classes.
    EXPECT_TRUE(FruitTree::luckyGains().empty());
    EXPECT_TRUE(Factory::luckyGains().empty());
}

TEST_F(DataRecordsFarm, ClassWideLuckyGainsFollowANewLoad) {
    // This first read matters: an answer kept from it is exactly what must not survive the clear
    // below.
    ASSERT_EQ(Field::luckyGains().size(), 1u);
    DataManager::current().clear();
    EXPECT_TRUE(Field::luckyGains().empty());
}

TEST_F(DataRecordsFarm, FactoryRecipesAreSortedAndResolveTheirProduct) {
    auto factory = get<Factory>(Factory::FEEDER_KEY);
    ASSERT_TRUE(factory);
    std::vector<int> ids;
    for (const auto& recipe : factory->recipes()) ids.push_back(recipe->id());
    // The recipe of a missing factory joins none.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));

    auto recipe = factory->recipes().front();
    EXPECT_EQ(recipe->factory(), factory);
    // Both sides are pointers, so this checks that repeated calls answer the same object.
    EXPECT_EQ(recipe->gain(), recipe->gain());
    EXPECT_EQ(recipe->gain()->key(), Product::EGG_KEY);
    EXPECT_EQ(recipe->key(), "45_2");
    ASSERT_NE(recipe->icon(), nullptr);
    EXPECT_EQ(recipe->icon()->id(), 83);
    // A product that is not goods has no item and no icon.
    auto oddRecipe = factory->recipes().back();
    // data() finds the record whatever its class, while item() and icon() stay null when it is not
    // goods.
    EXPECT_NE(oddRecipe->data(), nullptr);
    EXPECT_EQ(oddRecipe->item(), nullptr);
    EXPECT_EQ(oddRecipe->icon(), nullptr);
}

TEST_F(DataRecordsFarm, CoopActionsHouseUpgradesAndShopTiersAreLinkedInOrder) {
    auto coop = get<Coop>("85_2");
    ASSERT_TRUE(coop);
    ASSERT_EQ(coop->actions().size(), 2u);
    EXPECT_EQ(coop->actions().front()->lv(), 1);
    // The link runs both ways: the action leads back to the same co-op object that lists it.
    EXPECT_EQ(coop->actions().front()->coop(), coop);

    auto silo = get<House>(House::SILO);
    ASSERT_TRUE(silo && silo->upgrade());
    EXPECT_EQ(silo->upgrades().size(), 2u);
    EXPECT_EQ(silo->upgrade()->assetName(), "h_244_1");
    EXPECT_EQ(get<House>(House::HOME)->upgrade(), nullptr);
    // An upgrade of a block without upgrade steps is attached nowhere.
    EXPECT_NE(std::dynamic_pointer_cast<Animal>(get<Upgrade>("47_3")->belongTo()), nullptr);

    auto sale = get<BlockSale>("48_1");
    ASSERT_TRUE(sale);
    ASSERT_EQ(sale->options().size(), 3u);
    EXPECT_EQ(sale->options().front()->lv(), 1);
    EXPECT_EQ(sale->options().back()->lv(), 10);
    EXPECT_EQ(sale->options().front()->blockSale(), sale);
    // Tier names are editor labels, blanked in play.
    EXPECT_EQ(sale->options().front()->name(), "");
    EXPECT_EQ(sale->options().front()->costs().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Animal>(sale->block()), nullptr);
    EXPECT_EQ(get<BlockSale>("48_2")->block(), nullptr);
    // The whole table is ordered by seq at the end of loading.
    auto& sales = DataManager::current().getAllData<BlockSale>();
    ASSERT_EQ(sales.size(), 2u);
    // Sale 2 comes before sale 1, so the order is visibly not that of the ids.
    EXPECT_EQ(sales.front()->id(), 2);
}

TEST_F(DataRecordsFarm, VillagerProfileAndCoopLists) {
    auto father = get<Npc>("8_3");
    ASSERT_TRUE(father);
    // Empty entries, keys of nothing and records of other classes are skipped.
    ASSERT_EQ(father->coops_1().size(), 1u);
    EXPECT_EQ(father->coops_1().front()->key(), "85_2");
    EXPECT_EQ(father->coopNames_2(), "정미소,마을회관");
    EXPECT_EQ(get<Npc>(Npc::ORVO_KEY)->coops_1().size(), 0u);
    EXPECT_EQ(father->coopNames_1(), "마을회관");
    EXPECT_DOUBLE_EQ(father->speed(), 0.5);
    // Setting a villager's grid position has no effect; the value read back is still 0.
    father->setGridX(7);
    EXPECT_EQ(father->gridX(), 0);
    // A villager acts as his own block, so code that asks a record for its block gets the villager
    // himself.
    EXPECT_EQ(father->block(), father);
    EXPECT_EQ(father->blockKey(), "8_3");
    EXPECT_FALSE(father->occupyNode());
    EXPECT_EQ(father->fileName(), "png/s_npc_3/texture.png");
}

TEST_F(DataRecordsFarm, PresetsQuestsAndGoalsResolveTheirRecords) {
    auto silo = get<MapPreset>(MapPreset::SILO_KEY);
    ASSERT_TRUE(silo);
    // The house is cast to Block so that both sides have one pointer type; the check is for the
    // same object.
    EXPECT_EQ(silo->block(), std::dynamic_pointer_cast<Block>(get<House>(House::SILO)));
    EXPECT_EQ(silo->showingName(), "'창고 자리' (창고)");
    EXPECT_EQ(get<MapPreset>("16_900")->blockName(), "NONE");

    auto first = get<Quest>("76_1");
    auto second = get<Quest>("76_2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->preQuestKey(), "");
    EXPECT_EQ(second->preQuestKey(), "76_1");
    EXPECT_EQ(second->preQuest(), first);
    EXPECT_EQ(first->npcKey(), "8_3");
    EXPECT_EQ(first->localName(), "첫 수확");
    EXPECT_EQ(second->localName(), "");
    // The shown rewards end with the villager's favour, even at 0, and are built once.
    const DataQtyList& shown = first->showingGains();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.front()->key(), "18_2");
    EXPECT_EQ(shown.back()->key(), "18_13");
    EXPECT_EQ(shown.back()->qty(), 0);
    // Equal addresses show that the second call answers the same list instead of building another.
    EXPECT_EQ(&first->showingGains(), &shown);
    // The favour is added to a separate list, so the quest's own gains keep their single entry.
    EXPECT_EQ(first->gains().size(), 1u);

    ASSERT_EQ(first->questGoals().size(), 2u);
    auto riceGoal = first->questGoals().front();
    auto presetGoal = first->questGoals().back();
    EXPECT_EQ(riceGoal->quest(), first);
    EXPECT_EQ(riceGoal->localName(), "쌀을 모아요");
    ASSERT_NE(riceGoal->icon(), nullptr);
    EXPECT_EQ(riceGoal->icon()->id(), 5);
    // A preset target shows the icon of the preset's block.
    ASSERT_NE(presetGoal->icon(), nullptr);
    EXPECT_EQ(presetGoal->icon()->id(), 83);
    auto emptyGoal = second->questGoals().front();
    EXPECT_EQ(emptyGoal->data(), nullptr);
    EXPECT_EQ(emptyGoal->icon(), nullptr);
    EXPECT_EQ(emptyGoal->hint(), "");
}

TEST_F(DataRecordsFarm, AchievementStepsClimbInSeqOrder) {
    auto group = get<GameGoalGroup>("56_1");
    ASSERT_TRUE(group);
    std::vector<int> quantities;
    for (const auto& step : group->gameGoals()) quantities.push_back(step->qty());
    // Fatal, because the lines below index three steps.
    ASSERT_EQ(quantities, (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(group->getNextGameGoal(group->gameGoals()[0]), group->gameGoals()[1]);
    EXPECT_EQ(group->getNextGameGoal(group->gameGoals()[2]), nullptr);
    // A step of another group has no place here: the climb starts at the first step.
    auto stranger = GameGoal::create(nlohmann::json{{"id", "9"}, {"gameGoalGroupID", "2"}});
    EXPECT_EQ(group->getNextGameGoal(stranger), group->gameGoals()[0]);
    // The stranger's row names group 2, but there is no step to go on to there, so the answer is
    // null rather than a first step.
    EXPECT_EQ(get<GameGoalGroup>("56_2")->getNextGameGoal(stranger), nullptr);
}

TEST_F(DataRecordsFarm, DialogueLinesAndWellKnownParameters) {
    auto start = get<Tutorial>("74_10");
    ASSERT_TRUE(start);
    ASSERT_EQ(start->words().size(), 2u);
    auto greeting = start->words().front();
    EXPECT_EQ(greeting->content(), "안녕, 첫 수확!");
    EXPECT_EQ(greeting->belongTo(), start);
    EXPECT_EQ(greeting->npc(), get<Npc>(Npc::ORVO_KEY));
    EXPECT_EQ(start->words().back()->content(), "");
    EXPECT_EQ(start->words().back()->icon(), nullptr);

    ASSERT_NE(Param::xp(), nullptr);
    EXPECT_EQ(Param::xp()->key(), Param::XP_KEY);
    EXPECT_EQ(Param::coin()->key(), Param::COIN_KEY);
    EXPECT_EQ(Param::favor()->key(), "18_13");
    // The stored tables have no such parameter, so the look-up answers null; each of these
    // look-ups depends on what is loaded.
    EXPECT_EQ(Param::cash(), nullptr);
    // A new load is looked up anew rather than answered from the old tables.
    DataManager::current().clear();
    EXPECT_EQ(Param::xp(), nullptr);
}

}  // namespace
}  // namespace orvo
