// Sowing: what is offered at a level, the pages and the seeds' arc, and a stroke of one seed over
// empty fields with its cost, journal, event and ripe-crop reminder.
#include "DragPanelTest.h"
#include "data/block/FruitField.h"
#include "event/MapEventType.h"
#include "log/object/FieldLog.h"
#include "platform/display/Button.h"
#include "ui/panel/SowOffer.h"
#include "ui/panel/SowPanel.h"
#include "ui/symbol/DataDragSymbol.h"

namespace orvo::test {
namespace {

using platform::Point;

std::vector<std::string> keysOf(const std::vector<std::shared_ptr<FruitField>>& crops) {
    std::vector<std::string> keys;
    for (const auto& crop : crops) keys.push_back(crop->key());
    return keys;
}

// The helpers hide the opening delay: seeds exist only once ZOOM_DURATION has passed, so openOn
// advances the frame that far before handing the panel back. seed counts within the shown page,
// not the whole offer, and gives null when that place holds no DataDragSymbol.
class Sowing : public DragPanelTest {
protected:
    std::shared_ptr<SowPanel> openOn(const std::string& key) {
        auto panel = open(std::make_shared<SowPanel>(100, 100, viewOf(key)), key, 90, 120);
        frame.advance(SowPanel::ZOOM_DURATION);
        return panel;
    }
    std::shared_ptr<DataDragSymbol> seed(const SowPanel& panel, int idx) {
        return std::dynamic_pointer_cast<DataDragSymbol>(panel.getSymbolByIdx(idx));
    }
};

// The offer holds each crop the level allows plus one beyond it. At level 0 that leaves just 52_1,
// and at level 12 ten crops are followed by 52_11 as a preview of the next level.
TEST_F(Sowing, TheOfferIsEveryCropOfTheLevelThenTheFirstAboveIt) {
    const auto crops = DataManager::current().getAllDataAs<FruitField>();
    struct Case {
        int lv;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {0, {"52_1"}},
        {1, {"52_1", "52_2", "52_3"}},
        {3, {"52_1", "52_2", "52_3", "52_4", "52_5"}},
        {12, {"52_1", "52_2", "52_3", "52_4", "52_5", "52_6", "52_7", "52_8", "52_9", "52_10", "52_11"}},
        {26, {"52_1", "52_2", "52_3", "52_4", "52_5", "52_6", "52_7", "52_8", "52_9", "52_10", "52_11", "52_12",
              "52_13", "52_14", "52_15", "52_16"}},
    };
    for (const auto& c : cases) EXPECT_EQ(keysOf(SowOffer::offer(crops, c.lv)), c.keys) << "level " << c.lv;

    // Four seeds fill a page and a started page counts in full, so 4 offered give 1 page, 5 give 2
    // and 17 give 5. An empty offer still has one page, never zero.
    const std::pair<std::size_t, int> pages[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {17, 5}};
    for (const auto& [offered, count] : pages) EXPECT_EQ(SowOffer::pageCount(offered), count) << offered;
    const Point arc[] = {{-260, -89}, {-180, -207}, {-52, -269}, {89, -260}};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(SowOffer::seedHome(k), arc[k]) << k;
}

TEST_F(Sowing, TheSeedsComeAfterTheOpeningAndPageFourToAPage) {
    int readies = 0;
    frame.root->addEventListener("ready", [&](platform::Event&) { ++readies; });
    const auto panel = open(std::make_shared<SowPanel>(100, 100, viewOf("m_1")), "m_1", 90, 120);
    EXPECT_EQ(panel->getSymbolByIdx(0), nullptr) << "no seed while the back opens";
    frame.advance(SowPanel::ZOOM_DURATION);
    EXPECT_EQ(readies, 1);
    ASSERT_EQ(panel->offered().size(), 11u) << "level 12: ten crops and the first of level 13";
    EXPECT_EQ(panel->pageCount(), 3);
    struct Page {
        int shown;
        std::size_t seeds;
        bool next, prev;
        std::string firstCrop;
    };
    // Eleven crops split into 4, 4 and 3. The next button is missing on the last page and the prev
    // button on the first, though paging by call wraps round at both ends.
    const Page walk[] = {{1, 4, true, false, "70_1"}, {2, 4, true, true, "70_5"}, {3, 3, false, true, "70_9"}};
    for (const auto& page : walk) {
        EXPECT_EQ(panel->shownPage(), page.shown);
        EXPECT_EQ(std::size_t(panel->symbolHolder()->numChildren()), page.seeds) << "page " << page.shown;
        EXPECT_EQ(panel->nextBtn()->visible(), page.next) << "page " << page.shown;
        EXPECT_EQ(panel->prevBtn()->visible(), page.prev) << "page " << page.shown;
        const auto first = seed(*panel, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->data()->key(), page.firstCrop);
        EXPECT_EQ(Point(first->x(), first->y()), Point(-260, -89));
        // Turning at the end of each pass means the third pass turns beyond page 3, which is why
        // the panel is back on page 1 after the loop.
        panel->showNextPage();
    }
    EXPECT_EQ(panel->shownPage(), 1) << "past the last page comes the first";
    panel->showPrevPage();
    EXPECT_EQ(panel->shownPage(), 3);
    EXPECT_EQ(Point(seed(*panel, 2)->x(), seed(*panel, 2)->y()), Point(-52, -269));
}

TEST_F(Sowing, TwoSeedsOverFiveFieldsSowTwoAndTellTheRestThereIsNoneLeft) {
    journalIntoStore(dragFarm());
    std::vector<std::shared_ptr<SowPanel>> sown;
    map->addEventListener(MapEventType::FIELDVIEW_SOW, [&](platform::Event& event) {
        // dataAs gives null for a payload of another type, so the later count of two also shows
        // that each event carried the panel itself.
        if (const auto* panel = event.dataAs<std::shared_ptr<SowPanel>>()) sown.push_back(*panel);
    });
    const auto panel = openOn("m_1");
    const auto rice = seed(*panel, 0);
    ASSERT_EQ(rice->data()->key(), "70_1");
    grab(*rice);
    dragTo(diamondFinger("m_1"));
    EXPECT_FALSE(fieldLog("m_1")->hasFruit()) << "the move that arms the stroke sows nothing";
    // The path begins on m_1 again because the first move there only armed the stroke. With two
    // seeds in hand, m_1 takes one, the ripe m_6 is passed without cost, m_2 takes the last, and
    // m_3, m_4 and m_5 each raise the text that none is left.
    dragThrough({diamondFinger("m_1"), diamondFinger("m_6"), diamondFinger("m_2"), diamondFinger("m_3"),
                 diamondFinger("m_4"), diamondFinger("m_5")});
    EXPECT_FALSE(panel->back()->visible()) << "far from home, the fan hides";
    lift();

    EXPECT_FALSE(onScene(*panel));
    EXPECT_EQ(owned("70_1"), 0);
    for (const char* key : {"m_1", "m_2"}) {
        const auto& log = fieldLog(key);
        // The record names the field crop 52_1, while the journal's "f" entry holds the seed item
        // 70_1 that was dragged.
        EXPECT_EQ(log->fruitFieldKey(), "52_1") << key;
        EXPECT_EQ(log->qty(), 2) << key;
        EXPECT_EQ(log->duration(), 30) << key;
        EXPECT_EQ(store->myLog()->at("fieldLog").at(key).at("f"), "70_1") << "journalled: " << key;
    }
    EXPECT_TRUE(fieldLog("m_6")->hasGatherFruit()) << "a ripe field is never sown again";
    for (const char* key : {"m_3", "m_4", "m_5"}) EXPECT_FALSE(fieldLog(key)->hasFruit()) << key;
    // Three texts, not four: the ripe m_6 raises none.
    EXPECT_EQ(floatingTexts(), std::vector<std::string>(3, SowPanel::NO_CROP_TEXT));
    EXPECT_EQ(sown.size(), 2u);
    EXPECT_EQ(store->myLog()->at("itemLog").at("70_1"), 0);
    ASSERT_EQ(notifications->allPending().size(), 1u) << "the second sowing's reminder replaces the first";
    EXPECT_EQ(notifications->pending(1)->message, "쌀다 자랐습니다. 지금 바로!");
    EXPECT_EQ(rice->label()->text(), "0");
}

// Only the field the panel was opened on can arm a stroke. Here the finger crosses m_2 and m_3 but
// not m_1, so lifting it spends no seed, keeps the panel open and returns the seed to its place on
// the arc.
TEST_F(Sowing, AStrokeThatNeverReachesTheTappedFieldSowsNothing) {
    const auto panel = openOn("m_1");
    grab(*seed(*panel, 0));
    dragThrough({diamondFinger("m_2"), diamondFinger("m_3"), nowhere()});
    lift();
    EXPECT_TRUE(onScene(*panel));
    EXPECT_FALSE(fieldLog("m_2")->hasFruit());
    EXPECT_EQ(owned("70_1"), 2);
    EXPECT_TRUE(panel->back()->visible());
    EXPECT_EQ(Point(seed(*panel, 0)->x(), seed(*panel, 0)->y()), Point(-260, -89));
}

TEST_F(Sowing, TheCropAboveThePlayersLevelCanBeSownByWhoeverOwnsIt) {
    auto farm = dragFarm();
    farm["playerInfo"]["lv"] = 1;
    farm["itemLog"]["70_3"] = 1;
    showFarm(farm);
    const auto panel = openOn("m_1");
    // Level 1 offers 52_1, 52_2 and then 52_3, the one above the level, so index 2 is the crop the
    // player may not yet have reached.
    const auto corn = seed(*panel, 2);
    ASSERT_EQ(corn->data()->key(), "70_3");
    grab(*corn);
    // The same point is given twice: the first move arms the stroke and the second one sows.
    dragThrough({diamondFinger("m_1"), diamondFinger("m_1")});
    lift();
    EXPECT_EQ(fieldLog("m_1")->fruitFieldKey(), "52_3");
    EXPECT_EQ(owned("70_3"), 0);
}

}  // namespace
}  // namespace orvo::test
