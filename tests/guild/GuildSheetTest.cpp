/*
 * Opens the guild windows on a drawn display, lets them settle and keeps a picture of each.
 * Pictures are taken by shoot(), which also runs the layout check on the top window. expectDrawn()
 * then hides one part, takes a second picture and counts the changed pixels, so it has to run
 * while the screen still stands as it was shot. Guild data comes from the stored fixture, or for
 * the list from the scripted store, which answers only when the test tells it to.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GuildTest.h"
#include "ScreenLayoutCheck.h"
#include "platform/media/BitmapData.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/PictureSheet.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/gage/GuildPurchaseGageBody.h"
#include "ui/guild/AddGuildOrderWindow.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildDetailWindow.h"
#include "ui/guild/GuildHelpWindow.h"
#include "ui/guild/GuildHomeWindow.h"
#include "ui/guild/GuildInvenSymbol.h"
#include "ui/guild/GuildInvenWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildMemberSymbol.h"
#include "ui/guild/GuildOrderResultWindow.h"
#include "ui/guild/GuildSymbol.h"
#include "ui/guild/ItemSelectWindow.h"

namespace orvo::test {
namespace {

// Every guild screen drawn headless with the generated art over a green farm, one picture each
// under the build's screenshots folder ("guild-<screen>.png"). Each passes the layout check, and
// the pictures show the screen's parts where the display tree puts them: a part's box changes when
// the part is left out.
class GuildSheetTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        ASSERT_TRUE(sheet.display.isOpen());
        sheet.show(frame.root);
        // GuildTest::SetUp points the asset folder at the fixtures, so this has to come after it
        // to take effect.
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        GeneratedArt::loadScreenArt();
    }
    void TearDown() override {
        windows().removeAllWindows();
        GuildTest::TearDown();
    }

    // Goes through the sheet's display, unlike the base's tap(), then runs half a second, 25
    // frames of 20 ms, so whatever the press opened has time to appear.
    void press(const platform::DisplayObject& target) {
        sheet.press(target);
        settle();
    }
    // Runs a full second where the base's open() runs half of one, so the window has longer to
    // come to rest before it is shot.
    template <typename W>
    std::shared_ptr<W> show(const std::shared_ptr<W>& window) {
        windows().openWindow(window);
        settle(1);
        return window;
    }

    // The screen's picture, after the layout check of the window on top.
    platform::BitmapData shoot(const std::string& screen) {
        settle(1);
        const auto top = openWindows().back();
        // Faults are added as non-fatal failures: all of them are listed in one run and the
        // picture is still taken.
        for (const auto& fault : ScreenLayoutCheck::faults(*top, sheet.display.stage(), {0, 0, 1280, 720}))
            ADD_FAILURE() << screen << ": " << fault;
        return sheet.shoot("guild-" + screen);
    }
    // The part is drawn where its box is: leaving it out changes the picture there.
    void expectDrawn(const platform::BitmapData& shot, platform::DisplayObject& part, const std::string& what) {
        const auto box = sheet.onStage(part);
        part.setVisible(false);
        // No frame is advanced between hiding the part and this snapshot, so no animation step
        // adds differences of its own.
        const auto without = sheet.display.snapshot();
        // Shown again at once, because the next check compares the same shot with a screen that
        // must hold this part.
        part.setVisible(true);
        int differing = 0;
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                differing += shot.getPixel32(x, y) != without.getPixel32(x, y) ? 1 : 0;
        // At least 5% of the box must change, capped at 200 pixels: a 100 x 20 box needs 100,
        // while a 200 x 50 box would need 500 and so needs 200. Text covers little of its box, so
        // a high share would reject it.
        EXPECT_GE(differing, std::min(200.0, box.width * box.height * 0.05)) << what << " is not seen in its box";
    }
    static bool hasColour(const platform::BitmapData& shot, const platform::Rectangle& box, std::uint32_t rgb) {
        // The whole pixel value must match, so a blended edge pixel does not count.
        return PictureSheet::anyPixel(shot, box, [rgb](std::uint32_t pixel) { return pixel == rgb; });
    }
    // The stored guild, whose order the player has delivered to, and a second one waiting.
    void scriptGuilds(ScriptedGuildStore& guilds) {
        nlohmann::json waiting = readGuildFixture("guild.json");
        waiting["objectId"] = "g-2";
        waiting["name"] = "새벽 목장 사람들";
        waiting["xp"] = 30;
        waiting["rank"] = 1;
        waiting["currentOrder"]["s"] = 9000;
        guilds.guildsToList = {readGuildFixture("guild.json"), waiting};
        guilds.guildToLoad = readGuildFixture("guild.json");
    }
    std::shared_ptr<GuildHomeWindow> showHome() {
        auto home = show(GuildHomeWindow::make(1280, 720, storedGuild()));
        return home;
    }

    GeneratedArt art;
    PictureSheet sheet{"guild screens"};
};

TEST_F(GuildSheetTest, TheListEmptyAndWithGuilds) {
    auto list = show(std::make_shared<GuildListWindow>(1280, 720));
    auto shot = shoot("list-empty");
    expectDrawn(shot, *list->createBtn(), "the create button");
    expectDrawn(shot, *list->rankingBtn(), "the ranking tab");
    windows().removeAllWindows();

    // The store must be in place before the second window opens, since that window's request has
    // to reach it: succeed() throws when no call is waiting.
    ScriptedGuildStore& guilds = installStore();
    scriptGuilds(guilds);
    list = show(std::make_shared<GuildListWindow>(1280, 720));
    guilds.succeed();
    shot = shoot("list");
    ASSERT_EQ(list->gridContainer()->symbols().size(), 2u);
    auto& waitingRow = static_cast<GuildSymbol&>(*list->gridContainer()->symbols()[0]);
    auto& openRow = static_cast<GuildSymbol&>(*list->gridContainer()->symbols()[1]);
    expectDrawn(shot, *waitingRow.nameTF(), "the first guild's name");
    expectDrawn(shot, *openRow.memberTF(), "the second guild's members");
    EXPECT_TRUE(hasColour(shot, sheet.onStage(*waitingRow.statusDot()), GuildSymbol::WAITING_COLOR));
    EXPECT_TRUE(hasColour(shot, sheet.onStage(*openRow.statusDot()), GuildSymbol::OPEN_COLOR));
}

TEST_F(GuildSheetTest, TheCreationFormAndTheDetails) {
    windows().openCreateGuildWindow();
    settle(1);
    const auto form = topWindowAs<CreateGuildWindow>();
    press(*form->randomBtn());
    auto shot = shoot("create");
    expectDrawn(shot, *form->nameTF(), "the random name");
    expectDrawn(shot, *form->introTF(), "the random intro");
    expectDrawn(shot, *form->okBtn(), "the confirm button");
    windows().removeAllWindows();

    const auto guild = storedGuild();
    // A hundred wide letters strain the name field: text that outgrows its box is reported by the
    // layout check in shoot().
    guild->setName(std::string(100, 'W'));
    const auto detail = show(GuildDetailWindow::make(GuildDetailWindow::WHOLE_SCREEN, GuildDetailWindow::WHOLE_SCREEN, guild));
    shot = shoot("detail");
    expectDrawn(shot, *detail->nameTF(), "a name of 100 characters");
    expectDrawn(shot, *detail->dateTF(), "the dates");
    expectDrawn(shot, *detail->leaveBtn(), "the leave button");
    windows().removeAllWindows();
    // The same guild, long name included, at the size the home window uses; only the layout check
    // judges this one.
    show(GuildDetailWindow::make(GuildHomeWindow::DETAIL_WIDTH, GuildHomeWindow::DETAIL_HEIGHT, guild));
    shoot("detail-from-home");
}

TEST_F(GuildSheetTest, TheHomeWithItsOrderDeliveryAndResult) {
    const auto home = showHome();
    auto shot = shoot("home");
    expectDrawn(shot, *home->leftTimeTF(), "the countdown");
    expectDrawn(shot, *home->itemIcon(), "the order's item");
    expectDrawn(shot, *home->myGainGrid()->symbols().front(), "the player's share");
    expectDrawn(shot, *home->logGrid()->symbols().front(), "the first contributor");
    expectDrawn(shot, *home->settingBtn(), "the settings button");

    press(*home->deliverBtn());
    const auto delivery = topWindowAs<AddGuildOrderWindow>();
    // Null when the top window is of another type; stopping here keeps the lines below from using
    // it.
    ASSERT_TRUE(delivery);
    for (int i = 0; i < 3; ++i) press(*delivery->plusBtn());
    shot = shoot("delivery");
    expectDrawn(shot, *delivery->qtyTF(), "the quantity");
    expectDrawn(shot, *delivery->gage(), "the purchase gauge");
    // The delivery window has to close first: the skip button belongs to the home window beneath
    // it.
    press(*delivery->closeBtn());

    press(*home->skipBtn());
    const auto result = topWindowAs<GuildOrderResultWindow>();
    ASSERT_TRUE(result);
    shot = shoot("result");
    expectDrawn(shot, *result->totalGainGrid()->symbols().front(), "the whole reward");
    expectDrawn(shot, *result->myGainGrid()->symbols().back(), "the player's coins");
}

TEST_F(GuildSheetTest, TheStorageAndTheItemSelector) {
    const auto inven = show(GuildInvenWindow::make(GuildHomeWindow::INVEN_WIDTH, GuildHomeWindow::INVEN_HEIGHT, storedGuild()));
    // The second cell is pressed before the shot, as the plus and minus panel is looked for with
    // an item chosen.
    press(*inven->gridContainer()->symbols()[1]);
    auto shot = shoot("storage");
    expectDrawn(shot, *inven->plusMinusPanel(), "the plus and minus");
    expectDrawn(shot, *static_cast<GuildInvenSymbol&>(*inven->gridContainer()->symbols()[0]).qtyTF(), "a count");
    expectDrawn(shot, *inven->categoryButtons()[1], "the fruit category");
    press(*inven->plusBtn());
    shot = shoot("storage-chooser");
    windows().removeAllWindows();

    const auto selector = show(ItemSelectWindow::make(GuildHelpWindow::SELECTOR_WIDTH, GuildHelpWindow::SELECTOR_HEIGHT,
                                                      storedGuild()));
    shot = shoot("item-select");
    expectDrawn(shot, *selector->gridContainer()->symbols().front(), "the first item");
    expectDrawn(shot, *selector->closeBtn(), "the close button");
}

TEST_F(GuildSheetTest, TheHelpCards) {
    const auto guild = storedGuild();
    // The request is made before the window is built from the guild. The fixture has to list this
    // player, whose member is used directly.
    guild->getMember(kPlayerID)->ask("70_24");
    const auto help = show(GuildHelpWindow::make(GuildHomeWindow::HELP_WIDTH, GuildHomeWindow::HELP_HEIGHT, guild));
    const auto shot = shoot("help");
    for (const auto& cell : help->gridContainer()->symbols()) {
        auto& card = static_cast<GuildMemberSymbol&>(*cell);
        const std::string who = card.guildMember()->playerID();
        expectDrawn(shot, *card.playerTF(), who + "'s id");
        // Every member needs a request, the others' coming from the fixture; a card without an
        // icon ends the test before the icon is used.
        ASSERT_TRUE(card.itemIcon()) << who;
        expectDrawn(shot, *card.itemIcon(), who + "'s request");
    }
}

}  // namespace
}  // namespace orvo::test
