/*
 * Plays stored dialogues line by line through the word window and compares the name, text, balloon
 * and figure on show with the tutorial data. A tap moves on only after its press effect, so the
 * tests let time pass between taps, except where a tap still under way is the point. Each dialogue
 * must end with the window off the layer and the close callback run exactly once, whether it ends
 * by the last line, the close button or a lack of lines.
 */
#include <algorithm>

#include "CelebrationFixture.h"
#include "data/meta/Word.h"
#include "data/tutorial/Tutorial.h"
#include "eventType/TransitionType.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/celebration/WordWindow.h"

namespace orvo::test {
namespace {

// Tutorial 10 holds three lines stored with seq 2, 0, 1: the first spoken by villager 3 (whose set
// lacks the asked pose), the other two by villager 1. Tutorial 11 is the narrator's, two lines of
// equal seq.
class WordWindowTest : public CelebrationTest {
protected:
    std::shared_ptr<WordWindow> open(const std::shared_ptr<IHasWords>& owner) {
        auto window = std::make_shared<WordWindow>(-1, -1, owner);
        manager.openWindow(window, true, "B", std::nullopt, TransitionType::SLIDE, [this] { ++afterCloses; });
        settle(0.5);
        return window;
    }

    // Hands out the stored record itself, so a test sees the same word list that the window sorts.
    static std::shared_ptr<Tutorial> tutorial(int id) { return DataManager::current().getData<Tutorial>(id); }

    // A touch anywhere on the balloon, then the time its press effect takes.
    void advanceLine() {
        tap(300, 300);
        settle(0.2);
    }

    // Uses the button's own x and y as a stage point, 2 units in from its corner. This holds only
    // while the button's parents add no offset of their own.
    void pressClose(const WordWindow& window) {
        const auto& button = *window.closeButton();
        tap(button.x() + 2, button.y() + 2);
    }

    int afterCloses = 0;
};

TEST_F(WordWindowTest, LinesPlayInSeqOrderAndTheOwnersListStaysSorted) {
    auto owner = tutorial(10);
    ASSERT_TRUE(owner);
    auto window = open(owner);
    std::vector<int> seqs;
    for (const auto& word : owner->words()) seqs.push_back(word->seq());
    // The window sorts the owner's list itself, stored as 2, 0, 1, and not a copy of it.
    EXPECT_EQ(seqs, (std::vector<int>{0, 1, 2}));
    // One atlas for each speaker, in order of first appearance: villager 1 has two lines but is
    // listed once.
    EXPECT_EQ(window->speakerAtlases(), (std::vector<std::string>{"npc_3_word.png", "npc_1_word.png"}));
    EXPECT_FALSE(window->isMonologue());

    struct Shown {
        std::string name, line;
        bool figure;
    };
    const Shown expected[] = {
        {"아빠", "첫째 줄", false},
        // Only the first "|" breaks the line.
        {"오르보", "둘째\n줄|끝", true},
        {"오르보", "셋째 줄", true},
    };
    for (const auto& line : expected) {
        EXPECT_EQ(window->nameText(), line.name);
        EXPECT_EQ(window->lineText(), line.line);
        EXPECT_EQ(window->figure() != nullptr, line.figure) << line.line;
        EXPECT_TRUE(window->balloonImage()->visible());
        EXPECT_TRUE(window->closeButton()->visible());
        // After the third line this tap has no line to move to and ends the dialogue.
        advanceLine();
    }
    settle(0.5);
    EXPECT_TRUE(window->isFinished());
    EXPECT_FALSE(onLayer(*window));
    EXPECT_EQ(afterCloses, 1);
}

// The speakers the build draws, in each line's pose, stand wholly inside the screen while they talk:
// the window keeps its figure's origin below the bottom edge.
TEST_F(WordWindowTest, TheDrawnSpeakersStandInsideTheScreen) {
    AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
    auto owner = tutorial(10);
    ASSERT_TRUE(owner);
    auto window = open(owner);
    for (std::size_t line = 0; line < owner->words().size(); ++line) {
        SCOPED_TRACE(window->nameText());
        ASSERT_NE(window->figure(), nullptr) << "the build draws every pose a line names";
        // Measured on the stage, so the figure's own offset and scale are counted in before the
        // comparison with the 1280 x 720 screen.
        const auto box = window->figure()->display()->getBounds(frame.stage.get());
        EXPECT_GT(box.height, 150) << "a figure, not a mark";
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, 1280);
        EXPECT_LE(box.y + box.height, 720) << "cut by the bottom edge";
        advanceLine();
    }
}

TEST_F(WordWindowTest, TheNarratorNeedsNoSpeakerAtlasAndShowsNoName) {
    auto window = open(tutorial(11));
    EXPECT_TRUE(window->isMonologue());
    EXPECT_TRUE(window->speakerAtlases().empty());
    for (const char* line : {"혼잣말 하나", "혼잣말 둘"}) {
        EXPECT_EQ(window->lineText(), line) << "lines of equal seq keep their stored order";
        EXPECT_EQ(window->nameText(), "");
        EXPECT_TRUE(window->monologImage()->visible());
        EXPECT_FALSE(window->balloonImage()->visible());
        EXPECT_EQ(window->figure(), nullptr);
        advanceLine();
    }
    settle(0.5);
    EXPECT_EQ(afterCloses, 1);
}

TEST_F(WordWindowTest, TheCloseButtonEndsTheDialogueOnceEvenWithATapStillSettling) {
    auto window = open(tutorial(10));
    ASSERT_EQ(window->currentIndex(), 0);
    // No frame runs between this tap and the close button, so the tap's effect is still pending
    // when the dialogue ends. The second that follows gives it time to finish, and the index must
    // stay at 0.
    tap(300, 300);
    pressClose(*window);
    settle(1.0);
    EXPECT_TRUE(window->isFinished());
    EXPECT_FALSE(onLayer(*window));
    EXPECT_EQ(afterCloses, 1);
    EXPECT_EQ(window->currentIndex(), 0) << "the settling tap must not move on after the end";
}

TEST_F(WordWindowTest, AnOwnerWithoutLinesClosesAtOnce) {
    // The smallest possible owner: its list is empty, so there is no first line to show and no tap
    // is needed to close.
    struct Silent : IHasWords {
        WordList& words() override { return lines; }
        WordList lines;
    };
    auto window = open(std::make_shared<Silent>());
    EXPECT_TRUE(window->isFinished());
    EXPECT_FALSE(onLayer(*window));
    EXPECT_EQ(afterCloses, 1);
}

}  // namespace
}  // namespace orvo::test
