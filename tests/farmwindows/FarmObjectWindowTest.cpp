/*
 * Tests the windows that open on one farm object, a pet house, a ginseng field or an animal, by
 * tapping their buttons and reading the outcome from the player's records. The fixtures tie a
 * block view to a record or key of the player's game, and their open() shows the window and runs
 * half a second of frames before handing it back. A tap changes the view's log and the player's
 * logger, so the tests compare window, view and logger afterwards. The game clock runs along with
 * the frames, so the order of tap, settle() and reading the time matters.
 */
#include <memory>
#include <string>

#include "FarmWindowTest.h"
#include "conf/GameConfig.h"
#include "data/block/Animal.h"
#include "data/block/GinsengField.h"
#include "data/block/Pet.h"
#include "data/block/PetHouse.h"
#include "log/object/AnimalLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/PetLog.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "net/LocalStoreManager.h"
#include "platform/display/Stage.h"
#include "toolkit/display/NativeInputText.h"
#include "ui/pet/PetSelectWindow.h"
#include "ui/window/AnimalWindow.h"
#include "ui/window/GinsengWindow.h"

namespace orvo::test {
namespace {

// Counts the records a logger is handed again: each is what reaches the journal at once.
struct AddCounter {
    // The listener keeps this counter's address, so the counter has to stay in place while the
    // logger can still announce ADD. Create it before the action under test, as earlier
    // announcements are not counted.
    explicit AddCounter(KeyLogger& logger) {
        logger.addEventListener(KeyLogger::ADD, [this](platform::Event&) { ++adds; });
    }
    int adds = 0;
};

class PetSelectWindowTest : public FarmWindowTest {
protected:
    // The base goes first, since it loads the tables that definition() reads. House and pet are
    // linked in both directions because the No answer has to clear the house's side too. The
    // house's map key "m_40" is the one the adopted pet is later looked up by.
    void SetUp() override {
        FarmWindowTest::SetUp();
        house = std::make_shared<PetHouseView>(definition<Block>("29_1"));
        house->setHasBlock(std::make_shared<MapLog>("m_40", "29_1", 5, 5));
        pet = std::make_shared<PetView>(definition<Block>("15_11"));
        house->setPetView(pet);
        pet->setPetHouseView(house);
    }

    std::shared_ptr<PetSelectWindow> open() {
        windows().openPetSelectWindow(house, pet);
        settle();
        return topWindowAs<PetSelectWindow>();
    }

    std::shared_ptr<PetHouseView> house;
    std::shared_ptr<PetView> pet;
};

TEST_F(PetSelectWindowTest, YesGivesTheWalkingPetItsRecordUnderTheHousesKey) {
    AddCounter journal(me.petLogger());
    const auto window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->yesBtn()) << "built once shown";
    EXPECT_EQ(textsOf(*window), (std::vector<std::string>{"흰둥이", PetSelectWindow::QUESTION_TEXT}));
    ASSERT_TRUE(window->shownPet());
    EXPECT_EQ(window->shownPet()->scale(), PetSelectWindow::PET_SCALE);

    // Read before the tap, because settle() moves the game clock on by half a second and could
    // carry it into the next second.
    const auto adopted = now();
    tap(*window->yesBtn());
    settle();
    const auto record = me.petLogger().findAs<PetLog>("m_40");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->toJSON(), (nlohmann::json{{"s", adopted}, {"d", 0}, {"p", "15_11"}, {"n", "흰둥이"}}));
    EXPECT_EQ(pet->petLog(), record);
    EXPECT_EQ(journal.adds, 1);
    EXPECT_FALSE(isOpen(window));
}

// The refused pet keeps walking until the next start, which builds the farm from the records.
TEST_F(PetSelectWindowTest, NoLeavesTheHouseWithoutAPetAndNoRecord) {
    const auto window = open();
    tap(*window->noBtn());
    settle();
    EXPECT_TRUE(me.petLogger().empty());
    EXPECT_EQ(house->petView(), nullptr) << "feeding is offered again";
    EXPECT_EQ(pet->petLog(), nullptr);
    EXPECT_FALSE(isOpen(window));
}

// The stored ginseng "m_30" is one year old and ripe since game second 3700.
class GinsengWindowTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        field = std::make_shared<GinsengFieldView>(definition<Block>("32_1"));
        field->setGinsengLog(me.ginsengLogger().findAs<GinsengLog>("m_30"));
        // The game starts at second 1000, so this brings it to about 4000, some 300 s after the
        // root is ripe. At 20 ms a frame that takes about 150000 frames.
        settle(3000);
    }

    std::shared_ptr<GinsengWindow> open() {
        windows().openGinsengWindow(field);
        settle();
        return topWindowAs<GinsengWindow>();
    }

    std::shared_ptr<GinsengFieldView> field;
};

TEST_F(GinsengWindowTest, EachYearMoreAddsToTheAgeAndGrowsAnHourAgain) {
    AddCounter journal(me.ginsengLogger());
    // The window is reopened in each round, so its title shows the age that the round before
    // stored: 1, 2, then 3, and the third tap leaves 4.
    for (const char* title : {"1살짜리 인삼", "2살짜리 인삼", "3살짜리 인삼"}) {
        SCOPED_TRACE(title);
        const auto window = open();
        ASSERT_TRUE(window);
        const auto texts = textsOf(*window);
        EXPECT_EQ(texts.front(), title);
        const auto grown = now();
        tap(*window->moreBtn());
        settle();
        EXPECT_FALSE(isOpen(window));
        const auto log = field->ginsengLog();
        EXPECT_EQ(log->startTime(), grown);
        EXPECT_EQ(log->duration(), GinsengLog::GROWTH_SECONDS);
        settle(GinsengLog::GROWTH_SECONDS);
    }
    EXPECT_EQ(field->ginsengLog()->age(), 4);
    EXPECT_EQ(journal.adds, 3) << "every change journalled at once";
}

// Pulled, the record is idle again at age 1 at once and nothing is credited; the root flies off,
// stands in front of the earth 2 s after its flight, and the window closes 2 s later. The test's
// art has no root: all of it runs the same without one.
TEST_F(GinsengWindowTest, APullRestartsAtAgeOneAndClosesAfterShowingTheRootAlsoWithoutItsArmature) {
    AddCounter journal(me.ginsengLogger());
    const auto inventory = me.itemLogger().toJSON();
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->armature(), nullptr);
    EXPECT_LT(window->getChildIndex(window->container().get()), window->getChildIndex(window->lowerEarth().get()))
        << "the root stands hidden in the earth";

    tap(*window->pullBtn());
    // No settle() comes in between: the buttons and the record have to change within the tap
    // itself. Hiding both buttons keeps a second answer from being given while the root flies.
    EXPECT_FALSE(window->pullBtn()->visible());
    EXPECT_FALSE(window->moreBtn()->visible());
    const auto log = field->ginsengLog();
    EXPECT_EQ(log->toJSON(), (nlohmann::json{{"s", 0}, {"d", 0}, {"a", 1}}));
    EXPECT_EQ(journal.adds, 1);
    EXPECT_EQ(me.itemLogger().toJSON(), inventory) << "a pull credits nothing";

    // The extra 0.1 s puts the clock just past the moment the root comes to the front. It carries
    // over into the next wait, so that one ends 0.1 s after the closing is due.
    settle(GinsengWindow::PULL_SECONDS + GinsengWindow::SHOW_PULLED_DELAY + 0.1);
    EXPECT_GT(window->getChildIndex(window->container().get()), window->getChildIndex(window->lowerEarth().get()));
    EXPECT_TRUE(isOpen(window));
    settle(GinsengWindow::CLOSE_DELAY);
    EXPECT_FALSE(isOpen(window));
}

// The stored chicken "m_12" is called "꼬꼬".
class AnimalWindowTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        chicken = std::make_shared<AnimalView>(definition<Block>("68_2"));
        chicken->setAnimalLog(me.animalLogger().findAs<AnimalLog>("m_12"));
    }

    std::shared_ptr<AnimalWindow> open() {
        windows().openAnimalWindow(chicken);
        settle();
        return topWindowAs<AnimalWindow>();
    }

    // Types the text into the entry that "CHANGE" opened and lets the keyboard go.
    void enter(const std::string& text) {
        // The entry hangs on the stage itself and not in the window, so the stage's direct
        // children are searched and the last match, the topmost, is taken. A failed ASSERT_TRUE
        // ends just this helper, not the test that called it.
        std::shared_ptr<NativeInputText> entry;
        for (const auto& child : frame.stage->children())
            if (auto found = std::dynamic_pointer_cast<NativeInputText>(child)) entry = found;
        ASSERT_TRUE(entry) << "the text entry is open";
        entry->field()->setText(text);
        entry->close();
    }

    std::shared_ptr<AnimalView> chicken;
};

// The close saves the game: a restart straight after it (the game killed, nothing flushed since)
// finds the new name on the device.
TEST_F(AnimalWindowTest, ARenameAndTheCloseKeepTheNameThroughARestartFromTheLocalStore) {
    // Has to come before the rename: it opens the store with the whole saved game and turns on the
    // saving that SetUp leaves off. Until then image() has no store to read.
    journal();
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->nameTF()->text(), "꼬꼬");
    tap(*window->changeNameBtn());
    enter("<b>노랑이</b>");
    EXPECT_EQ(window->nameTF()->text(), "<b>노랑이</b>") << "as typed, no markup";
    EXPECT_FALSE(window->nameTF()->format().markup);
    EXPECT_EQ(image()["animalLog"]["m_12"]["n"], "<b>노랑이</b>") << "journalled at once";
    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));

    // A second manager on the same key and folder, opened while the first still exists, so the
    // name has to come from what was written there.
    LocalStoreManager restarted(GameConfig::SO_KEY, storeFolder.path());
    restarted.setMyID(me.objectId());
    ASSERT_NE(restarted.myLog(), nullptr) << "the close flushed the game to the device";
    Me again(me.objectId());
    again.setSaveLocalStore(false);
    again.reset(*restarted.myLog());
    EXPECT_EQ(again.animalLogger().findAs<AnimalLog>("m_12")->name(), "<b>노랑이</b>");
}

TEST_F(AnimalWindowTest, TheNameIsAtMostAHundredCharactersOfWellFormedTextAndMayBeEmpty) {
    const std::string hundredAndFifty = [] {
        std::string text;
        for (int i = 0; i < 150; ++i) text += "가";
        return text;
    }();
    // The limit counts characters, not bytes: "가" takes 3 bytes in UTF-8, so 150 of them are 450
    // bytes and the 100 kept are the first 300. The bytes FF and C0 never occur in well-formed
    // UTF-8; they are dropped and the characters around them close up.
    const struct {
        const char* name;
        std::string entered;
        std::string kept;
    } cases[] = {
        {"empty", "", ""},
        {"long", hundredAndFifty, hundredAndFifty.substr(0, 300)},
        {"broken bytes dropped", std::string("닭\xFF\xC0이"), "닭이"},
    };
    const auto window = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(*window->changeNameBtn());
        enter(c.entered);
        EXPECT_EQ(window->currentName(), c.kept);
        EXPECT_EQ(chicken->animalLog()->name(), c.kept);
        // dump() throws on invalid UTF-8, so this shows that the whole save can still be written
        // with the name in it.
        EXPECT_NO_THROW((void)me.toJSON().dump());
    }
}

TEST_F(AnimalWindowTest, AnAnimalWithoutARecordShowsItsKindsName) {
    // With no record the name comes from the definition "68_2". An empty name in a record is
    // different: it stays empty, as the test above shows.
    chicken->setAnimalLog(nullptr);
    const auto window = open();
    EXPECT_EQ(window->currentName(), "닭");
    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
}

}  // namespace
}  // namespace orvo::test
