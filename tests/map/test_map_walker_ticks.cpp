// The walkers' ticks: villagers follow their records with the request bubble, pets rest or look
// about, animals show their state and hop, trucks come home; and the walkers' sizes.
#include "WalkerTest.h"
#include "data/block/Animal.h"
#include "data/block/Npc.h"
#include "data/block/Pet.h"
#include "data/block/Salesman.h"
#include "data/block/Truck.h"
#include "eventType/TruckEventType.h"
#include "helper/RandomGenerator.h"
#include "log/object/AnimalLog.h"
#include "log/object/GarageLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/Commander.h"
#include "map/blockView/NpcView.h"
#include "map/blockView/PetView.h"
#include "map/blockView/SalesmanView.h"
#include "map/blockView/TruckView.h"
#include "platform/display/Image.h"

namespace orvo::test {
namespace {

// Fixture for single ticks of walkers; the tests set records and the game clock and then call
// tick() themselves.
class WalkerTicks : public WalkerTest {
protected:
    // The random source is static and would outlive the test, so a fixed draw left in place would
    // steer the tests that follow.
    void TearDown() override {
        RandomGenerator::setSource({});
        WalkerTest::TearDown();
    }

    // Makes the view from a record, so that its ticks have a state to follow. A failed cast is
    // only reported by EXPECT, because gtest's ASSERT cannot be used in a function that returns a
    // value.
    std::shared_ptr<NpcView> villagerWith(const std::shared_ptr<NpcLog>& record, int gridX = 3, int gridY = 3) {
        auto villager = std::dynamic_pointer_cast<NpcView>(BlockManager::current().makeByHasBlock(record));
        EXPECT_NE(villager, nullptr);
        map->addBlockView(villager, gridX, gridY, false);
        return villager;
    }
};

TEST_F(WalkerTicks, AVillagerSitsAtItsFirstTickAndShowsItsPulsingBubbleWhileItsOrderWaits) {
    const auto npc = DataManager::current().getDataByKeyAs<Npc>(Npc::ORVO_KEY);
    ASSERT_NE(npc, nullptr);
    // Ten of the 600 seconds have passed, so the order is not yet due and the villager starts in
    // state 1.
    const auto record = std::make_shared<NpcLog>(npc->key(), now() - 10, 600);
    const auto villager = villagerWith(record);
    EXPECT_EQ(villager->state(), 1u);
    EXPECT_EQ(villager->movementID(), NpcView::IDLE);
    const auto& bubble = villager->requestBubble();
    ASSERT_NE(bubble, nullptr) << "the request bubble of the villagers' atlas";
    EXPECT_FALSE(bubble->visible());
    // The bubble sits above the head: y grows downwards, so the villager's height is taken as
    // negative.
    EXPECT_DOUBLE_EQ(bubble->y(), -npc->tall());

    villager->tick();
    EXPECT_EQ(villager->movementID(), NpcView::SIT) << "whatever its state, it sits after its first tick";
    EXPECT_FALSE(bubble->visible());

    // Laughing differs from the sitting that the first tick set, so a tick that wrongly set the
    // movement again would show.
    villager->happy();
    villager->tick();
    EXPECT_EQ(villager->movementID(), NpcView::LAUGH) << "an unchanged state leaves the movement alone";

    // With the ten seconds already gone this makes 610 of 600, which takes the record into state
    // 2.
    advanceGameTime(600);
    villager->tick();
    EXPECT_EQ(villager->state(), 2u);
    EXPECT_TRUE(bubble->visible());
    EXPECT_TRUE(villager->pulsing());
    EXPECT_EQ(villager->movementID(), NpcView::SIT);
    // The number of scheduled entries stands for the number of pulses: a second one would add to
    // it and swell the bubble twice.
    const std::size_t running = frame.scheduler.size();
    villager->showRequest();
    EXPECT_EQ(frame.scheduler.size(), running) << "a second showRequest keeps the one pulse";

    // The pulse brings the bubble to the front, swells it to 1.1 in 0.1 s and back 0.1 s later.
    villager->walkFront(1);
    EXPECT_NE(villager->getChildIndex(bubble.get()), villager->numChildren() - 1) << "the rebuilt clip landed on top";
    runSeconds(1);
    EXPECT_EQ(villager->getChildIndex(bubble.get()), villager->numChildren() - 1);
    double largest = 0;
    // The peak can fall between two frames, so the largest scale seen is kept and compared with a
    // tolerance of 0.02. The run of 16 frames also has to cover the way back, as the scale must be
    // 1 again at its end.
    for (int i = 0; i < 16; ++i) {
        runFrames(1);
        largest = std::max(largest, bubble->scaleX());
    }
    EXPECT_NEAR(largest, 1.1, 0.02);
    EXPECT_NEAR(bubble->scaleX(), 1, 1e-9);

    // The order is still waiting, yet an owed spin takes the state back to 1, which must hide the
    // bubble and stop its pulse as well.
    record->setSpin(1);
    villager->tick();
    EXPECT_EQ(villager->state(), 1u) << "a spin owed first";
    EXPECT_FALSE(bubble->visible());
    EXPECT_FALSE(villager->pulsing());

    // The pulse is started once more so that the removal below meets a running one.
    record->setSpin(0);
    villager->tick();
    ASSERT_TRUE(villager->pulsing());
    map->removeBlockView(villager);
    EXPECT_FALSE(villager->pulsing()) << "removal stops the pulse";
    // A pulse left behind would go on working on a view that is no longer on the map.
    EXPECT_EQ(frame.scheduler.size(), 0u);
}

TEST_F(WalkerTicks, AVillagerWithoutRecordKeepsItsStateAndMovement) {
    // Made from the block key, so no record stands behind it and the tick has no state to read.
    const auto villager = place<NpcView>(Npc::ORVO_KEY, 3, 3, false);
    ASSERT_NE(villager, nullptr);
    villager->tick();
    EXPECT_EQ(villager->state(), 1u);
    EXPECT_EQ(villager->movementID(), NpcView::IDLE);
}

TEST_F(WalkerTicks, VillagersFourAndFiveAreDrawnLargerAndTurnedTheyMirror) {
    const std::pair<const char*, double> cases[] = {{Npc::ORVO_KEY, 1.2}, {Npc::AGI_KEY, 1.4}, {Npc::DURE_KEY, 1.4}};
    for (const auto& [key, scale] : cases) {
        SCOPED_TRACE(key);
        const auto villager = place<NpcView>(key, 3, 3, false);
        ASSERT_NE(villager, nullptr);
        EXPECT_DOUBLE_EQ(villager->bodyScale(), scale);
        // Direction -1 turns only the sign of the horizontal scale: for a scale of 1.2 the body
        // gets -1.2 across and 1.2 down.
        villager->walkBack(-1);
        ASSERT_NE(villager->body(), nullptr);
        EXPECT_DOUBLE_EQ(villager->body()->scaleX(), -scale);
        EXPECT_DOUBLE_EQ(villager->body()->scaleY(), scale);
        // All three stand on the same cell in turn, so each leaves before the next one comes.
        map->removeBlockView(villager);
    }
}

TEST_F(WalkerTicks, APetRestingAfterItsRewardShowsItsRestEveryTickAndLooksAboutOnlyOtherwise) {
    const auto petDefinition = DataManager::current().getAllDataAs<Pet>().front();
    const auto pet = place<PetView>(petDefinition->key(), 3, 3);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->movementID(), "") << "the armature of the asset name alone until a movement";
    // A start time 600 s ahead means the pet is still resting.
    const auto record = std::make_shared<PetLog>("m_5", now() + 600, 10, petDefinition->key());
    pet->setPetLog(record);
    // Every draw is the one in twenty that looks about.
    RandomGenerator::setSource([] { return 0.07; });
    // The draw would make it look about, so seeing RANDOM at every tick shows that rest comes
    // before the draw.
    for (int i = 0; i < 3; ++i) {
        pet->tick();
        EXPECT_EQ(pet->movementID(), PetView::RANDOM);
    }
    // The start time has now passed, so the same draw leads to IDLE.
    record->setStartTime(now() - 1);
    pet->tick();
    EXPECT_EQ(pet->movementID(), PetView::IDLE);
    // A movement that the tick would not choose in either case makes an untouched pet
    // recognisable.
    pet->happy();
    RandomGenerator::setSource([] { return 0.5; });
    pet->tick();
    EXPECT_EQ(pet->movementID(), PetView::HAPPY) << "the other nineteen draws change nothing";
}

TEST_F(WalkerTicks, AnAnimalShowsHungerFullnessAndWhileTheGatherPanelIsOpenItsProducts) {
    struct Case {
        const char* name;
        bool hungry;
        int qty;
        bool waiting;
        const char* movement;
    };
    // The rows fix the order of the checks. Hunger beats a waiting product, a full animal (3 of 3)
    // shows it without the panel, and a part load (1 of 3) shows only while waiting; with none it
    // just stands.
    const Case cases[] = {
        {"hungry, even while waiting", true, 1, true, AnimalView::HUNGRY},
        {"full", false, 3, false, AnimalView::READY_TO_GAIN},
        {"a product, not waiting", false, 1, false, AnimalView::STAND},
        {"a product, waiting", false, 1, true, AnimalView::READY_TO_GAIN},
        {"no product, waiting", false, 0, true, AnimalView::STAND},
    };
    const auto definition = DataManager::current().getAllDataAs<Animal>().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto animal = place<AnimalView>(definition->key(), 3, 3);
        ASSERT_NE(animal, nullptr);
        // Its next product is not due yet.
        const auto record = AnimalLog::make("m_1", now(), 600, 3, 3, c.qty, "");
        record->setHungry(c.hungry ? 1 : 0);
        animal->setAnimalLog(record);
        animal->setWaiting(c.waiting);
        // Sets a known movement first, so the outcome does not rest on what the new view happened
        // to start with.
        animal->showMovement("2");
        animal->tick();
        EXPECT_EQ(animal->movementID(), c.movement);
        map->removeBlockView(animal);
    }

    // Its tick moves the record's production on by one product at the most.
    const auto animal = place<AnimalView>(definition->key(), 3, 3);
    // At 600 s each, 5000 s would be enough for eight products, and the limit is three; one tick
    // still adds just one.
    const auto record = AnimalLog::make("m_1", now() - 5000, 600, 3, 3, 0, "");
    animal->setAnimalLog(record);
    animal->tick();
    EXPECT_EQ(record->qty(), 1);
    // The movement set next has to survive, since a null record must leave the animal as it is and
    // not be read.
    animal->setAnimalLog(nullptr);
    animal->showMovement("2");
    animal->tick();
    EXPECT_EQ(animal->movementID(), "2") << "without a record the tick does nothing";
}

TEST_F(WalkerTicks, AnAnimalsHopRisesAndComesBackKeepingItsFacingAndStopsWithIt) {
    const auto animal = place<AnimalView>(DataManager::current().getAllDataAs<Animal>().front()->key(), 3, 3);
    ASSERT_NE(animal, nullptr);
    // Turned to -1 first, because a hop that wrote a plain positive scale would flip the animal.
    animal->walkFront(-1);
    // Holding the body here keeps it alive after the view is removed, so it can still be looked up
    // among the tweens.
    const auto body = animal->body();
    ASSERT_NE(body, nullptr);
    animal->yoyo();
    // Four frames reach the top of the hop: 50 up and 1.1 times the size, with the sign of the
    // facing kept.
    runFrames(4);
    EXPECT_NEAR(body->y(), -50, 1e-9);
    EXPECT_NEAR(body->scaleX(), -1.1, 1e-9) << "a turned animal stays turned";
    EXPECT_NEAR(body->scaleY(), 1.1, 1e-9);
    runSeconds(0.75);
    EXPECT_NEAR(body->y(), 0, 1e-9);
    EXPECT_NEAR(body->scaleX(), -1, 1e-9);

    animal->yoyo();
    // Two frames are half of the way up, so the hop is still running when the animal goes.
    runFrames(2);
    map->removeBlockView(animal);
    EXPECT_FALSE(frame.scheduler.containsTweens(body.get())) << "a hop stops with its animal";
}

TEST_F(WalkerTicks, AHiddenTruckComesHomeOnceLessThanTenSecondsOfItsDeliveryAreLeft) {
    // The garage's row, -5, is where the truck has to end up.
    const auto garage = placeBlock("14_1", 4, -5);
    const auto truck = place<TruckView>(DataManager::current().getAllDataAs<Truck>().front()->key(), -5, 53);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->movementID(), "1");
    // Of 110 s, 100 have passed, which leaves exactly ten: the first value that must not yet call
    // the truck home.
    const auto record = std::make_shared<GarageLog>("16_767", now() - 100, 110);
    record->setGarageView(garage);
    record->setTruckView(truck);
    truck->setGarageLog(record);
    int calls = 0;
    // The scene answers the same event by driving the truck, so one count here goes with one drive
    // home.
    map->addEventListener(TruckEventType::FINISH, [&](platform::Event&) { ++calls; });

    truck->tick();
    EXPECT_EQ(calls, 0) << "a visible truck never calls the scene";
    // Only a hidden truck is out on a delivery, so from here the remaining time counts.
    truck->setVisible(false);
    truck->tick();
    EXPECT_FALSE(truck->visible()) << "ten seconds left";
    // Takes the rest from ten seconds to nine, the first whole second below the limit.
    advanceGameTime(1);
    truck->tick();
    EXPECT_TRUE(truck->visible()) << "nine seconds left";
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(truck->commander()->isWalking()) << "the scene drives it home";
    // Time enough for the 58 cells from row 53 to row -5; the column stays at -5 throughout.
    runSeconds(6);
    EXPECT_EQ(truck->gridX(), -5);
    EXPECT_EQ(truck->gridY(), -5) << "up the main road to its garage's row";
}

TEST_F(WalkerTicks, TheSalesmanIsDrawnLargerAndBelowHisCell) {
    auto salesman = std::make_shared<SalesmanView>(map->salesman());
    // The loader has to be set before the view is added, because the body is looked for straight
    // after that.
    salesman->setAssetHelper(&AssetHelperManager::current().armatureAsset_0());
    map->addBlockView(salesman, -2, 7, false);
    ASSERT_NE(salesman->body(), nullptr);
    EXPECT_DOUBLE_EQ(salesman->body()->scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(salesman->body()->y(), 25);
    EXPECT_EQ(salesman->movementID(), "4");
    // He was added with false as the last argument, so he stands on the cell without taking it in
    // the grid.
    EXPECT_FALSE(map->mapGrid().isOccupied(-2, 7));
}

}  // namespace
}  // namespace orvo::test
