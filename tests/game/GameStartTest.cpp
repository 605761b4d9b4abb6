/*
 * Runs whole game sessions headless and checks what start-up leaves behind: screen layout, stored
 * settings, the queue of steps, bridges, HUD, camera, intro and tutorial. A test prepares the data
 * directory first, then starts a session, because the session reads its player and settings from
 * there. Time moves when the test steps frames or runs for a span, so delays are checked by
 * looking shortly before and shortly after they fall due. Tests that loop over cases drop the
 * session at the end of a pass. The later tests cover the running game: the heartbeat, inventory
 * changes, the salesman and visits.
 */
#include "GameSession.h"


#include "app/Main.h"
#include "bridge/INetworkInfoManager.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"
#include "eventType/InventoryEventType.h"
#include "log/Me.h"
#include "data/meta/LogType.h"
#include "data/meta/QuestGoal.h"
#include "log/object/QuestLog.h"
#include "manager/PreloadManager.h"
#include "manager/SoundManager.h"
#include "map/MapData.h"
#include "object/GameSetting.h"
#include "tests/support/ScopedEnvironment.h"

namespace orvo::test {
namespace {

class GameStartTest : public GameServerTest {};

// A viewport in pixels with the logical height and the scale expected for it. The width alone
// fixes the scale, and the height follows from it.
struct ScreenCase {
    int width;
    int height;
    unsigned gameHeight;
    double ratio;
};

// The logical screen is 1280 wide; the HUD and the window layer are scaled to the viewport.
TEST_F(GameStartTest, LogicalScreenFollowsTheViewport) {
    // 1920 / 1280 = 1.5 and 1080 / 1.5 = 720; 2560 / 1280 = 2 and 1600 / 2 = 800; at 1280 the
    // scale is 1 and the height stays 960.
    for (const ScreenCase& c : {ScreenCase{1920, 1080, 720, 1.5}, ScreenCase{2560, 1600, 800, 2}, ScreenCase{1280, 960, 960, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The first value is the developer flag, then the language and the viewport.
        GameSession& game = startSession({false, "ko", Orvo::Viewport{c.width, c.height}});
        GameManager& manager = game.game();
        EXPECT_EQ(manager.gameWidth(), 1280u);
        EXPECT_EQ(manager.gameHeight(), c.gameHeight);
        EXPECT_DOUBLE_EQ(manager.ratio(), c.ratio);
        EXPECT_DOUBLE_EQ(manager.windowContainer().scaleX(), c.ratio);
        // The layers in their order: the map, the HUD, the windows.
        ASSERT_EQ(manager.main().numChildren(), 3);
        EXPECT_EQ(manager.main().getChildAt(0).get(), manager.mapViewContainer());
        // The HUD is found by its index and judged by its scale, since gnbContainer() is still
        // null until start-up ends.
        EXPECT_DOUBLE_EQ(manager.main().getChildAt(1)->scaleX(), c.ratio);
        EXPECT_EQ(manager.main().getChildAt(2).get(), &manager.windowContainer());
        EXPECT_EQ(game.app().frameRate(), Orvo::SOFTWARE_FRAME_RATE) << "headless draws with the software renderer";
        // game and manager refer into this session, so nothing may use them past this point.
        session.reset();
    }
}

struct LanguageCase {
    const char* device;
    const char* setting;
};

// A first start stores the default setting of the device's language without flushing it; the music
// starts at half volume all the same.
TEST_F(GameStartTest, FirstStartStoresTheDefaultSettingOfTheDevicesLanguage) {
    ScopedEnvironment environment;
    // The territory plays no part, as en_GB gives "en"; German, which has no setting of its own
    // here, falls back to "en" too.
    for (const LanguageCase& c : {LanguageCase{"ko_KR.UTF-8", "ko"}, LanguageCase{"ja_JP.UTF-8", "ja"},
                                  LanguageCase{"en_GB.UTF-8", "en"}, LanguageCase{"de_DE.UTF-8", "en"}}) {
        SCOPED_TRACE(c.device);
        environment.set("LANG", c.device);
        // In a POSIX locale lookup LC_ALL and LC_MESSAGES win over LANG, so values inherited from
        // the machine running the test would hide the case's language.
        environment.unset("LC_ALL");
        environment.unset("LC_MESSAGES");
        // Must come before the session starts: a setting left in the directory would make this a
        // later start instead of a first one.
        std::filesystem::remove_all(dataDir);
        GameSession& game = startSession({false, ""});
        EXPECT_EQ(game.game().localPlayer().objectId(), "");
        EXPECT_EQ(game.game().setting().toJSON(), GameSetting::makeDefault(c.setting).toJSON());
        EXPECT_EQ(SuperManager::localStoreManager().data(LocalStoreManager::SETTING_KEY),
                  GameSetting::makeDefault(c.setting).toJSON());
        // A second store opened on the same directory sees what is on disk, while the check above
        // reads the running game's memory. The setting is in the one and not yet in the other.
        EXPECT_FALSE(LocalStoreManager("orvo", dataDir).has(LocalStoreManager::SETTING_KEY)) << "flushed";
        EXPECT_DOUBLE_EQ(SoundManager::current().bgmVolume(), GameManager::START_BGM_VOLUME);
        EXPECT_DOUBLE_EQ(SoundManager::current().effectVolume(), 1);
        session.reset();
    }
}

TEST_F(GameStartTest, StoredSettingSetsBothVolumesBeforeAnythingPlays) {
    {
        // The inner block ends this store before the session opens the same directory, and save()
        // has put the setting on disk by then.
        LocalStoreManager store("orvo", dataDir);
        store.data(LocalStoreManager::SETTING_KEY, {{"lang", "ja"}, {"bgmVolume", 0.3}, {"effectVolume", 0.7}});
        store.save();
    }
    GameSession& game = startSession({false, ""});
    EXPECT_EQ(game.game().language(), "ja");
    // 0.3 and 0.7 differ from the first start's half and full volume and from each other, so
    // neither a default nor a swap of the two could pass.
    EXPECT_DOUBLE_EQ(SoundManager::current().bgmVolume(), 0.3);
    EXPECT_DOUBLE_EQ(SoundManager::current().effectVolume(), 0.7);
}

// One kind of start and the complete list of step names expected for it, in order.
struct QueueCase {
    const char* name;
    bool developer;
    bool returning;
    std::vector<std::string> steps;
};

// The store's id tells a returning player from a new one; a developer run skips the logo.
TEST_F(GameStartTest, StartUpQueueFollowsThePlayerInTheStore) {
    // A new player has openAgreementWindow and createMe between the loading window and
    // findServerTime; a returning one goes straight on. The developer run differs from the
    // returning player's by openLogoWindow alone.
    const QueueCase cases[] = {
        {"new player", false, false,
         {"loadFontAsset", "openLogoWindow", "openTitleWindow", "openLoadingWindow", "openAgreementWindow", "createMe",
          "findServerTime", "finishLoading"}},
        {"returning player", false, true,
         {"loadFontAsset", "openLogoWindow", "openTitleWindow", "openLoadingWindow", "findServerTime", "finishLoading"}},
        {"developer run", true, true,
         {"loadFontAsset", "openTitleWindow", "openLoadingWindow", "findServerTime", "finishLoading"}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        // The save goes in after the directory is cleared and before the session looks for a
        // player.
        if (c.returning) storeSavedGame(RETURNING_ID, readFixture("game/free-play-farm.json"));
        GameSession& game = startSession({c.developer});
        EXPECT_EQ(game.game().localPlayer().objectId(), c.returning ? RETURNING_ID : "");
        // Whole vectors are compared, so an added, lost or reordered step fails the case.
        EXPECT_EQ(game.game().preloadManager()->stepNames(), c.steps);
        session.reset();
    }
}

// The end of start-up: the bridges, saving allowed, the HUD built from the player, the farm prepared.
TEST_F(GameStartTest, EndOfStartUpInstallsTheBridgesAndBuildsTheHudAndTheFarm) {
    storeSavedGame(RETURNING_ID, readFixture("game/free-play-farm.json"));
    GameSession& game = startSession({true});
    GameManager& manager = game.game();
    std::string announcedId;
    // Registered before any frame is run, because the event is sent during start-up and a later
    // listener would miss it. Data of another type gives a null pointer, which leaves announcedId
    // empty and fails the check below.
    manager.main().addEventListener(NativeBridge::START_MANAGER, [&](platform::Event& event) {
        if (const auto* id = event.dataAs<std::string>()) announcedId = *id;
    });
    // Neither the HUD nor the notification bridge exists yet, which shows that the steps run below
    // are what install them.
    EXPECT_EQ(manager.gnbContainer(), nullptr);
    EXPECT_EQ(SuperManager::nativeBridge().notificationManager(), nullptr);
    ASSERT_TRUE(game.runUntil([&] { return manager.preloadComplete(); }, 30));
    EXPECT_EQ(announcedId, RETURNING_ID);
    EXPECT_NE(std::dynamic_pointer_cast<MemoryNotificationBridge>(SuperManager::nativeBridge().notificationManager()),
              nullptr);
    ASSERT_NE(manager.gnbContainer(), nullptr);
    EXPECT_FALSE(manager.gnbContainer()->visible()) << "the HUD waits for the intro's zoom";
    EXPECT_EQ(manager.gnbContainer()->coinGage().currentValue(), manager.localPlayer().coin());
    EXPECT_TRUE(manager.mapView()->started());
    EXPECT_EQ(manager.player(), &manager.localPlayer());
    // The clock runs on the server's time.
    EXPECT_NEAR(double(Ticker::initialTime()), double(std::time(nullptr)), 60);
}

struct ViewportCase {
    std::int64_t lv;
    platform::Rectangle viewport;
};

TEST_F(GameStartTest, CameraBoundsGrowWithTheLevelOfTheFarmShown) {
    GameSession& game = startInFreePlay();
    // Levels on both sides of each change: 9 and 10, 11 and 12, 13 and 14. Level 30 shows that the
    // last bounds stay.
    const ViewportCase cases[] = {{1, MapData::VIEWPORT_1},  {9, MapData::VIEWPORT_1},  {10, MapData::VIEWPORT_2},
                                  {11, MapData::VIEWPORT_2}, {12, MapData::VIEWPORT_3}, {13, MapData::VIEWPORT_3},
                                  {14, MapData::VIEWPORT_4}, {30, MapData::VIEWPORT_4}};
    for (const ViewportCase& c : cases) {
        Player visited("-NvisitedPlayer00000");
        visited.setLv(c.lv);
        game.game().showMap(visited);
        const platform::Rectangle& shown = game.game().mapViewContainer()->viewport();
        EXPECT_EQ(shown.x, c.viewport.x) << c.lv;
        EXPECT_EQ(shown.width, c.viewport.width) << c.lv;
        EXPECT_EQ(shown.height, c.viewport.height) << c.lv;
        // The HUD belongs to the player's own farm and is hidden while another's is shown.
        EXPECT_FALSE(game.game().gnbContainer()->visible()) << c.lv;
    }
    // visited lives for one pass of the loop, so the map goes back to the local player, who
    // outlives it, before the test ends.
    game.game().showMap(game.game().localPlayer());
}

// From afar at a quarter scale, 2 s before the zoom onto the viewport's centre, the HUD at its end,
// and the tutorial check 1 s after that.
TEST_F(GameStartTest, IntroZoomsOntoTheFarmAfterTwoSecondsAndChecksTheTutorialASecondAfterTheZoom) {
    storeSavedGame(RETURNING_ID, readFixture("game/free-play-farm.json"));
    GameSession& game = startSession({true, "ko", Orvo::Viewport{1920, 1080}});
    GameManager& manager = game.game();
    ASSERT_TRUE(game.runUntil([&] { return manager.preloadComplete(); }, 30));
    // 1920 / 1280, the scale of the viewport chosen above.
    const double ratio = 1.5;
    EXPECT_DOUBLE_EQ(manager.mapView()->scaleX(), GameManager::INTRO_SCALE * ratio);
    // Stops two 0.02 s frames short of the delay; the 0.06 s run below then ends one frame past
    // it. The map layer refuses touches while it zooms, which is how the test sees the zoom begin.
    game.runFor(GameManager::INTRO_ZOOM_DELAY_SECONDS - 0.04);
    EXPECT_TRUE(manager.mapViewContainer()->touchable()) << "zooming too early";
    game.runFor(0.06);
    EXPECT_FALSE(manager.mapViewContainer()->touchable()) << "the zoom has not begun";
    double zoom = 0;
    // The HUD appearing marks the end of the zoom. The limit of 3 s keeps the loop from running
    // forever if it never appears; the upper bound below then fails.
    while (!manager.gnbContainer()->visible() && zoom < 3) {
        game.step();
        // A plain step() is a frame of 0.02 s, so zoom adds up the seconds of the zoom, and the
        // bounds below allow two frames of error.
        zoom += 0.02;
    }
    EXPECT_GE(zoom, MapViewContainer::MIN_MOVE_SECONDS - 0.04);
    EXPECT_LE(zoom, GameManager::INTRO_ZOOM_MAX_DURATION + 0.04);
    // The scale argument is 0.75 x ratio, which the map layer multiplies by its ratio once more.
    EXPECT_NEAR(manager.mapView()->scaleX(), GameManager::INTRO_ZOOM_SCALE * ratio * ratio, 1e-9);
    // (-300, 100) is the centre of the farm's viewport in map units; it has to land in the middle
    // of the 1920 x 1080 screen, at (960, 540).
    const platform::Point centre = manager.mapView()->localToGlobal(platform::Point(-300, 100));
    EXPECT_NEAR(centre.x, 960, 1);
    EXPECT_NEAR(centre.y, 540, 1);
    // The same bracket as for the zoom: two frames before the check is due, then one frame after.
    // With this saved game the check leads straight to free play.
    game.runFor(GameManager::TUTORIAL_CHECK_DELAY_SECONDS - 0.04);
    EXPECT_FALSE(game.inFreePlay());
    game.runFor(0.06);
    EXPECT_TRUE(game.inFreePlay());
}

// The first-start chain runs with saving, level-ups and the routine off; free play turns them on and
// writes the game.
TEST_F(GameStartTest, TutorialPhaseHoldsSavingAndFreePlayTurnsItOn) {
    // Nothing is stored beforehand, so even this developer run meets the agreement, which agree()
    // gets past.
    GameSession& game = startSession({true});
    game.agree();
    // Waits for the first dialogue, since the switches below are to be read while the chain is
    // under way.
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<WordWindow>(); }, 30));
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    EXPECT_FALSE(manager.useSave());
    EXPECT_FALSE(manager.useLevelUp());
    // Saving has two switches, one on the manager and one on the player's log, and both must be
    // off here and on in free play.
    EXPECT_FALSE(me.saveLocalStore());
    EXPECT_FALSE(game.inFreePlay());
    EXPECT_FALSE(manager.mapView()->useEmptyTouch);
    EXPECT_FALSE(manager.gnbContainer()->buildBtn()->touchable());
    EXPECT_FALSE(manager.gnbContainer()->buildBtn()->visible());
    game.runFor(0.5);
    game.screenshot("first-dialogue");

    game.closeDialoguesUntilFreePlay();
    EXPECT_TRUE(manager.useSave());
    EXPECT_TRUE(manager.useLevelUp());
    EXPECT_TRUE(me.saveLocalStore());
    EXPECT_TRUE(manager.mapView()->useEmptyTouch);
    EXPECT_TRUE(manager.mapView()->useSelectedLockedArea);
    EXPECT_TRUE(manager.gnbContainer()->buildBtn()->touchable());
    EXPECT_TRUE(manager.gnbContainer()->buildBtn()->visible());
    // The first-start chain opens the shop's, the first garage's and the second level's chains; the last ends
    // with row 169.
    EXPECT_EQ(me.tutorialKey(), "74_169");
    EXPECT_FALSE(me.questLogger().empty()) << "free play gives the quests open at the player's level";
    // Read through a fresh store on the same directory, so the key must have reached the disk and
    // not just the game's memory.
    EXPECT_EQ(LocalStoreManager("orvo", dataDir).data(me.objectId())["myInfo"]["tutorialKey"], "74_169")
        << "free play writes the game and flushes it";
}

// Counts the network checks the heartbeat asks for.
class CountingNetworkInfo : public INetworkInfoManager {
public:
    void check() override { ++checks; }
    bool hasWIFI() const override { return true; }
    bool hasMobile() const override { return false; }
    int checks = 0;
};

class CountingTick : public ITickable {
public:
    void tick() override { ++ticks; }
    int ticks = 0;
};

// Every beat ticks the clock; every fifth refreshes the network information.
TEST_F(GameStartTest, HeartbeatTicksTheClockEveryBeatAndChecksTheNetworkEveryFifth) {
    GameSession& game = startSession({true});
    auto network = std::make_shared<CountingNetworkInfo>();
    // Takes the place of the bridge's network manager, so the count starts at zero here whatever
    // beats came before.
    SuperManager::nativeBridge().networkInfoManager(network);
    auto counted = std::make_shared<CountingTick>();
    SuperManager::ticker().add(counted, false);
    // Beats may have passed already, and the fifths count from the game's first beat, not from
    // this test's.
    const int beatsBefore = game.game().beatCount();
    for (int beat = 1; beat <= 10; ++beat) {
        game.step(1000);
        EXPECT_EQ(counted->ticks, beat);
        // Integer division counts the multiples of five passed since the start. With beatsBefore =
        // 3, beat 2 gives 5 / 5 - 3 / 5 = 1 and beat 7 gives 10 / 5 - 0 = 2.
        EXPECT_EQ(network->checks, (beatsBefore + beat) / 5 - beatsBefore / 5) << beat;
    }
}

// An inventory change refreshes the gauges at once and measures the quests again 0.06 s later; the
// quests whose measures changed are written again, the others stay as they were.
TEST_F(GameStartTest, InventoryChangeRefreshesTheGaugesAndThenTheQuests) {
    GameSession& game = startInFreePlay();
    GameManager& manager = game.game();
    Me& me = manager.localPlayer();
    ASSERT_FALSE(me.questLogger().empty());
    // Taken from the open quests instead of being written here, so that the gathering below is
    // sure to move a quest. Goals that resolve to null are skipped, and the last match is kept.
    std::string gatheredKey;
    for (const auto& questLog : me.questLogger().allAs<QuestLog>())
        for (const auto& goalLog : questLog->questGoalLogs())
            if (const auto goal = goalLog->questGoal(); goal && goal->logType() == LogType::GAIN) gatheredKey = goal->dataKey();
    ASSERT_FALSE(gatheredKey.empty()) << "an open quest counts a gathering";
    std::map<std::string, nlohmann::json> before;
    // Snapshots must be taken before the quantities change, as they are the base for counting
    // changed quests.
    for (const auto& questLog : me.questLogger().all()) before[questLog->key()] = questLog->toJSON();
    int questWrites = 0;
    // Added once the quests of free play have been given, so those first writes are not counted.
    // Writing a quest again sends ADD as well.
    me.questLogger().addEventListener(KeyLogger::ADD, [&](platform::Event&) { ++questWrites; });

    me.itemLogger().addDataQty("18_2", 500);
    me.gatherLogger().addDataQty(gatheredKey, 1);
    manager.main().dispatchEventWith(InventoryEventType::CHANGE);
    // No frame has run since the dispatch, so the gauge must have been set within the event
    // itself.
    EXPECT_EQ(manager.gnbContainer()->coinGage().currentValue(), me.coin());
    // 40 ms lies short of the 0.06 s delay, and the second frame, at 80 ms, lies past it.
    game.step(40);
    EXPECT_EQ(questWrites, 0);
    game.step(40);
    int changed = 0;
    // A comparison adds 1 for a quest whose JSON differs from its snapshot.
    for (const auto& questLog : me.questLogger().all()) changed += questLog->toJSON() != before[questLog->key()];
    // Without this the next check would also pass with no quest changed and none written, 0 == 0.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(questWrites, changed);
}

// The salesman sent away at t is back no earlier than t + 601.
TEST_F(GameStartTest, SalesmanSentAwayComesBackAfterSixHundredAndOneSeconds) {
    GameSession& game = startInFreePlay();
    Me& me = game.game().localPlayer();
    me.vungleAdLog().entering = 1;
    me.vungleAdLog().entered = true;
    // No frame runs between this reading and leaveSalesman(), so both work from the same second.
    const std::int32_t t = SuperManager::ticker().currentTime();
    game.game().leaveSalesman();
    EXPECT_EQ(me.vungleAdLog().entering, 0);
    EXPECT_FALSE(me.vungleAdLog().entered);
    // The time stored is t + 600 and has to be passed, not just reached: at t + 600 he is still
    // away, at t + 601 he may enter.
    EXPECT_FALSE(me.vungleAdLog().isEnterAva(t + 600));
    EXPECT_TRUE(me.vungleAdLog().isEnterAva(t + 601));
    EXPECT_EQ(SuperManager::localStoreManager().myLog()->at("vungleAdLog")["l"], t + 600) << "journalled";
}

TEST_F(GameStartTest, VisitingAnEmptyIdDoesNothing) {
    GameSession& game = startInFreePlay();
    game.game().loadAndGo("");
    // The farm shown is still the local player's, and the map still takes touches, so no visit was
    // begun.
    EXPECT_EQ(game.game().player(), &game.game().localPlayer());
    EXPECT_TRUE(game.game().mapView()->touchable());
}

}  // namespace
}  // namespace orvo::test
