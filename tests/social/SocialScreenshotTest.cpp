// The item shop, the friends screen and the invitation window as a player sees them: each picture is
// written beside the build for a look, and its display tree and pixels are checked: every text inside
// its box, everything on the screen, every control reachable by a finger, and every part drawing
// something of its own where it stands.
#include <string>
#include <vector>

#include "PictureServer.h"
#include "SocialScreenTest.h"
#include "tests/support/ScreenTreeCheck.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/invite/FacebookInviteWindow.h"
#include "ui/itemSale/ItemSaleSymbol.h"
#include "ui/itemSale/ItemSaleWindow.h"

namespace orvo::test {
namespace {

// The checks work on one shot taken beforehand by the test. Between that shot and the checks no
// frame may run and nothing may change, because a later drawing is compared with it pixel by
// pixel.
class SocialScreenshotTest : public SocialScreenTest {
protected:
    // Every text of the window fits its box, and every shown object lies on the screen.
    void expectWholeOnScreen(platform::DisplayObject& object) {
        // The qualifier is needed: this member hides the free function of the same name, so an
        // unqualified call would find only the member and its single parameter.
        test::expectWholeOnScreen(object, frame.stage.get(), 1280, 720);
    }
    // A finger on the middle of the control reaches it: nothing lies over it.
    void expectReachable(platform::DisplayObject& control) {
        // Bounds are taken in stage coordinates, the ones hitTest is asked in. A control at x 200
        // and 100 wide is probed at x 250.
        const platform::Rectangle bounds = control.getBounds(frame.stage.get());
        const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        // The hit may be a child of the control, such as its label, so the walk goes up through
        // the parents until it meets the control. When nothing is hit, or the hit belongs to
        // another branch, the walk ends at null and the check fails.
        bool reached = false;
        for (platform::DisplayObject* node = frame.stage->hitTest(middle); node && !reached; node = node->parent())
            reached = node == &control;
        // typeid on the reference names the object's dynamic type, so the message tells a tab from
        // a card although both arrive as DisplayObject.
        EXPECT_TRUE(reached) << typeid(control).name() << " at " << middle.x << ", " << middle.y;
    }
    // The part draws inside its box: hidden, a share of the box's pixels change.
    void expectDrawnInItsBox(platform::DisplayObject& part, const platform::BitmapData& with, const char* what) {
        // A text's strokes are measured against the text itself, not its (maybe much larger) box.
        auto* field = dynamic_cast<platform::TextField*>(&part);
        // This size serves only for the threshold below; the pixels are counted over the stage
        // box. It is measured in the part's own coordinates.
        const platform::Rectangle drawn = field ? field->textBounds() : part.getBounds(&part);
        // Clipping to the screen keeps every getPixel inside the 1280 x 720 picture. A part wholly
        // off the screen leaves no pixels to count and fails.
        const platform::Rectangle box = part.getBounds(frame.stage.get()).intersection({0, 0, 1280, 720});
        // The part has to be visible when it comes in, as it is switched back to visible whatever
        // it was before. The second drawing has no name, so no picture is written for it.
        part.setVisible(false);
        const platform::BitmapData without = screenshot();
        part.setVisible(true);
        // The threshold is a twentieth of the measured area: a part of 100 x 40 needs more than
        // 200 changed pixels. A part that is covered completely, or that has the colour of what
        // lies behind it, changes none.
        int changed = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x) changed += with.getPixel(x, y) != without.getPixel(x, y);
        EXPECT_GT(changed, drawn.width * drawn.height * 0.05) << what;
    }
    // Looks at the direct children only; a text inside a nested container is not found.
    static std::vector<std::shared_ptr<platform::TextField>> textsOf(const platform::DisplayObjectContainer& cell) {
        std::vector<std::shared_ptr<platform::TextField>> texts;
        for (const auto& child : cell.children())
            if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) texts.push_back(field);
        return texts;
    }
};

TEST_F(SocialScreenshotTest, TheItemShopShowsItsTabsAndOffers) {
    // The shop opens on the coin tab, and the two taps go away from it and back, so the picture
    // shows a selection made by finger and not just the opening state.
    const auto shop = open(std::make_shared<ItemSaleWindow>(1280, 720, ItemSaleWindow::COIN_OFFERS));
    tapOn(*shop->tabButton(ItemSaleWindow::SPECIAL_OFFERS));
    tapOn(*shop->tabButton(ItemSaleWindow::COIN_OFFERS));
    const platform::BitmapData shot = screenshot("item-shop");
    expectWholeOnScreen(*shop);
    for (const auto& tab : shop->tabs()) {
        expectReachable(*tab);
        expectDrawnInItsBox(*tab, shot, "a tab");
    }
    expectReachable(*shop->offerBtn());
    expectDrawnInItsBox(*shop->offerBtn(), shot, "the offer wall's button");
    for (const auto& symbol : shop->gridContainer()->symbols()) {
        // The cast to a reference throws when a symbol is of another type, so a wrong cell ends
        // the test instead of being passed over.
        auto& card = dynamic_cast<ItemSaleSymbol&>(*symbol);
        expectReachable(card);
        expectDrawnInItsBox(card, shot, "an offer");
        expectDrawnInItsBox(*card.nameTF(), shot, "an offer's name");
        expectDrawnInItsBox(*card.priceTag(), shot, "an offer's price");
        // Measured in the card's own coordinates, so the card's place in the grid does not matter.
        EXPECT_LE(card.priceTag()->getBounds(&card).bottom(), ItemSaleSymbol::HEIGHT) << "the price stays on its card";
    }
    // The selected tab's label is yellow, the others white.
    const platform::Rectangle coinTab = shop->tabButton(ItemSaleWindow::COIN_OFFERS)->getBounds(frame.stage.get());
    // Only exact matches count; edge pixels blended with the tab behind them do not, which is why
    // a modest 50 is asked for.
    int yellow = 0;
    for (int y = int(coinTab.y); y < int(coinTab.bottom()); ++y)
        for (int x = int(coinTab.x); x < int(coinTab.right()); ++x) yellow += shot.getPixel(x, y) == 0xFFCC00;
    EXPECT_GT(yellow, 50);
}

TEST_F(SocialScreenshotTest, TheFriendsScreenShowsEachFriendWithNameAndPicture) {
    PictureServer pictures;
    // The bridge has to be in place and signed in before the window opens: answerAppFriends drops
    // its answer when no request is waiting.
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = open(std::make_shared<FriendListWindow>(1200, 640));
    // The entries cover a name with markup characters, a very long name, and a fourth friend with
    // an empty picture address. Friends 1 and 3 share one address, so a single picture has to
    // reach two cells.
    fb.answerAppFriends({{"data",
                          {friendEntry("1", "김지수", pictures.url("/red.png")), friendEntry("2", "Bo Andersson", pictures.url("/blue.png")),
                           friendEntry("3", "<b>Cy</b>", pictures.url("/red.png")), friendEntry("4", "이름이 아주 긴 친구의 이름")}}});
    // Downloads run in real time while the game clock stands still, so they must be finished
    // before the shot.
    settleDownloads();
    const platform::BitmapData shot = screenshot("friends");
    expectWholeOnScreen(*window);
    for (const auto& button : {window->homeBtn(), window->inviteBtn(), window->closeBtn()}) {
        expectReachable(*button);
        expectDrawnInItsBox(*button, shot, "a button");
    }
    for (const auto& symbol : window->gridContainer()->symbols()) {
        auto& cell = dynamic_cast<FacebookFriendSymbol&>(*symbol);
        expectDrawnInItsBox(cell, shot, "a friend's cell");
        for (const auto& name : textsOf(cell)) expectDrawnInItsBox(*name, shot, "a friend's name");
        // A cell may have no picture, as with the friend whose address is empty.
        if (cell.pictureImg()) expectDrawnInItsBox(*cell.pictureImg(), shot, "a friend's picture");
    }
    // Each picture in its own friend's cell: red, blue, red.
    const auto colourAtPicture = [&](std::size_t index) {
        // The picture is used without a null check, so this suits only indexes 0 to 2, whose
        // entries have an address.
        const auto& cell = dynamic_cast<FacebookFriendSymbol&>(*window->gridContainer()->symbols()[index]);
        const platform::Rectangle box = cell.pictureImg()->getBounds(frame.stage.get());
        return shot.getPixel(int(box.x + box.width / 2), int(box.y + box.height / 2));
    };
    EXPECT_EQ(colourAtPicture(0), 0xE02020u);
    EXPECT_EQ(colourAtPicture(1), 0x2040E0u);
    EXPECT_EQ(colourAtPicture(2), 0xE02020u);
}

TEST_F(SocialScreenshotTest, WithoutFacebookTheFriendsScreenSaysSo) {
    // The fixture installs no bridge by itself, so leaving out installFacebook is what makes this
    // case.
    const auto window = open(std::make_shared<FriendListWindow>(1200, 640));
    const platform::BitmapData shot = screenshot("friends-no-facebook");
    expectWholeOnScreen(*window);
    expectDrawnInItsBox(*window->noFacebookTF(), shot, "the notice");
    for (const auto& button : {window->homeBtn(), window->closeBtn()}) expectReachable(*button);
}

TEST_F(SocialScreenshotTest, TheInvitationShowsAPageWithAPick) {
    PictureServer pictures;
    ScriptedFacebook& fb = installFacebook(true);
    // Opened through the manager, which returns no window here, so it is looked up in the window
    // layer after its show has ended.
    SuperManager::windowManager().openInviteWindow();
    advance(0.5);
    const auto window = openWindowOf<FacebookInviteWindow>();
    ASSERT_NE(window, nullptr);
    // Both previous and next are given because the test expects both paging buttons to be drawn
    // and reachable.
    nlohmann::json page{{"data", nlohmann::json::array()},
                        {"paging", {{"cursors", {{"before", "B"}, {"after", "A"}}}, {"previous", "p"}, {"next", "n"}}}};
    const std::vector<std::string> names{"김지수", "Bo", "Cy Lee", "박민준", "Ed"};
    // Even indexes get the red picture and odd ones the blue, so neighbours differ.
    for (std::size_t i = 0; i < names.size(); ++i)
        page["data"].push_back(friendEntry(std::to_string(i), names[i], pictures.url(i % 2 ? "/blue.png" : "/red.png")));
    fb.answerInvitable(page);
    settleDownloads();
    // The pick is made before the shot, otherwise its mark would be missing from the picture that
    // the last check compares against.
    tapOn(*window->gridContainer()->symbols()[1]);
    const platform::BitmapData shot = screenshot("invite");
    expectWholeOnScreen(*window);
    for (const auto& button : {window->prevBtn(), window->nextBtn(), window->inviteBtn(), window->closeBtn()}) {
        expectReachable(*button);
        expectDrawnInItsBox(*button, shot, "a button");
    }
    for (const auto& symbol : window->gridContainer()->symbols()) {
        auto& cell = dynamic_cast<FacebookFriendSymbol&>(*symbol);
        expectReachable(cell);
        expectDrawnInItsBox(cell, shot, "a friend's cell");
        // All five entries have an address, so a picture is required in each cell, unlike in the
        // friends list.
        expectDrawnInItsBox(*cell.pictureImg(), shot, "a friend's picture");
    }
    auto& picked = dynamic_cast<FacebookFriendSymbol&>(*window->gridContainer()->symbols()[1]);
    // Checked first because expectDrawnInItsBox itself sets the part visible.
    ASSERT_TRUE(picked.checkImg()->visible());
    expectDrawnInItsBox(*picked.checkImg(), shot, "the pick's mark");
}

}  // namespace
}  // namespace orvo::test
