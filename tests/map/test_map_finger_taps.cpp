// Taps with the finger on the taps' farm under the camera, where a player meets them: a pet's
// outing pays once, when the pet is home; a house keeps one pet; a second tap on an empty field or
// an obstacle leaves its panel as it is; a truck collected stands beside its garage as a ready one.
#include "MapObjectPanelTest.h"
#include "WindowTestTools.h"
#include "tests/support/InstalledRuntime.h"
#include "data/block/Pet.h"
#include "data/item/Param.h"
#include "data/meta/MapPreset.h"
#include "event/MapEventType.h"
#include "log/object/GarageLog.h"
#include "log/object/PetLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/blockView/Commander.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/TruckView.h"
#include "platform/core/AppRuntime.h"
#include "platform/display/Button.h"
#include "toolkit/asset/HitTestHelper.h"
#include "ui/panel/ObstaclePanel.h"
#include "ui/panel/PetFeedPanel.h"
#include "ui/panel/PetHousePanel.h"
#include "ui/panel/PetViewDetailPanel.h"
#include "ui/panel/SowPanel.h"
#include "ui/pet/PetSelectWindow.h"

namespace orvo::test {
namespace {

constexpr const char* PET_HOUSE = "m_11";  // a pet house at (6, 15)
constexpr const char* PET = "15_11";
constexpr const char* EMPTY_FIELD = "m_3";
constexpr const char* OBSTACLE = "16_900";

// A HUD whose detail slot shows the bar at the bottom middle of the screen, at its design size.
class BarSlotHud : public BodyHud {
public:
    static constexpr double BAR_WIDTH = 400;
    static constexpr double BAR_HEIGHT = 120;

    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) override {
        removeDetailPanel();
        bar = detailPanel;
        bar->setPosition((1280 - BAR_WIDTH) / 2, 720 - BAR_HEIGHT);
        body->addChild(bar);
    }
    void removeDetailPanel() override {
        if (bar) bar->removeFromParent(true);
        bar.reset();
    }
    void removeDetailPanelAndShowBottom() override { removeDetailPanel(); }

    std::shared_ptr<platform::DisplayObject> bar;
};

// The game clock runs on the frame's clock, so walks and waits take game time as they take frames;
// a fresh clock and ticker come and go with each test.
class FingerTaps : public MapObjectPanelTest {
protected:
    void SetUp() override {
        runtime.install(std::make_shared<platform::AppRuntime>(
            std::shared_ptr<platform::Clock>(std::shared_ptr<void>(), &frame.clock)));
        SuperManager::resetForTests();
        MapObjectPanelTest::SetUp();
        frame.gnb = &bars;
        frame.root->addChild(bars.body);
        map->addEventListener(MapEventType::BLOCKVIEW_SELECTED, [this](platform::Event&) { ++selections; });
    }

    void TearDown() override {
        MapObjectPanelTest::TearDown();
        SuperManager::resetForTests();
        runtime.restore();
    }

    // The taps' farm with its ginseng field moved off the cells before the pet house, where it
    // would stand in front of the pets.
    nlohmann::json farm() const override {
        std::ifstream in(mapFixture("taps-farm.json"));
        nlohmann::json saved = nlohmann::json::parse(in);
        saved["mapLog"]["m_13"]["x"] = 20;
        saved["mapLog"]["m_13"]["y"] = 24;
        return saved;
    }

    // The camera over the view, then the finger on a point where the view itself shows: other
    // objects may stand in front of parts of it.
    void tapView(const BlockView& view) {
        camera->moveToCenter(view.x(), view.y());
        const platform::Rectangle bounds = view.getBounds(nullptr);
        for (double down = 0.1; down < 1; down += 0.1) {
            for (double across = 0.1; across < 1; across += 0.1) {
                const platform::Point at{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
                if (shownAt(at) == &view) {
                    tap(at);
                    return;
                }
            }
        }
        ADD_FAILURE() << "the view of " << view.hasBlockKey() << " shows nowhere on the screen";
    }
    // The map object whose opaque picture the finger meets at the point, if any.
    const BlockView* shownAt(const platform::Point& at) const {
        const platform::DisplayObject* touched = frame.stage->hitTest(at);
        for (const platform::DisplayObject* object = touched; object; object = object->parent()) {
            if (const auto* view = dynamic_cast<const BlockView*>(object)) {
                return HitTestHelper::checkPixelHit(touched, view, at) ? view : nullptr;
            }
        }
        return nullptr;
    }
    void tapView(const std::string& recordKey) {
        const auto view = viewOf(recordKey);
        ASSERT_NE(view, nullptr) << recordKey;
        tapView(*view);
    }
    // The finger on a button of a panel or window that is on the screen.
    void tapButton(const platform::DisplayObject& button) { WindowTestTools::tap(frame, button); }

    std::shared_ptr<PetView> petOf(const std::string& houseKey) {
        for (const auto& pet : map->finder().getChildrenByClass<PetView>()) {
            if (pet->petLog() && pet->petLog()->key() == houseKey) return pet;
        }
        return nullptr;
    }
    // The pet's bar while the HUD shows it.
    std::shared_ptr<PetViewDetailPanel> petBar() const {
        return bars.bar && bars.bar->parent() ? std::dynamic_pointer_cast<PetViewDetailPanel>(bars.bar) : nullptr;
    }
    std::shared_ptr<PetHouseView> house() {
        for (const auto& view : map->finder().getChildrenByClass<PetHouseView>()) {
            if (view->hasBlockKey() == PET_HOUSE) return view;
        }
        return nullptr;
    }
    std::shared_ptr<PetSelectWindow> question() const { return WindowTestTools::topWindowAs<PetSelectWindow>(frame); }
    std::int64_t storedCoins() const { return store->myLog()->at("itemLog").value(Param::COIN_KEY, std::int64_t{0}); }

    // Frames of 0.1 s until the walker stands still (at most a minute).
    void walkToTheEnd(PetView& pet) {
        for (int step = 0; step < 600 && pet.commander()->isWalking(); ++step) frame.advance(0.1);
        ASSERT_FALSE(pet.commander()->isWalking());
    }
    // Frames until the adoption question has started and shows its buttons.
    std::shared_ptr<PetSelectWindow> waitForQuestion() {
        for (int step = 0; step < 600; ++step) {
            if (const auto asked = question(); asked && asked->yesBtn()) {
                frame.advance(0.5);
                return asked;
            }
            frame.advance(0.1);
        }
        return nullptr;
    }
    // The house's feeding panel, with the pet it brings fixed, pressed with the finger: the pet
    // that walks in.
    std::shared_ptr<PetView> callAPet() {
        tapView(*house());
        const auto panel = panelOf<PetFeedPanel>();
        if (!panel) return nullptr;
        panel->setPresetPet(DataManager::current().getDataByKeyAs<Pet>(PET));
        tapButton(*panel->okBtn());
        return panel->newPetView();
    }

    BarSlotHud bars;
    int selections = 0;
    orvo::test::InstalledRuntime runtime;
};

// The pet earns its 10 coins and 10 experience once per outing, when it is home: not while it walks,
// not again on the next tap, not after its rest, not for being fed.
TEST_F(FingerTaps, APetsOutingPaysOnceWhenThePetIsHome) {
    nlohmann::json saved = farm();
    saved["petLog"][PET_HOUSE] = {{"s", now() - 100}, {"d", 0}, {"p", PET}, {"n", "바둑이"}};
    journalIntoStore(saved);
    const auto pet = petOf(PET_HOUSE);
    ASSERT_NE(pet, nullptr);
    const std::int64_t coins = me.coin();
    const std::int64_t xp = me.xp();

    tapView(*pet);
    ASSERT_NE(petBar(), nullptr) << "a pet at home shows its bar";
    tapButton(*petBar()->playBtn());
    ASSERT_TRUE(pet->commander()->isWalking()) << "the play button sends it out";
    EXPECT_EQ(petBar(), nullptr);

    passGameSeconds(1);
    frame.advance(0.5);
    const int before = selections;
    tapView(*pet);
    EXPECT_EQ(selections, before + 1) << "the finger reached the pet";
    EXPECT_EQ(me.coin(), coins) << "one second into its outing it has earned nothing";
    EXPECT_TRUE(pet->commander()->isWalking()) << "and it walks on";
    EXPECT_EQ(petBar(), nullptr) << "a walking pet shows no bar";

    walkToTheEnd(*pet);
    passGameSeconds(1);
    tapView(*pet);
    EXPECT_EQ(me.coin(), coins + 10) << "home again: the outing pays";
    EXPECT_EQ(me.xp(), xp + 10);
    EXPECT_EQ(storedCoins(), coins + 10) << "reward and record reach the store together";
    EXPECT_EQ(store->myLog()->at("petLog").at(PET_HOUSE).at("d"), 10);

    tapView(*pet);
    EXPECT_EQ(me.coin(), coins + 10) << "the next tap pays nothing";
    EXPECT_NE(petBar(), nullptr) << "the resting pet shows its bar";

    // Fed while it rests: a minute's timer, no outing.
    tapView(*house());
    const auto feeding = panelOf<PetHousePanel>();
    ASSERT_NE(feeding, nullptr);
    tapButton(*feeding->feedBtn());
    passGameSeconds(1);
    tapView(*pet);
    EXPECT_EQ(me.coin(), coins + 10) << "feeding earns nothing";

    passGameSeconds(601);
    tapView(*pet);
    EXPECT_EQ(me.coin(), coins + 10) << "nor does the end of its rest";
    EXPECT_EQ(me.xp(), xp + 10);
    EXPECT_NE(petBar(), nullptr);
    EXPECT_EQ(storedCoins(), coins + 10);
}

// A pet on its way to the house or one sent away is not asked to stay; a stale question answered
// "yes" keeps no second pet under the house's key.
TEST_F(FingerTaps, AHouseKeepsOnePet) {
    journalIntoStore();
    const auto home = house();
    ASSERT_NE(home, nullptr);
    const auto refused = callAPet();
    ASSERT_NE(refused, nullptr);
    ASSERT_TRUE(refused->commander()->isWalking());
    frame.advance(0.5);
    int before = selections;
    tapView(*refused);
    EXPECT_EQ(selections, before + 1) << "the finger reached the pet";
    EXPECT_EQ(question(), nullptr) << "no question while it walks";

    auto asked = waitForQuestion();
    ASSERT_NE(asked, nullptr) << "asked once it has arrived";
    tapButton(*asked->noBtn());
    for (int step = 0; step < 10; ++step) frame.advance(0.1);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(home->petView(), nullptr);
    before = selections;
    tapView(*refused);
    EXPECT_EQ(selections, before + 1);
    EXPECT_EQ(question(), nullptr) << "a pet sent away is not asked again";

    const auto kept = callAPet();
    ASSERT_NE(kept, nullptr);
    asked = waitForQuestion();
    ASSERT_NE(asked, nullptr);
    tapButton(*asked->yesBtn());
    for (int step = 0; step < 10; ++step) frame.advance(0.1);
    const auto record = me.petLogger().findAs<PetLog>(PET_HOUSE);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(kept->petLog(), record);
    const nlohmann::json stored = store->myLog()->at("petLog");

    // A question still open for the pet sent away, answered "yes".
    WindowManager::current().openPetSelectWindow(home, refused);
    asked = waitForQuestion();
    ASSERT_NE(asked, nullptr);
    tapButton(*asked->yesBtn());
    for (int step = 0; step < 10; ++step) frame.advance(0.1);
    EXPECT_EQ(me.petLogger().find(PET_HOUSE), record) << "one pet per house";
    EXPECT_EQ(refused->petLog(), nullptr);
    EXPECT_EQ(store->myLog()->at("petLog"), stored);
}

// A second tap on the object whose pop-over is open changes nothing: the same panel stays.
TEST_F(FingerTaps, ASecondTapOnAnEmptyFieldOrAnObstacleLeavesItsPanelOpen) {
    journalIntoStore();
    struct Case {
        const char* key;
        std::function<std::shared_ptr<Panel>()> open;
    };
    const Case cases[] = {
        {EMPTY_FIELD, [this] { return std::static_pointer_cast<Panel>(panelOf<SowPanel>()); }},
        {OBSTACLE, [this] { return std::static_pointer_cast<Panel>(panelOf<ObstaclePanel>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        tapView(c.key);
        const auto first = c.open();
        ASSERT_NE(first, nullptr);
        frame.advance(0.5);
        const int before = selections;
        tapView(c.key);
        EXPECT_EQ(c.open(), first) << "the panel stays open, not opened anew";
        EXPECT_EQ(first->parent(), &map->panelContainer());
        EXPECT_EQ(selections, before) << "nothing happens";
        map->hidePanels();
    }
}

// Collected, the truck stands two cells right of its garage, in front of it, turned by its facing
// as a ready truck is when the farm is built; its next drive is not mirrored.
TEST_F(FingerTaps, ACollectedTruckStandsBesideItsGarageAsAReadyOne) {
    nlohmann::json saved = farm();
    saved["garageLog"][MapPreset::FIRST_GARAGE_KEY] = {
        {"t", "20_1"}, {"tg", {"22_1"}}, {"s", now() - 170}, {"d", 180}, {"q", 0}, {"r", 0},
        {"g", {{{"k", Param::COIN_KEY}, {"q", 120}}}}};
    journalIntoStore(saved);
    const auto garage = std::dynamic_pointer_cast<GarageView>(viewOf(MapPreset::FIRST_GARAGE_KEY));
    ASSERT_NE(garage, nullptr);
    const auto record = garage->garageLog();
    ASSERT_NE(record, nullptr);
    const auto truck = std::dynamic_pointer_cast<TruckView>(record->truckView());
    ASSERT_NE(truck, nullptr);
    // Home up the main road to the garage's row.
    map->finishTruck(record);
    for (int step = 0; step < 600 && truck->commander()->isWalking(); ++step) frame.advance(0.1);
    ASSERT_EQ(truck->gridY(), garage->gridY());
    passGameSeconds(20);
    ASSERT_TRUE(record->isComplete());
    const std::int64_t coins = me.coin();

    tapView(*garage);
    EXPECT_EQ(me.coin(), coins + 120) << "collected";
    EXPECT_EQ(truck->gridX(), garage->gridX() + 2);
    EXPECT_EQ(truck->gridY(), garage->gridY());
    EXPECT_DOUBLE_EQ(truck->x(), garage->x() + 100);
    EXPECT_DOUBLE_EQ(truck->y(), garage->y() + 50);
    BlockViewContainerStack& stack = map->viewStack();
    EXPECT_EQ(stack.layerOf(*truck), stack.layer(truck->gridX() + truck->gridY())) << "in its own cell's layer";
    EXPECT_GT(stack.getChildIndex(stack.layerOf(*truck)), stack.getChildIndex(stack.layerOf(*garage)))
        << "drawn in front of its garage";
    EXPECT_EQ(map->mapGrid().getOccupant(truck->gridX(), truck->gridY()), truck);
    EXPECT_DOUBLE_EQ(truck->scaleX(), 1) << "the view itself is not mirrored";
    EXPECT_EQ(truck->dirX(), -1) << "it faces the road by its facing";
    ASSERT_NE(truck->body(), nullptr);
    EXPECT_LT(truck->body()->scaleX(), 0);

    map->startTruck(garage, record);
    frame.advance(0.5);
    EXPECT_DOUBLE_EQ(truck->scaleX(), 1) << "it drives off unmirrored";
}

}  // namespace
}  // namespace orvo::test
