#include "StartupFixture.h"
#include "manager/ConnectionAlert.h"
#include "manager/PreloadManager.h"
#include "manager/Preloader.h"
#include "net/DatabaseKey.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/window/AgreementWindow.h"
#include "ui/window/LoadingWindow.h"
#include "ui/window/LogoWindow.h"
#include "ui/window/TitleWindow.h"

namespace orvo::test {
namespace {

using Names = std::vector<std::string>;

// A saved game whose level tells where it came from.
nlohmann::json savedGameAtLevel(int lv) { return {{"playerInfo", {{"lv", lv}}}}; }

class PreloadManagerTest : public StartupServerTest {
protected:
    void start() {
        queue.start([this] { ++completions; });
    }
    // Both documents agreed to, then start.
    void agree() {
        ASSERT_TRUE(runUntil([this] { return isStarted<AgreementWindow>(); }));
        AgreementWindow* agreement = top<AgreementWindow>();
        frame.tap(*agreement->termsButton());
        frame.tap(*agreement->policyButton());
        frame.tap(*agreement->startButton());
    }
    bool alertShown() {
        auto* alert = top<AlertWindow>();
        return alert && alert->phase() == Window::Phase::Started && alert->text() == ConnectionAlert::TEXT;
    }
    // Taps until no alert is left: each tap closes the alerts that have started.
    void closeAlerts() {
        for (int tries = 0; tries < 5 && top<AlertWindow>(); ++tries) {
            ASSERT_TRUE(runUntil([this] { return isStarted<AlertWindow>(); }, 2));
            frame.tap(640, 360);
            runFor(0.4);
        }
        EXPECT_EQ(top<AlertWindow>(), nullptr);
    }
    // A returning player whose saved game (at level 7) is in the store, in a developer run (no logo).
    void returningPlayerInStore(const std::string& id) {
        store.data(LocalStoreManager::ID_KEY, id);
        store.data(id, savedGameAtLevel(7));
        usePlayer(id);
        frame.developer = true;
    }
    std::string runningStep() const { return queue.stepNames().at(std::size_t(queue.stepIndex())); }

    PreloadManager queue{host};
    int completions = 0;
};

struct QueueCase {
    const char* name;
    bool developer;
    std::string playerId;
    Names steps;
};

const QueueCase kQueues[] = {
    {"new player", false, "",
     {"loadFontAsset", "openLogoWindow", "openTitleWindow", "openLoadingWindow", "openAgreementWindow", "createMe",
      "findServerTime", "finishLoading"}},
    {"returning player", false, "-Nreturning0000000000",
     {"loadFontAsset", "openLogoWindow", "openTitleWindow", "openLoadingWindow", "findServerTime", "finishLoading"}},
    {"developer run", true, "",
     {"loadFontAsset", "openTitleWindow", "openLoadingWindow", "openAgreementWindow", "createMe", "findServerTime",
      "finishLoading"}},
};

// The first screen after the fonts is the logo, except in a developer run, which goes to the title.
TEST_F(PreloadManagerTest, QueueFollowsThePlayerAndTheRun) {
    for (const QueueCase& c : kQueues) {
        SCOPED_TRACE(c.name);
        frame.developer = c.developer;
        usePlayer(c.playerId);
        PreloadManager caseQueue(host);
        caseQueue.start({});
        EXPECT_EQ(caseQueue.stepNames(), c.steps);
        ASSERT_TRUE(runUntil([this] { return frame.layer->numChildren() > 0; }, 5));
        EXPECT_EQ(top<LogoWindow>() != nullptr, !c.developer);
        EXPECT_EQ(top<TitleWindow>() != nullptr, c.developer);
        windows.removeAllWindows();
    }
}

TEST_F(PreloadManagerTest, NewPlayerAgreesAndGetsARecordAStoreEntryAndTheServerTime) {
    start();
    ASSERT_TRUE(runUntil([this] { return isStarted<LogoWindow>(); }));
    ASSERT_TRUE(runUntil([this] { return top<LogoWindow>() == nullptr; }, 10)) << "the logo ends by its animation";
    ASSERT_TRUE(runUntil([this] { return isStarted<LoadingWindow>(); }));
    EXPECT_TRUE(isStarted<TitleWindow>()) << "the title stays under the loading screen";
    agree();
    EXPECT_EQ(top<LoadingWindow>(), nullptr) << "the agreement comes after the loading bar";
    ASSERT_TRUE(runUntil([this] { return completions > 0; }, 10));

    const std::string id = me->objectId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(store.data(LocalStoreManager::ID_KEY), id);
    EXPECT_EQ(store.data(id), me->toJSON()) << "the store holds the new player's saved game under the id";
    EXPECT_EQ(store.myID(), id);
    EXPECT_TRUE(me->toJSON().contains("mapLog")) << "the starting farm was made";
    const nlohmann::json record = readNode("/players/" + id + ".json");
    EXPECT_TRUE(record.contains("json"));
    ASSERT_TRUE(record["startTime"].is_number());
    const auto stampMs = record["startTime"].get<std::int64_t>();
    EXPECT_EQ(Ticker::initialTime(), std::int32_t(stampMs / 1000)) << "the clock takes the stamp of this start";
    EXPECT_EQ(net->writerStamp(), std::to_string(stampMs));

    // The farm opens while the title still fades out.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(queue.isDone());
    ASSERT_NE(top<TitleWindow>(), nullptr);
    EXPECT_TRUE(top<TitleWindow>()->isFading());
    runFor(0.6);
    EXPECT_EQ(top<TitleWindow>(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(PreloadManagerTest, NewPlayersStoreEntryIsFlushed) {
    frame.developer = true;
    start();
    agree();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }, 10));
    step();
    LocalStoreManager reopened("orvo", storeDir);
    EXPECT_EQ(reopened.data(LocalStoreManager::ID_KEY), me->objectId());
}

// The record on the database says level 1, the store level 7: a store that holds the game wins and
// the record is not read; a store with only the id takes the record.
TEST_F(PreloadManagerTest, ReturningPlayerIsRestoredFromTheStoreElseFromTheDatabase) {
    const nlohmann::json stored = savedGameAtLevel(7);
    for (const bool inStore : {true, false}) {
        SCOPED_TRACE(inStore ? "saved game in the store" : "only the id in the store");
        const std::string id = "-Nreturning" + std::string(inStore ? "Store" : "Record") + "0000000";
        testHttp("PUT", server.authUrl("/players/" + id + ".json"),
                 nlohmann::json{{"json", savedGameAtLevel(1)}, {"startTime", 1}}.dump());
        store.data(LocalStoreManager::ID_KEY, id);
        if (inStore) store.data(id, stored);
        usePlayer(id);
        frame.developer = true;
        PreloadManager caseQueue(host);
        bool done = false;
        caseQueue.start([&done] { done = true; });
        ASSERT_TRUE(runUntil([&done] { return done; }));
        EXPECT_EQ(me->lv(), inStore ? 7 : 1);
        EXPECT_EQ(store.data(id)["playerInfo"]["lv"], inStore ? 7 : 1);
        EXPECT_DOUBLE_EQ(logManager->ratio(), 1.0);
        const auto stampMs = readNode("/players/" + id + "/startTime.json").get<std::int64_t>();
        EXPECT_GT(stampMs, 1);
        EXPECT_EQ(Ticker::initialTime(), std::int32_t(stampMs / 1000));
        // Each start-up is a run of its own: the shared loaders run once per run.
        windows.removeAllWindows();
        AssetHelperManager::resetForTests();
    }
}

// The server goes away at a step (as in a crash) and comes back: the step waits behind the alert, runs again when the
// alert is closed, and start-up ends as if nothing had happened.
TEST_F(PreloadManagerTest, NewPlayerWhoseRecordCannotBeMadeTriesAgainAfterTheAlert) {
    frame.developer = true;
    start();
    ASSERT_TRUE(runUntil([this] { return isStarted<AgreementWindow>(); }));
    server.kill9();
    agree();
    ASSERT_TRUE(runUntil([this] { return alertShown(); }, 5));
    EXPECT_EQ(runningStep(), PreloadManager::CREATE_ME);
    EXPECT_TRUE(me->objectId().empty());
    const std::size_t startingRecords = me->mapLogger().size();
    EXPECT_GT(startingRecords, 0u);
    runFor(3);
    EXPECT_EQ(completions, 0) << "nothing goes on while the server is away";

    server.restartOnSamePort();
    closeAlerts();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }, 10));
    EXPECT_FALSE(me->objectId().empty());
    EXPECT_EQ(me->mapLogger().size(), startingRecords) << "the starting farm is made once";
    EXPECT_EQ(store.data(me->objectId()), me->toJSON());
    EXPECT_TRUE(readNode("/players/" + me->objectId() + ".json").contains("json"));
}

TEST_F(PreloadManagerTest, ReturningPlayerWhoseLoadsFailTriesThemAgainAfterTheAlert) {
    const std::string id = "-NreturningAway00000000";
    returningPlayerInStore(id);
    start();
    ASSERT_TRUE(runUntil([this] { return isStarted<TitleWindow>(); }));
    server.kill9();
    ASSERT_TRUE(runUntil([this] { return alertShown(); }, 5));
    EXPECT_EQ(runningStep(), PreloadManager::OPEN_LOADING_WINDOW);
    runFor(3);
    ASSERT_NE(top<LoadingWindow>(), nullptr) << "the loading screen waits";
    EXPECT_FALSE(top<LoadingWindow>()->preloader()->dataLoaded());

    server.restartOnSamePort();
    closeAlerts();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }));
    EXPECT_EQ(me->lv(), 7) << "the stored game was restored and kept";
    EXPECT_NE(Ticker::initialTime(), 0);
}

TEST_F(PreloadManagerTest, ServerTimeThatCannotBeFetchedIsFetchedAgainAfterTheAlert) {
    const std::string id = "-NreturningLate00000000";
    returningPlayerInStore(id);
    // The loading screen's close is the moment between the restore's server time and the queue's own.
    windows.addEventListener(WindowManager::WINDOW_REMOVED, [this](platform::Event& event) {
        const auto* removed = event.dataAs<WindowManager::WindowPtr>();
        if (removed && dynamic_cast<LoadingWindow*>(removed->get())) server.kill9();
    });
    start();
    ASSERT_TRUE(runUntil([this] { return alertShown(); }));
    EXPECT_EQ(runningStep(), PreloadManager::FIND_SERVER_TIME);
    Ticker::setInitialTime(0);

    server.restartOnSamePort();
    closeAlerts();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }, 10));
    const auto stampMs = readNode("/players/" + id + "/startTime.json").get<std::int64_t>();
    EXPECT_EQ(Ticker::initialTime(), std::int32_t(stampMs / 1000));
}

// A saved game found neither in the store nor on the database is never replaced by an empty farm: the
// player is asked, may look again, and may start afresh as a new player with a record of their own.
TEST_F(PreloadManagerTest, PlayerFoundNowhereMayLookAgainOrStartAfresh) {
    const std::string lostId = "-Nlost000000000000000";
    store.data(LocalStoreManager::ID_KEY, lostId);
    usePlayer(lostId);
    frame.developer = true;
    int questions = 0;
    windows.addEventListener(WindowManager::WINDOW_ADDED, [&questions](platform::Event& event) {
        const auto* added = event.dataAs<WindowManager::WindowPtr>();
        if (added && dynamic_cast<ConfirmWindow*>(added->get())) ++questions;
    });
    start();
    ASSERT_TRUE(runUntil([this] { return isStarted<ConfirmWindow>(); }));
    EXPECT_EQ(top<ConfirmWindow>()->msg(), Preloader::PLAYER_MISSING_TEXT);
    frame.tap(*top<ConfirmWindow>()->noBtn());
    ASSERT_TRUE(runUntil([&questions, this] { return questions == 2 && isStarted<ConfirmWindow>(); }, 5))
        << "looking again finds nothing again";
    EXPECT_TRUE(top<LoadingWindow>() != nullptr && !top<LoadingWindow>()->preloader()->savedGameLoaded());

    frame.tap(*top<ConfirmWindow>()->yesBtn());
    agree();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }));
    EXPECT_EQ(queue.stepNames(), (Names{"loadFontAsset", "openTitleWindow", "openLoadingWindow", "openAgreementWindow",
                                        "createMe", "findServerTime", "finishLoading"}));
    const std::string id = me->objectId();
    EXPECT_FALSE(id.empty());
    EXPECT_NE(id, lostId);
    EXPECT_EQ(store.data(LocalStoreManager::ID_KEY), id);
    EXPECT_TRUE(readNode("/players/" + id + ".json").contains("json"));
}

// A stored id that cannot name a database record (a damaged store) can never be restored: whether
// or not the store holds a game under it, the player is offered a new start instead of a retry that
// fails the same way for ever, and what the store held under the id stays there.
TEST_F(PreloadManagerTest, AnIdTheDatabaseCannotNameOffersANewStart) {
    const std::string damagedId = "a/b";
    store.data(LocalStoreManager::ID_KEY, damagedId);
    store.data(damagedId, savedGameAtLevel(7));
    usePlayer(damagedId);
    frame.developer = true;
    int alerts = 0;
    windows.addEventListener(WindowManager::WINDOW_ADDED, [&alerts](platform::Event& event) {
        const auto* added = event.dataAs<WindowManager::WindowPtr>();
        if (added && dynamic_cast<AlertWindow*>(added->get())) ++alerts;
    });
    start();
    ASSERT_TRUE(runUntil([this] { return isStarted<ConfirmWindow>(); }, 10));
    EXPECT_EQ(top<ConfirmWindow>()->msg(), Preloader::PLAYER_MISSING_TEXT);
    EXPECT_EQ(alerts, 0) << "no retry alert";

    frame.tap(*top<ConfirmWindow>()->yesBtn());
    agree();
    ASSERT_TRUE(runUntil([this] { return completions > 0; }));
    const std::string id = me->objectId();
    EXPECT_TRUE(DatabaseKey::isValid(id)) << id;
    EXPECT_EQ(store.data(LocalStoreManager::ID_KEY), id);
    EXPECT_TRUE(readNode("/players/" + id + ".json").contains("json"));
    EXPECT_EQ(store.data(damagedId), savedGameAtLevel(7)) << "nothing stored is lost";
}

}  // namespace
}  // namespace orvo::test
