// The ginseng drag: the seed symbol held, dragged past the threshold and over fields; one seed per
// field, checked field by field; the records journalled with the seed taken; a reused overlay.
#include "MapTouchTest.h"
#include "event/DragContainerEvent.h"
#include "event/MapEventType.h"
#include "log/object/GinsengLog.h"
#include "manager/WindowManager.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/dragContainer/GinsengContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/symbol/ItemDragSymbol.h"

namespace orvo::test {
namespace {

// Key of the seed in the player's stock and in the stored itemLog. The fixture's farm starts with
// 2 of them, and the counts in the tests build on that.
constexpr const char* SEED = "70_32";

// Opens the overlay on a farm with four ginseng fields: m_22 to m_24 are ready to sow, m_25 is
// already growing at age 2. The tests drive it through press, moveTo and release, and read the
// outcome from the fields, the player's stock and the sowing count.
class GinsengDrag : public MapTouchTest {
protected:
    // The base set-up has to come first, since the window manager is started on its frame and the
    // views are looked up on its map.
    void SetUp() override {
        MapTouchTest::SetUp();
        WindowManager::current().start(frame);
        for (const char* key : {"m_22", "m_23", "m_24", "m_25"}) {
            fields.push_back(std::static_pointer_cast<GinsengFieldView>(viewOf(key)));
            ASSERT_NE(fields.back(), nullptr) << key;
        }
        // The fields are brought round the screen's centre before any gesture, because the tests
        // aim at screen positions.
        camera->moveToCenter(fields[1]->x(), fields[1]->y());
        overlay = GinsengContainer::open(*map, fields[0]);
        // Counts the sow events the map receives, whichever field they come from.
        map->addEventListener(MapEventType::FIELDVIEW_SOW, [this](platform::Event&) { ++sowings; });
    }

    void TearDown() override {
        // The window manager is stopped while the frame it was started on still exists; the base
        // tears down after it.
        WindowManager::current().stop();
        MapTouchTest::TearDown();
    }

    // Worked out anew on each call, as the symbol moves with the drag and with the overlay's
    // field.
    platform::Point seedOnScreen() const { return overlay->symbol()->localToGlobal({0, 0}); }
    // The middle of a field's picture on the screen.
    static platform::Point middleOf(const BlockView& view) {
        const platform::Rectangle bounds = view.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    // Presses the seed and drags it past the threshold; the finger stays down.
    void pickUpSeed() {
        const platform::Point seed = seedOnScreen();
        press(seed);
        // Ten pixels make 100 squared, above the threshold of 64. This move starts the drag
        // without bringing the seed along, so the next moveTo is the first that can reach a field.
        moveTo({seed.x + 10, seed.y});
    }

    std::size_t alertsShown() const {
        std::size_t count = 0;
        for (const auto& child : frame.layer->children()) {
            if (const auto alert = std::dynamic_pointer_cast<AlertWindow>(child)) {
                // Matches by text, so that other alerts on the layer are not counted.
                count += alert->text() == GinsengContainer::NO_SEED_MESSAGE;
            }
        }
        return count;
    }

    // In key order: indices 0 to 2 are the ready fields, index 3 is the growing one.
    std::vector<std::shared_ptr<GinsengFieldView>> fields;
    std::shared_ptr<GinsengContainer> overlay;
    int sowings = 0;
};

TEST_F(GinsengDrag, TheSeedWaitsBesideTheFieldAndAPressWithoutADragSowsNothing) {
    const auto symbol = overlay->symbol();
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(overlay->parent(), map.get());
    EXPECT_DOUBLE_EQ(symbol->x(), fields[0]->x() - GinsengContainer::SYMBOL_OFFSET);
    EXPECT_DOUBLE_EQ(symbol->y(), fields[0]->y() - GinsengContainer::SYMBOL_OFFSET);
    // The label reads stock over need: 2 seeds held, 1 needed for a field.
    EXPECT_EQ(symbol->label()->text(), "2/1");
    EXPECT_EQ(symbol->label()->format().color, ItemDragSymbol::ENOUGH_COLOR);

    tap(seedOnScreen());
    EXPECT_EQ(sowings, 0);
    EXPECT_EQ(overlay->parent(), map.get()) << "the overlay stays";
}

TEST_F(GinsengDrag, TheMoveThatPassesTheThresholdStartsTheDragAndTheNextBringsTheSeed) {
    int started = 0;
    overlay->addEventListener(DragContainerEvent::DRAG_START, [&](platform::Event&) { ++started; });
    const auto symbol = overlay->symbol();
    // Position and map offset are noted before the press, as they are what a drag over no field
    // must restore or leave alone.
    const platform::Point home{symbol->x(), symbol->y()};
    const double mapX = map->x();
    const platform::Point seed = seedOnScreen();
    press(seed);
    // 64 units squared at ratio 1: 7 pixels hold, 8 start the drag.
    moveTo({seed.x - 7, seed.y});
    EXPECT_EQ(started, 0);
    moveTo({seed.x - 8, seed.y});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(platform::Point(symbol->x(), symbol->y()), home) << "the starting move leaves the seed";
    moveTo({seed.x, seed.y - 200});
    EXPECT_EQ(symbol->localToGlobal({0, 0}), platform::Point(seed.x, seed.y - 200));
    EXPECT_FALSE(symbol->dragArrow()->visible());
    EXPECT_EQ(map->x(), mapX) << "the map does not pan under a drag";
    release({seed.x, seed.y - 200});
    EXPECT_EQ(platform::Point(symbol->x(), symbol->y()), home) << "a drag over no field puts the seed back";
    EXPECT_TRUE(symbol->dragArrow()->visible());
    EXPECT_EQ(overlay->parent(), map.get());
}

TEST_F(GinsengDrag, OneDragSowsEveryReadyFieldItCrossesOnceWithOneSeedEach) {
    // Raises the stock from 2 to 3, one seed for each ready field, so a field passed over is not
    // explained by a lack of seeds.
    me.gainItem(SEED, 1, false);
    pickUpSeed();
    // Field 0 is crossed twice and the growing field 3 once; neither crossing may cost a seed.
    for (const auto& field : {fields[0], fields[1], fields[0], fields[3], fields[2]}) moveTo(middleOf(*field));
    EXPECT_EQ(sowings, 3) << "each ready field once; the growing one is passed over";
    EXPECT_EQ(me.findQty(SEED), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto record = fields[i]->ginsengLog();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->duration(), GinsengContainer::GROWTH_SECONDS);
        EXPECT_EQ(record->startTime(), SuperManager::ticker().currentTime());
        EXPECT_EQ(record->age(), 1);
        // The field and the player's logger must hold the same record object, not equal copies.
        EXPECT_EQ(me.ginsengLogger().find(fields[i]->hasBlockKey()), record);
    }
    EXPECT_EQ(fields[3]->ginsengLog()->age(), 2) << "the growing field keeps its record";
    EXPECT_EQ(overlay->symbol()->label()->text(), "0/1");
    release(middleOf(*fields[2]));
    EXPECT_EQ(overlay->parent(), nullptr) << "a drag that sowed closes the overlay";
    EXPECT_EQ(alertsShown(), 0u);
}

TEST_F(GinsengDrag, AFieldWithoutASeedLeftIsToldSoAndStaysUnsown) {
    pickUpSeed();
    // The stock of 2 is used up on the first two fields, so the third is reached with none left.
    for (const auto& field : {fields[0], fields[1], fields[2]}) moveTo(middleOf(*field));
    EXPECT_EQ(sowings, 2);
    EXPECT_EQ(me.findQty(SEED), 0);
    EXPECT_EQ(fields[2]->ginsengLog(), nullptr) << "the third field is not sown";
    EXPECT_EQ(alertsShown(), 1u);
    EXPECT_EQ(overlay->symbol()->label()->text(), "0/1");
    EXPECT_EQ(overlay->symbol()->label()->format().color, ItemDragSymbol::SHORT_COLOR);
    // Another move over the refused field must not raise a second alert, or every move of the
    // finger there would add one.
    moveTo(middleOf(*fields[2]));
    EXPECT_EQ(alertsShown(), 1u) << "a field is tried once per drag";
    release(middleOf(*fields[2]));
    // The overlay closes although the last field failed, since the drag did sow two others.
    EXPECT_EQ(overlay->parent(), nullptr);
}

TEST_F(GinsengDrag, TheSeedTakenAndTheStartedFieldReachTheLocalStoreTogether) {
    journalIntoStore();
    // The view is looked up and the overlay opened again after journalIntoStore, instead of using
    // those from SetUp.
    const auto field = std::static_pointer_cast<GinsengFieldView>(viewOf("m_22"));
    overlay = GinsengContainer::open(*map, field);

    pickUpSeed();
    moveTo(middleOf(*field));
    // Read while the finger is still down: the seed spent (2 - 1 = 1) and the new record must be
    // stored by the sowing itself, not at the end of the drag. If only one of them were stored, a
    // reload would give a free field or lose a seed.
    const nlohmann::json& image = *store->myLog();
    EXPECT_EQ(image.at("itemLog").at(SEED), 1);
    EXPECT_EQ(image.at("ginsengLog").at("m_22").at("d"), GinsengContainer::GROWTH_SECONDS);
    EXPECT_EQ(image.at("ginsengLog").at("m_22").at("s"), SuperManager::ticker().currentTime());
    EXPECT_EQ(image.at("ginsengLog").at("m_22").at("a"), 1);
}

TEST_F(GinsengDrag, ATapOnAnotherReadyFieldReusesTheOpenOverlay) {
    const auto again = GinsengContainer::open(*map, fields[1]);
    // The open overlay is moved to the new field and returned, so callers holding the old pointer
    // still hold the current one.
    EXPECT_EQ(again, overlay);
    int overlays = 0;
    for (const auto& child : map->children()) overlays += std::dynamic_pointer_cast<GinsengContainer>(child) != nullptr;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(map->getChildAt(-1), overlay) << "on top of the map";
    ASSERT_NE(overlay->symbol(), nullptr);
    EXPECT_DOUBLE_EQ(overlay->symbol()->x(), fields[1]->x() - GinsengContainer::SYMBOL_OFFSET);
    // The symbol of the earlier field must be gone, not left beside the new one.
    EXPECT_EQ(overlay->numChildren(), 1) << "one seed";
}

// The overlay belongs to the farm it was opened on: paused for a visit or cleared for the next farm,
// the map takes it away, and a drag where the seed was spends no seed of the player's and leaves the
// player's own ginseng records (the visited farm's fields bear the same keys) as they were.
TEST_F(GinsengDrag, TheOverlayGoesWithItsFarm) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"paused for a visit", [this] { map->pause(); }},
        {"cleared for the next farm", [this] { map->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the player's own farm drawn afresh, so the second does not depend
        // on what the first left behind.
        map->clear();
        map->show(&me);
        overlay = GinsengContainer::open(*map, std::static_pointer_cast<GinsengFieldView>(viewOf("m_22")));
        // The place is noted while the overlay is still on the map; the gesture later presses the
        // same spot.
        const platform::Point seed = seedOnScreen();
        const nlohmann::json ownRecords = me.ginsengLogger().toJSON();
        const std::int64_t seeds = me.findQty(SEED);

        c.leave();
        EXPECT_EQ(overlay->parent(), nullptr) << "the overlay is gone";
        nlohmann::json farm = touchFarm();
        // Without ginseng records each field of the visited farm is ready, m_25 included, so an
        // overlay that had survived would find something to sow.
        farm["ginsengLog"] = nlohmann::json::object();
        Player visited("p2");
        visited.reset(farm);
        map->clear();
        map->show(&visited);
        // Touches are switched on for the visited farm, so the gesture cannot pass merely because
        // input is off.
        map->setTouchable(true);
        const auto theirField = viewOf("m_25");
        ASSERT_NE(theirField, nullptr);
        press(seed);
        moveTo({seed.x + 10, seed.y});
        moveTo(middleOf(*theirField));
        release(middleOf(*theirField));
        // The counter is not reset between the cases, so it has to stay 0 through both.
        EXPECT_EQ(sowings, 0);
        EXPECT_EQ(me.findQty(SEED), seeds) << "no seed of the player's is spent";
        EXPECT_EQ(me.ginsengLogger().toJSON(), ownRecords) << "the player's own records stay";
    }
}

}  // namespace
}  // namespace orvo::test
