#include "CelebrationFixture.h"
#include "data/meta/Level.h"
#include "data/tutorial/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/celebration/WordWindow.h"

namespace orvo::test {
namespace {

using Buttons = std::vector<std::shared_ptr<platform::Button>>;

// The tutorial keeps the buttons of a celebration to point at them. A screen torn down with the
// window on it (a game frame handed over) takes the window along without it leaving the stage, so
// the buttons stay wired; a press on one of them afterwards must do nothing.
class CelebrationLifetimeTest : public CelebrationTest {
protected:
    template <typename W>
    Buttons buttonsLeftByTornDownScreen(std::shared_ptr<W> window, double buildSeconds,
                                        const std::function<Buttons(const W&)>& buttonsOf) {
        auto screen = std::make_shared<platform::Stage>(1280, 720);
        screen->addChild(window);
        settle(buildSeconds);
        window->start();
        Buttons held = buttonsOf(*window);
        std::weak_ptr<W> gone = window;
        window.reset();
        screen.reset();
        EXPECT_TRUE(gone.expired());
        return held;
    }

    void pressAll(const Buttons& buttons) {
        for (const auto& button : buttons) {
            ASSERT_TRUE(button);
            button->setVisible(true);
            button->setPosition(100, 100);
            frame.root->addChild(button);
            const auto bounds = button->getBounds(frame.stage.get());
            tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            frame.root->removeChild(button);
        }
        settle(2.0);
    }
};

TEST_F(CelebrationLifetimeTest, LevelUpButtonsPressedAfterTheWindowIsGoneDoNothing) {
    const Buttons held = buttonsLeftByTornDownScreen<LevelUpWindow>(
        std::make_shared<LevelUpWindow>(1280, 720, DataManager::current().getData<Level>(7)), LevelUpWindow::TITLE_SECONDS + 0.3, [](const LevelUpWindow& w) {
            return Buttons{w.facebookButton(), w.twitterButton(), w.okButton()};
        });
    pressAll(held);
    EXPECT_EQ(me.coin(), 0);
    EXPECT_EQ(frame.root->numChildren(), 2) << "the HUD and the window layer; no reward flies";
}

TEST_F(CelebrationLifetimeTest, DialogueCloseButtonPressedAfterTheWindowIsGoneDoesNothing) {
    const Buttons held = buttonsLeftByTornDownScreen<WordWindow>(
        std::make_shared<WordWindow>(-1, -1, DataManager::current().getData<Tutorial>(10)), 0.5, [](const WordWindow& w) { return Buttons{w.closeButton()}; });
    pressAll(held);
    EXPECT_TRUE(frame.layer->children().empty());
}

}  // namespace
}  // namespace orvo::test
