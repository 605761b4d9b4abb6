// The trade screens as a player sees them: each picture is written beside the build for a look, and
// its display tree and pixels are checked: every text inside its box, every part on the screen and
// not covered where a finger goes, and every part drawing something of its own where it stands.
#include <string>
#include <vector>

#include "StallScreen.h"
#include "platform/display/TextField.h"
#include "ui/adver/GoodsLine.h"
#include "ui/symbol/IconSymbol.h"

namespace orvo::test {
namespace {

using nlohmann::json;

// Both tests write listings and adverts straight to the server's database, open the screens by the
// inherited taps and then run three kinds of check. Layout and reach are read from the live
// display tree, while drawing is judged by comparing two pictures of the stage. The picture handed
// to a drawing check must show the stage as it still stands, so each test takes a new one after
// every change of screen and lets no frame pass before its checks. The game clock starts at 0,
// which gives the stored times their meaning.
class TradeScreenshotTest : public StallScreenTest {
protected:
    // Every text of the object fits its box, and every shown part lies on the screen.
    void expectWholeOnScreen(platform::DisplayObject& object) {
        // A hidden object ends the walk for its whole subtree, so parts that a state does not show
        // are not measured.
        if (!object.visible()) return;
        const platform::Rectangle bounds = object.getBounds(frame.stage.get());
        // An object without area has no place to check, yet its children are still visited below.
        // The limits leave one pixel of slack around the 1280 x 720 stage for rounding.
        if (bounds.width > 0 && bounds.height > 0) {
            EXPECT_GE(bounds.x, -1) << typeid(object).name();
            EXPECT_GE(bounds.y, -1) << typeid(object).name();
            EXPECT_LE(bounds.right(), 1281) << typeid(object).name();
            EXPECT_LE(bounds.bottom(), 721) << typeid(object).name();
        }
        // The text's bounds are in the field's own coordinates, so they are held against the box
        // size and not against the stage. A field counts as a leaf: the walk stops here.
        if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
            const platform::Rectangle text = field->textBounds();
            EXPECT_GE(text.x, -0.5) << field->text();
            EXPECT_GE(text.y, -0.5) << field->text();
            EXPECT_LE(text.right(), field->boxWidth() + 0.5) << field->text();
            EXPECT_LE(text.bottom(), field->boxHeight() + 0.5) << field->text();
            return;
        }
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children()) expectWholeOnScreen(*child);
    }
    // A finger on the middle of the control reaches it: nothing lies over it.
    void expectReachable(platform::DisplayObject& control, const char* what) {
        const platform::Rectangle bounds = control.getBounds(frame.stage.get());
        const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        bool reached = false;
        // The hit test may give a child of the control, such as its label or picture, so the walk
        // goes up through the parents until it meets the control. An object lying over it leads up
        // to the stage by another path, and reached stays false.
        for (platform::DisplayObject* node = frame.stage->hitTest(middle); node && !reached; node = node->parent())
            reached = node == &control;
        EXPECT_TRUE(reached) << what << " at " << middle.x << ", " << middle.y;
    }
    // The part draws inside its box: hidden, a share of the box's pixels change.
    void expectDrawnInItsBox(platform::DisplayObject& part, const platform::BitmapData& with, const char* what) {
        auto* field = dynamic_cast<platform::TextField*>(&part);
        // A text can be much smaller than its field, so the share is measured from the text itself
        // and not from the box.
        const platform::Rectangle drawn = field ? field->textBounds() : part.getBounds(&part);
        // The cut to the stage keeps the pixel loops within the picture.
        const platform::Rectangle box = part.getBounds(frame.stage.get()).intersection({0, 0, 1280, 720});
        // This stands before the part is hidden, because a failed ASSERT returns at once and would
        // otherwise leave it hidden for the checks that follow.
        ASSERT_GT(box.width * box.height, 0) << what << " lies off the screen";
        part.setVisible(false);
        const platform::BitmapData without = screenshot();
        // Shown again at once, so that the next check compares the same stage with the same
        // picture.
        part.setVisible(true);
        int changed = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x) changed += with.getPixel(x, y) != without.getPixel(x, y);
        // For a text of 40 x 20, more than 40 pixels must differ (800 * 0.05). With an empty text
        // the limit is 0, and a single changed pixel is still required.
        EXPECT_GT(changed, drawn.width * drawn.height * 0.05) << what;
    }
};

TEST_F(TradeScreenshotTest, TheStallShowsListingsOnSaleAndSoldWithTheirGoodsAndPrices) {
    // Stored before the stall opens, so that its load finds them. Index 1 gives the key
    // "-Nlisting00000000001": ten zeros fill the digits up to eleven.
    putNode("/sellingLogs/sellerA/" + listingKey(1) + ".json",
            json{{"itemKey", "19_7"}, {"qty", 6}, {"startTime", 1}, {"coin", 60}});
    putNode("/sellingLogs/sellerA/" + listingKey(2) + ".json",
            json{{"itemKey", "70_24"}, {"qty", 0}, {"startTime", 2}, {"coin", 100}, {"buyer", "buyerB"}});
    putNode("/sellingLogs/sellerA/" + listingKey(3) + ".json",
            json{{"itemKey", "19_1"}, {"qty", 10}, {"startTime", 3}, {"coin", 120}});
    const auto stall = openStall();
    ASSERT_NE(stall, nullptr);
    const platform::BitmapData shot = screenshot("stall");
    expectWholeOnScreen(*stall);
    expectReachable(*stall->okBtn(), "상품등록");
    expectReachable(*stall->closeBtn(), "the close button");
    for (auto* cell : cellsOf<MySellingLogSymbol>(*stall->gridContainer())) {
        expectReachable(*cell, "a listing");
        expectDrawnInItsBox(*cell->iconImg(), shot, "a listing's goods");
        expectDrawnInItsBox(*cell->priceTag(), shot, "a listing's price");
        // The quantity is asked for only while the goods are on sale; the second listing, with qty
        // 0 and a buyer, is the sold one.
        if (!cell->sellingLog()->isSold()) expectDrawnInItsBox(*cell->qtyTF(), shot, "a listing's quantity");
    }

    const auto inven = openSelector(*stall);
    ASSERT_NE(inven, nullptr);
    // The goods are picked before the picture is taken, since the panel's name, icon and price are
    // checked for them.
    tapOn(*goodsCell(*inven, "19_7"));
    const platform::BitmapData selector = screenshot("stall-selector");
    expectWholeOnScreen(*inven->invenSelectPanel());
    const auto& panel = *inven->invenSelectPanel();
    for (const auto& button : {panel.okBtn(), panel.cancelBtn()}) expectReachable(*button, "a selector button");
    expectDrawnInItsBox(*panel.nameTF(), selector, "the goods' name");
    expectDrawnInItsBox(*panel.iconImg(), selector, "the goods' icon");
    expectDrawnInItsBox(*panel.priceTag(), selector, "the total price");
}

// The billboard with the player's running advert and two other players' cards, the advert form over
// it, and one player's stall opened from its card, with a listing on sale and one sold.
TEST_F(TradeScreenshotTest, TheBillboardTheAdvertFormAndAnotherPlayersStallShowWholeAndReachable) {
    // The seller's only listing; the advert form further down is expected to show it as its one
    // cell.
    putNode("/sellingLogs/sellerA/" + listingKey(1) + ".json",
            json{{"itemKey", "19_7"}, {"qty", 3}, {"startTime", 1}, {"coin", 30}});
    putNode("/sellingLogs/buyerB/" + listingKey(2) + ".json",
            json{{"itemKey", "19_7"}, {"qty", 6}, {"startTime", 1}, {"coin", 60}});
    putNode("/sellingLogs/buyerB/" + listingKey(3) + ".json",
            json{{"itemKey", "70_24"}, {"qty", 0}, {"startTime", 2}, {"coin", 100}, {"buyer", "rivalC"}});
    // The seller's advert runs until second 3700, so the board first shows it as running, and the
    // jump of the clock below ends it.
    putNode("/adverLogs/sellerA.json", json{{"name", "햇살목장"}, {"intro", ""}, {"endTime", 3700}});
    // With an end at 7200 this advert outlasts the jump to 3700, and its card can still be tapped
    // at the end. Its sellings repeat the keys, goods and quantities of the two listings above.
    // The inner lists are pairs led by a string, which the JSON library turns into objects.
    putNode("/adverLogs/buyerB.json",
            json{{"name", "달빛농장"},
                 {"intro", "신선한 우유와 달걀, 잘 익은 사과를 싸게 팝니다. 자주 들러 주세요!"},
                 {"endTime", 7200},
                 {"sellings", {{listingKey(2), {{"k", "19_7"}, {"q", 6}}}, {listingKey(3), {{"k", "70_24"}, {"q", 0}}}}}});
    // Already over when the clock starts at 0, yet its card is looked for on the board as well.
    putNode("/adverLogs/rivalC.json", json{{"name", "옛날목장"}, {"intro", "끝난 광고"}, {"endTime", 0}});

    const auto board = openBillboard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->myAdverPanel(), nullptr);
    const platform::BitmapData shot = screenshot("billboard");
    expectWholeOnScreen(*board->myAdverPanel());
    expectWholeOnScreen(*board->scroller());
    expectReachable(*board->closeBtn(), "the close button");
    expectReachable(*board->myAdverPanel()->videoBtn(), "광고보고 새로 등록");
    expectDrawnInItsBox(*board->myAdverPanel()->statusTF(), shot, "the time left");
    for (const char* player : {"buyerB", "rivalC"}) {
        AdverLogSymbol* card = board->cardOf(player);
        ASSERT_NE(card, nullptr) << player;
        expectReachable(*card, player);
        expectDrawnInItsBox(*card->picture(), shot, "a card's picture");
        expectDrawnInItsBox(*card->nameTF(), shot, "a card's name");
    }
    // The loop above has asserted that this card exists, so it is used here without another check.
    const AdverLogSymbol& moon = *board->cardOf("buyerB");
    expectDrawnInItsBox(*moon.introTF(), shot, "a card's introduction");
    for (const auto& cell : moon.goodsLine()->cells()) expectDrawnInItsBox(*cell, shot, "a card's goods");

    // The advert form, as the player opens it once the running advert has ended.
    gameClock->advance(3700 * 1000);
    // The clock was moved in one step, as advance would need 185,000 frames of 20 ms for it. No
    // frame has run since, so the ticker is ticked by hand to let the panel change to its post
    // button.
    SuperManager::ticker().tick();
    ASSERT_TRUE(board->myAdverPanel()->postBtn()->visible());
    tapOn(*board->myAdverPanel()->postBtn());
    settle();
    const auto form = topWindowOf<CreateAdverWindow>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->goodsLine(), nullptr);
    const platform::BitmapData formShot = screenshot("advert-form");
    expectWholeOnScreen(*form);
    expectReachable(*form->okBtn(), "등록하기");
    expectReachable(*form->closeBtn(), "the form's close button");
    expectDrawnInItsBox(*form->nameTF(), formShot, "the ranch name");
    expectDrawnInItsBox(*form->introTF(), formShot, "the introduction");
    ASSERT_EQ(form->goodsLine()->cells().size(), 1u);
    expectDrawnInItsBox(*form->goodsLine()->cells().front(), formShot, "the form's goods");
    // The form has to go before the next step, which taps a card on the board beneath it.
    tapOn(*form->closeBtn());
    settle();

    const auto stall = openStallOf(*board, "buyerB");
    ASSERT_NE(stall, nullptr);
    const platform::BitmapData stallShot = screenshot("other-stall");
    expectWholeOnScreen(*stall);
    expectReachable(*stall->closeBtn(), "the stall's close button");
    expectDrawnInItsBox(*stall->titleTF(), stallShot, "the seller's ranch name");
    for (auto* cell : cellsOf<SellingLogSymbol>(*stall->gridContainer())) {
        expectReachable(*cell, "a listing");
        expectDrawnInItsBox(*cell->iconImg(), stallShot, "a listing's goods");
        // A part that is not shown changes no pixels when hidden and would fail, so each state is
        // checked for its own mark.
        if (cell->sellingLog()->isSold()) {
            expectDrawnInItsBox(*cell->soldTF(), stallShot, "판매완료");
        } else {
            expectDrawnInItsBox(*cell->priceTag(), stallShot, "a listing's price");
        }
    }
}

}  // namespace
}  // namespace orvo::test
