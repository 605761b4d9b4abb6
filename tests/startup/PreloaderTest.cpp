/*
 * Runs the preloader against the farm server and records the progress, completions and font
 * announcements it reports. The tests let run() finish, then compare the first and last figures
 * for a new player and for a returning one, and check what was loaded.
 */
#include <algorithm>

#include "StartupFixture.h"
#include "manager/Preloader.h"

namespace orvo::test {
namespace {

class PreloaderTest : public StartupServerTest {
protected:
    void run() {
        preloader.addEventListener(Preloader::BITMAP_FONT_COMPLETE, [this](platform::Event&) { ++fontAnnouncements; });
        preloader.start([this](double ratio) { ratios.push_back(ratio); }, [this] { ++completions; });
        ASSERT_TRUE(runUntil([this] { return completions > 0; }));
        // Another second of frames after the first completion, so that a repeated completion or
        // announcement would show in the counts.
        runFor(1);
    }

    Preloader preloader{host};
    std::vector<double> ratios;
    int completions = 0;
    int fontAnnouncements = 0;
};

// Each of the three loads is a third of the figure; a new player has no saved game to load, so that
// third is full from the start.
TEST_F(PreloaderTest, NewPlayersProgressStartsAtAThirdAndEndsFullOnce) {
    run();
    ASSERT_FALSE(ratios.empty());
    EXPECT_DOUBLE_EQ(ratios.front(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(ratios.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end())) << "with nothing failing the figure only grows";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fontAnnouncements, 1);
    EXPECT_TRUE(preloader.dataLoaded() && preloader.assetsLoaded() && preloader.savedGameLoaded());
    EXPECT_FALSE(DataManager::current().dataDefs().empty()) << "the definitions came from the game server";
}

TEST_F(PreloaderTest, ReturningPlayersSavedGameIsTheFirstThird) {
    store.data(LocalStoreManager::ID_KEY, "-Npreloaded0000000000");
    store.data("-Npreloaded0000000000", nlohmann::json{{"playerInfo", {{"lv", 4}}}});
    // This replaces the player after the preloader was built. The host hands out the fixture's
    // current player at each call, so the change has to come before run() starts the loads.
    usePlayer("-Npreloaded0000000000");
    run();
    EXPECT_DOUBLE_EQ(ratios.front(), 0.0);
    EXPECT_DOUBLE_EQ(ratios.back(), 1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(me->lv(), 4);
    EXPECT_NE(Ticker::initialTime(), 0) << "the restore set the clock";
}

}  // namespace
}  // namespace orvo::test
