/*
 * Checks the symbols that pop out of a map point or drop into one. The calls on the UI manager add
 * symbols as children of whatever map the frame holds at that moment, and the tests read them back
 * from there. Map objects such as the warehouse are left out, and without a map the calls show
 * nothing. A symbol removes itself when its animation ends, so an empty map after enough time is
 * the sign of a finished effect.
 */
#include <memory>
#include <string>
#include <vector>

#include "EffectsTest.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/MapGainSymbol.h"

namespace orvo::test {
namespace {

class MapPopOutTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        frame.map = std::make_shared<platform::Sprite>();
        frame.root->addChildAt(frame.map, 0);
    }

    struct Pop {
        std::string key;
        int qty;
        double delay;
        bool operator==(const Pop&) const = default;
    };

    // Lists the symbols in the map's child order, which the cases compare with the order of their
    // entries. Symbols still waiting for their delay are included.
    std::vector<Pop> pops() const {
        std::vector<Pop> found;
        for (const auto& symbol : childrenOf<MapGainSymbol>(*frame.map)) {
            found.push_back({symbol->dataQty()->key(), symbol->dataQty()->qty(), symbol->delay()});
        }
        return found;
    }
};

TEST_F(MapPopOutTest, GoodsPopOneAfterAnotherAndMapObjectsNever) {
    struct Case {
        const char* name;
        DataQtyList entries;
        bool useSeperate;
        std::vector<Pop> expected;
    };
    // The skipped warehouse takes up no delay, so the carrot after it starts at 0. Whole entries
    // follow each other by 0.1 s and single units by 0.05 s: two carrots one by one give 0 and
    // 0.05, and the egg as third unit gets 0.1.
    const Case cases[] = {
        {"together",
         {qty(WAREHOUSE, 1), qty(CARROT, 2), qty(EGG, 1)},
         false,
         {{CARROT, 2, 0}, {EGG, 1, 0.1}}},
        {"one by one",
         {qty(WAREHOUSE, 1), qty(CARROT, 2), qty(EGG, 1)},
         true,
         {{CARROT, 1, 0}, {CARROT, 1, 0.05}, {EGG, 1, 0.1}}},
        // A cost's units pop as costs: three times -1, never as gains.
        {"a cost one by one", {qty(CARROT, -3)}, true, {{CARROT, -1, 0}, {CARROT, -1, 0.05}, {CARROT, -1, 0.1}}},
        {"a cost together", {qty(CARROT, -3)}, false, {{CARROT, -3, 0}}},
        {"nothing but a building", {qty(WAREHOUSE, 2)}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Time does not move between the cases, so the previous symbols are still on the map and
        // would be counted again.
        frame.map->removeChildren(0, -1, true);
        ui().showItemsOut(c.entries, 120, 80, c.useSeperate);
        const std::vector<Pop> found = pops();
        // Stops here on a wrong count, because the loop indexes both lists by the same i.
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].key, c.expected[i].key) << i;
            EXPECT_EQ(found[i].qty, c.expected[i].qty) << i;
            EXPECT_NEAR(found[i].delay, c.expected[i].delay, 1e-9) << i;
        }
        for (const auto& symbol : childrenOf<MapGainSymbol>(*frame.map)) {
            EXPECT_EQ(symbol->scale(), 0.8);
            EXPECT_EQ(symbol->x(), 120);
            EXPECT_EQ(symbol->y(), 80);
        }
    }
}

TEST_F(MapPopOutTest, PopOutsOwnThemselvesAndFollowTheMapOfTheMoment) {
    // Weak, so that the test does not keep the first map alive and can see when its last owner
    // lets go.
    std::weak_ptr<platform::Sprite> firstMap = frame.map;
    ui().showItemOut(qty(EGG, 1), 10, 10);
    ASSERT_EQ(frame.map->numChildren(), 1);

    // The farm scene is replaced (a visit, a test frame rebuilt): nothing may still point at the old one.
    frame.root->removeChild(frame.map);
    // removeChild dropped the root's reference and this assignment drops the frame's. Any other
    // owner, such as the egg's unfinished pop-out, would keep the old map from expiring.
    frame.map = std::make_shared<platform::Sprite>();
    frame.root->addChildAt(frame.map, 0);
    EXPECT_TRUE(firstMap.expired()) << "the effects keep no map of their own";

    ui().showSymbolOut(qty(CARROT, 2), 30, 40, 0.5);
    ASSERT_EQ(frame.map->numChildren(), 1);
    advanceTo(3);
    EXPECT_EQ(frame.map->numChildren(), 0) << "it removed itself at its end";

    // Both references have to go: the root's child and the pointer the effects look up.
    frame.root->removeChild(frame.map);
    frame.map.reset();
    ui().showItemsOut({qty(CARROT, 2)}, 0, 0, true);
    ui().showItemIn(qty(CARROT, 1), 0, 0);
    advanceTo(4);
    EXPECT_EQ(frame.root->numChildren(), 1) << "without a map nothing is shown anywhere";
}

TEST_F(MapPopOutTest, AnItemDropsIntoThePointAndOtherRecordsDoNothing) {
    ui().showItemIn(qty(WAREHOUSE, 1), 200, 300);
    EXPECT_EQ(frame.map->numChildren(), 0) << "a map object does not drop in";

    ui().showItemIn(qty(EGG, 1), 200, 300);
    // Strong pointers on purpose: the last check reads isDisposed after the symbol has left the
    // map.
    const auto drops = childrenOf<IconSymbol>(*frame.map);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->iconScale(), 0.8);
    // The drop begins 20 to the left of and 100 above the target: 200 - 20 = 180 and 300 - 100 =
    // 200.
    EXPECT_EQ(drops[0]->x(), 180);
    EXPECT_EQ(drops[0]->y(), 200);
    // After 0.2 s the symbol is halfway to the target on both axes: 190 between 180 and 200, 250
    // between 200 and 300.
    advanceTo(0.2);
    EXPECT_DOUBLE_EQ(drops[0]->x(), 190);
    EXPECT_DOUBLE_EQ(drops[0]->y(), 250);
    // Halfway through the landing, which leads from x 190 to 200 between 0.2 s and 0.6 s, hence
    // 195.
    advanceTo(0.4);
    EXPECT_DOUBLE_EQ(drops[0]->x(), 195) << "the landing takes 0.4 s";
    // Just past the end at 0.2 + 0.4 = 0.6 s.
    advanceTo(0.61);
    EXPECT_EQ(frame.map->numChildren(), 0);
    EXPECT_TRUE(drops[0]->isDisposed());
}

}  // namespace
}  // namespace orvo::test
