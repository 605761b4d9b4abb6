#include <functional>
#include "DialogTestFixture.h"
#include "platform/display/Stage.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/dialog/UpgradeWindow.h"

namespace orvo::test {
namespace {

using Buttons = std::vector<std::shared_ptr<platform::Button>>;

// A dialog as the tutorial sees it: the window and the buttons it may hold on to.
struct HeldDialog {
    std::shared_ptr<Window> window;
    std::function<Buttons()> buttons;
};

// The tutorial keeps a dialog's buttons to point at them; the dialog may be gone by the time one
// of them is pressed. Such a press must do nothing (under ASan: touch no freed memory).
class DialogLifetimeTest : public DialogTest {
protected:
    HeldDialog cost() {
        auto window = std::make_shared<CostWindow>(640, 360, "밭 넓히기", "설명", costs({{"18_2", -1}}),
                                                   [this](const DataQtyList&) { ++answers; });
        return {window, [window] { return Buttons{window->applyBtn(), window->diaBtn(), window->closeBtn()}; }};
    }
    HeldDialog upgrade() {
        auto window =
            std::make_shared<UpgradeWindow>(640, 360, costs({{"18_2", -1}}), [this](const DataQtyList&) { ++answers; });
        return {window, [window] { return Buttons{window->upgradeBtn(), window->diaBtn(), window->closeBtn()}; }};
    }
    HeldDialog gain() {
        auto window = std::make_shared<GainWindow>(-1, -1, "보상", "축하합니다", costs({{"18_1", 10}}));
        window->setAfterCloseFunc([this] { ++answers; });
        return {window, [window] { return Buttons{window->yesBtn()}; }};
    }
    HeldDialog confirm() {
        auto window = std::make_shared<ConfirmWindow>(
            640, 360, "정말?", [this] { ++answers; }, [this] { ++answers; });
        return {window, [window] { return Buttons{window->yesBtn(), window->noBtn()}; }};
    }
    std::vector<std::pair<const char*, std::function<HeldDialog()>>> dialogs() {
        return {{"cost", [this] { return cost(); }},
                {"upgrade", [this] { return upgrade(); }},
                {"gain", [this] { return gain(); }},
                {"confirm", [this] { return confirm(); }}};
    }

    // Presses each button as a finger would, on the game's screen, where the dialog no longer is.
    void pressAll(const Buttons& buttons) {
        for (const auto& button : buttons) {
            button->setVisible(true);
            button->setPosition(100, 100);
            frame.root->addChild(button);
            tap(*button);
            frame.root->removeChild(button);
        }
    }

    int answers = 0;
};

TEST_F(DialogLifetimeTest, ButtonsPressedAfterTheirClosedDialogIsGoneDoNothing) {
    for (const auto& [name, make] : dialogs()) {
        SCOPED_TRACE(name);
        HeldDialog dialog = make();
        manager().openWindow(dialog.window, true);
        settle();
        const Buttons held = dialog.buttons();
        for (const auto& button : held) ASSERT_TRUE(button);
        manager().removeAllWindows();
        std::weak_ptr<Window> gone = dialog.window;
        dialog = {};
        settle();
        ASSERT_TRUE(gone.expired());
        pressAll(held);
        settle();
        EXPECT_EQ(answers, 0);
        EXPECT_TRUE(windows().empty());
    }
}

// A screen torn down with its dialog on it (a game frame handed over) takes the dialog along
// without the dialog leaving the stage first, so its buttons stay wired.
TEST_F(DialogLifetimeTest, ButtonsPressedAfterTheirScreenWasTornDownDoNothing) {
    for (const auto& [name, make] : dialogs()) {
        SCOPED_TRACE(name);
        HeldDialog dialog = make();
        auto screen = std::make_shared<platform::Stage>(1280, 720);
        screen->addChild(dialog.window);
        settle();
        dialog.window->start();
        const Buttons held = dialog.buttons();
        for (const auto& button : held) ASSERT_TRUE(button);
        std::weak_ptr<Window> gone = dialog.window;
        dialog = {};
        screen.reset();
        ASSERT_TRUE(gone.expired());
        pressAll(held);
        settle();
        EXPECT_EQ(answers, 0);
        EXPECT_TRUE(windows().empty());
    }
}

}  // namespace
}  // namespace orvo::test
