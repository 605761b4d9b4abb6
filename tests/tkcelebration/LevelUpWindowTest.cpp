/*
 * Opens the level-up window for a stored level, presses its buttons by injected touches and
 * follows the rewards from the press to the closing of the window. Rewards are checked in three
 * places that must not be confused: the symbols flying on the root, the player's balance, and the
 * level's own records. Shares go to a fake bridge that holds each answer back, so a test can look
 * at the window before and after a share is done. Time moves only through settle, which makes the
 * flight and closing times exact to a frame.
 */
#include <deque>
#include <functional>

#include "CelebrationFixture.h"
#include "bridge/ISocialBridge.h"
#include "data/meta/Level.h"
#include "platform/display/Button.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/symbol/GainSymbol.h"

namespace orvo::test {
namespace {

// A sharing service that answers only when the test says so.
class FakeSocialBridge : public ISocialBridge {
public:
    // Only the success callback is kept. A share that did not happen is therefore reported through
    // that same callback with the value false, not through the failure callback.
    void shareWith(const std::string& type, const platform::BitmapData&, BridgeCallback successFunc,
                   BridgeCallback) override {
        types.push_back(type);
        answers.push_back(std::move(successFunc));
    }
    // Answers the oldest share still waiting, so one must be waiting. The callback leaves the
    // queue before it runs, so a new share started from inside it would line up behind the others
    // undisturbed.
    void answer(bool shared) {
        auto done = std::move(answers.front());
        answers.pop_front();
        if (done) done(nlohmann::json(shared));
    }
    std::vector<std::string> types;
    std::deque<BridgeCallback> answers;
};

struct Reward {
    std::string key;
    int qty;
    // Lets whole reward lists be compared with EXPECT_EQ, where order counts as well as key and
    // quantity.
    bool operator==(const Reward&) const = default;
};

// Level 7 rewards 100 coins, 2 diamonds and 30 experience and opens a field and a bakery; level 12
// rewards 500 coins and opens an apple tree.
class LevelUpWindowTest : public CelebrationTest {
protected:
    std::shared_ptr<LevelUpWindow> open(int levelId, int height = 720) {
        auto window = std::make_shared<LevelUpWindow>(1280, height, DataManager::current().getData<Level>(levelId));
        manager.openWindow(window, true, "", std::nullopt, "", [this] { ++afterCloses; });
        // The title's time, then the content's atlas.
        settle(LevelUpWindow::TITLE_SECONDS + 0.3);
        return window;
    }

    // The centre is taken in stage coordinates because tap injects its touch there; the press then
    // goes through the ordinary touch handling instead of calling the button's handler.
    void press(const platform::Button& button) {
        const auto bounds = button.getBounds(frame.stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // Collects the gain symbols that are direct children of the root, in child order. The tests
    // read it straight after the press on OK, before time moves on and the flights land.
    std::vector<Reward> flying() const {
        std::vector<Reward> rewards;
        for (int i = 0; i < frame.root->numChildren(); ++i) {
            if (auto symbol = std::dynamic_pointer_cast<GainSymbol>(frame.root->getChildAt(i))) {
                rewards.push_back({symbol->dataQty()->key(), symbol->dataQty()->qty()});
            }
        }
        return rewards;
    }

    // Reads the level's records anew on each call, so a window that doubled the quantities in
    // place, 100 coins to 200, would show up here.
    static std::vector<Reward> levelRewards(int levelId) {
        std::vector<Reward> rewards;
        for (const auto& gain : DataManager::current().getData<Level>(levelId)->gains()) {
            rewards.push_back({gain->key(), gain->qty()});
        }
        return rewards;
    }

    void installSharing() { SuperManager::nativeBridge().socialManager(sharing); }

    std::shared_ptr<FakeSocialBridge> sharing = std::make_shared<FakeSocialBridge>();
    int afterCloses = 0;
};

// Listed in the order in which the rewards are stored and take off.
const std::vector<Reward> kLevel7 = {{"18_2", 100}, {"18_3", 2}, {"18_1", 30}};

TEST_F(LevelUpWindowTest, NumberSizeAndNewlyOpenedBuildingsFollowTheLevel) {
    struct Case {
        int level;
        int fontSize;
        std::size_t newBuildings;
    };
    for (const Case& c : {Case{7, 84, 2}, Case{12, 64, 1}}) {
        auto window = open(c.level);
        ASSERT_TRUE(window->levelNumber());
        EXPECT_EQ(window->levelNumber()->text(), std::to_string(c.level));
        EXPECT_EQ(window->levelNumber()->format().size, c.fontSize) << c.level;
        ASSERT_TRUE(window->hasContent()) << c.level;
        EXPECT_EQ(window->newBlockGrid()->symbols().size(), c.newBuildings) << c.level;
        EXPECT_EQ(window->rewardGrid()->symbols().size(), levelRewards(c.level).size()) << c.level;
        // Clears the layer so that the next level's window does not open on top of this one.
        manager.removeAllWindows();
    }
}

// On a wide and on a taller screen the three buttons stand inside the window's back and cover
// neither a reward nor a newly opened building, nor one another.
TEST_F(LevelUpWindowTest, ButtonsStandInsideTheBackAndCoverNothingThePlayerReads) {
    for (const int height : {720, 960}) {
        SCOPED_TRACE(height);
        auto window = open(7, height);
        ASSERT_TRUE(window->hasContent());
        // The grid's parent is the holder the content is laid out in. Its origin on the stage,
        // moved down by BACK_Y, gives the top left corner of the back, and the height shrinks by
        // the same BACK_Y.
        const platform::DisplayObject& holder = *window->rewardGrid()->parent();
        const platform::Point origin = holder.localToGlobal({0, 0});
        const platform::Rectangle back(origin.x, origin.y + LevelUpWindow::BACK_Y, LevelUpWindow::CONTENT_WIDTH,
                                       LevelUpWindow::CONTENT_HEIGHT - LevelUpWindow::BACK_Y);
        std::vector<platform::Rectangle> read;
        for (const auto& grid : {window->rewardGrid(), window->newBlockGrid()}) {
            for (const auto& cell : grid->symbols()) read.push_back(cell->getBounds(frame.stage.get()));
        }
        // Level 7 gives three rewards and two buildings. The count also keeps the overlap checks
        // below from passing on empty grids.
        ASSERT_EQ(read.size(), 5u);
        const std::vector<const platform::Button*> buttons{window->facebookButton().get(), window->okButton().get(),
                                                           window->twitterButton().get()};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const platform::Rectangle bounds = buttons[i]->getBounds(frame.stage.get());
            // The intersection equals the button's own bounds only when no part of the button
            // reaches outside the back.
            EXPECT_EQ(back.intersection(bounds), bounds) << buttons[i]->text() << " stands out over the back";
            for (const auto& cell : read) EXPECT_TRUE(bounds.intersection(cell).isEmpty()) << buttons[i]->text();
            if (i > 0) {
                EXPECT_TRUE(bounds.intersection(buttons[i - 1]->getBounds(frame.stage.get())).isEmpty());
            }
        }
        manager.removeAllWindows();
    }
}

TEST_F(LevelUpWindowTest, ConfirmWithoutShareFliesTheLevelsOwnRewardsAndClosesAfterTheirFlights) {
    auto window = open(7);
    press(*window->okButton());
    EXPECT_EQ(flying(), kLevel7);
    EXPECT_FALSE(window->okButton()->visible());
    EXPECT_FALSE(window->facebookButton()->visible());
    // Each flight lands 0.5 s after its start; the starts are 0.1 s apart.
    for (int landed : {0, 1, 2, 3}) {
        // The landings fall at 0.5, 0.6 and 0.7 s, and the checks at 0, 0.54, 0.64 and 0.74 s,
        // each 0.04 s after a landing. The coin gauge is refreshed by all three, though only one
        // reward is coins.
        EXPECT_EQ(hud.coinRefreshes, landed);
        settle(landed == 0 ? 0.54 : 0.1);
    }
    // The loop's last step ended at 0.54 + 3 x 0.1 = 0.84 s, so this brings the clock to 1.0 s,
    // just short of the closing time.
    settle(1.0 - 0.84);
    EXPECT_TRUE(onLayer(*window)) << "still open at 1.0 s";
    settle(0.1);
    EXPECT_FALSE(onLayer(*window)) << "closed at 0.2 x (3 + 1) + 0.25 = 1.05 s";
    EXPECT_EQ(afterCloses, 1);
    EXPECT_EQ(me.coin(), 0) << "the level-up credited the rewards; the window credits nothing";
    EXPECT_EQ(levelRewards(7), kLevel7);
}

TEST_F(LevelUpWindowTest, SuccessfulSharesCreditOnceMoreAndFlyTwiceTheRewards) {
    installSharing();
    auto window = open(7);
    press(*window->facebookButton());
    EXPECT_EQ(window->rewardRatio(), 1) << "nothing is doubled before the share is done";
    // The ratio may change only in this callback; the press alone has merely queued the request.
    sharing->answer(true);
    EXPECT_FALSE(window->facebookButton()->visible());
    EXPECT_TRUE(window->twitterButton()->visible());
    press(*window->twitterButton());
    sharing->answer(true);
    EXPECT_EQ(sharing->types, (std::vector<std::string>{NativeBridge::SOCIAL_SHARE_FACEBOOK,
                                                        NativeBridge::SOCIAL_SHARE_TWITTER}));
    EXPECT_EQ(window->rewardRatio(), 2);

    // The second press comes with no frame in between. It must neither credit the player again nor
    // send up a second set of symbols.
    press(*window->okButton());
    press(*window->okButton());
    EXPECT_EQ(flying(), (std::vector<Reward>{{"18_2", 200}, {"18_3", 4}, {"18_1", 60}}));
    // The flights show the doubled amount, 2 x 100, while the balance gains only the extra 100.
    EXPECT_EQ(me.coin(), 100) << "credited once more, not once per share or press";
    EXPECT_EQ(me.dia(), 2);
    EXPECT_EQ(levelRewards(7), kLevel7) << "the level's own records stay as defined";
    settle(2.0);
    EXPECT_EQ(afterCloses, 1);
}

TEST_F(LevelUpWindowTest, AShareThatFailsOrCannotHappenDoublesNothing) {
    for (const bool withBridge : {true, false}) {
        SuperManager::nativeBridge().socialManager(withBridge ? sharing : nullptr);
        // The counter outlives each round, so it starts again from zero to show one close per
        // round.
        afterCloses = 0;
        auto window = open(7);
        press(*window->facebookButton());
        // With no bridge installed nothing was queued, so there is no answer to give.
        if (withBridge) sharing->answer(false);
        EXPECT_EQ(window->rewardRatio(), 1) << withBridge;
        EXPECT_TRUE(window->facebookButton()->visible()) << withBridge;
        press(*window->okButton());
        EXPECT_EQ(flying(), kLevel7) << withBridge;
        settle(2.0);
        EXPECT_EQ(me.coin(), 0) << withBridge;
        EXPECT_EQ(afterCloses, 1) << withBridge;
    }
}

TEST_F(LevelUpWindowTest, WithoutItsTitleArtTheWindowStillOffersAWayOut) {
    // Only the folder for the windows' own atlases changes. The main atlas was already loaded by
    // the fixture's constructor, so the content can still be built from it.
    AssetFolder::setPath(kCelebrationFixtures + "/absent");
    auto window = open(7);
    ASSERT_TRUE(window->okButton());
    EXPECT_TRUE(window->hasContent());
    EXPECT_EQ(window->levelNumber()->text(), "7");
    press(*window->okButton());
    settle(2.0);
    EXPECT_FALSE(onLayer(*window));
    EXPECT_EQ(afterCloses, 1);
}

}  // namespace
}  // namespace orvo::test
