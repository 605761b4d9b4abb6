// The billboard: the own-advert panel's states, posting an advert through the form, the cards of the
// other players' adverts, failed reads with their retry, an answer after the window closed, markup in
// names, cards past the fourth, and more goods than the board's atlas holds.
#include "StallScreen.h"

#include "ui/adver/GoodsLine.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/symbol/IconSymbol.h"

namespace orvo::test {
namespace {

using nlohmann::json;

constexpr const char* FEED = "19_1";
constexpr const char* EGG = "19_7";

json advertRecord(const std::string& name, const std::string& intro, std::int64_t endTime, json sellings = nullptr) {
    json record{{"name", name}, {"intro", intro}, {"endTime", endTime}};
    if (!sellings.is_null()) record["sellings"] = std::move(sellings);
    return record;
}

class AdverWindowTest : public StallScreenTest {
protected:
    // The acting player lists the goods (through its stall's service) and waits.
    SellingLogPtr postListing(const std::string& key, int qty, int unitPrice) {
        SellingLogPtr posted;
        trade().myStall().post(key, qty, unitPrice, [&](const SellingLogPtr& listing) { posted = listing; }, {});
        settle();
        return posted;
    }
    std::shared_ptr<CreateAdverWindow> openForm(AdverWindow& board) {
        tapOn(*board.myAdverPanel()->postBtn());
        settle();
        return topWindowOf<CreateAdverWindow>();
    }
    void heartbeat(int seconds) {
        advance(seconds);
        SuperManager::ticker().tick();
    }
};

TEST_F(AdverWindowTest, AnAdvertPostedFromThePanelShowsAtOnceAndIsRenewedOnlyAfterTheVideo) {
    ASSERT_NE(postListing(FEED, 3, 5), nullptr);
    ASSERT_NE(postListing(EGG, 2, 10), nullptr);
    auto board = openBillboard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->myAdverPanel(), nullptr);
    MyAdverPanel& panel = *board->myAdverPanel();
    EXPECT_EQ(panel.statusTF()->text(), MyAdverPanel::NONE_TEXT);
    EXPECT_TRUE(panel.postBtn()->visible());
    EXPECT_FALSE(panel.videoBtn()->visible());

    const auto form = openForm(*board);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nameTF()->text(), "햇살목장");
    EXPECT_EQ(form->introTF()->text(), "신선한 달걀과 사과를 팝니다");
    ASSERT_NE(form->goodsLine(), nullptr);
    EXPECT_EQ(form->goodsLine()->cells().size(), 2u);
    const std::int64_t postedAt = SuperManager::ticker().currentTime();
    tapOn(*form->okBtn());
    settle();
    EXPECT_EQ(topWindowOf<CreateAdverWindow>(), nullptr) << "the form closed after its post";
    const json stored = node("/adverLogs/sellerA.json");
    EXPECT_EQ(stored["name"], "햇살목장");
    EXPECT_EQ(stored["intro"], "신선한 달걀과 사과를 팝니다");
    EXPECT_EQ(stored["endTime"], postedAt + 7200);
    EXPECT_EQ(stored["sellings"].size(), 2u);

    // The panel shows the advert at once: a running advert is renewed only through the video.
    EXPECT_TRUE(panel.videoBtn()->visible());
    EXPECT_FALSE(panel.postBtn()->visible());
    EXPECT_EQ(panel.statusTF()->text().rfind(MyAdverPanel::LEFT_TEXT, 0), 0u) << panel.statusTF()->text();

    tapOn(*panel.videoBtn());
    settle();
    const auto confirm = topWindowOf<ConfirmWindow>();
    ASSERT_NE(confirm, nullptr);
    tapOn(*confirm->yesBtn());
    settle();
    EXPECT_TRUE(node("/adverLogs/sellerA.json").is_null()) << "the video removed the running advert";
    EXPECT_TRUE(panel.postBtn()->visible());
    EXPECT_EQ(panel.statusTF()->text(), MyAdverPanel::NONE_TEXT);

    // Posted before in this run: the same record is updated.
    const auto again = openForm(*board);
    ASSERT_NE(again, nullptr);
    tapOn(*again->okBtn());
    settle();
    EXPECT_EQ(node("/adverLogs/sellerA/name.json"), "햇살목장");
    EXPECT_TRUE(panel.videoBtn()->visible());
}

// The video watched, the running advert's removal fails: the advert stays, and with it the video's
// button, with the connection text; nothing was posted or lost on the database.
TEST_F(AdverWindowTest, AFailedRemovalAfterTheVideoKeepsTheRunningAdvert) {
    putNode("/adverLogs/sellerA.json", advertRecord("햇살목장", "", 3700));
    const auto board = openBillboard();
    ASSERT_NE(board->myAdverPanel(), nullptr);
    MyAdverPanel& panel = *board->myAdverPanel();
    ASSERT_TRUE(panel.videoBtn()->visible());
    proxy->failNext("DELETE", "/adverLogs/sellerA", LoopbackProxy::Fault::Refuse);
    tapOn(*panel.videoBtn());
    settle();
    const auto confirm = topWindowOf<ConfirmWindow>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->msg(), MyAdverPanel::CONFIRM_TEXT);
    tapOn(*confirm->yesBtn());
    settle();
    EXPECT_EQ(dismissAlert(), "서버 연결이 원활하지 않습니다.");
    EXPECT_NE(panel.adverLog(), nullptr);
    EXPECT_TRUE(panel.videoBtn()->visible());
    EXPECT_FALSE(panel.postBtn()->visible());
    EXPECT_EQ(node("/adverLogs/sellerA/endTime.json"), 3700);
}

// The panel offers the form with no advert and with one that has ended, the video while one runs,
// and moves on when the advert ends while it is shown.
TEST_F(AdverWindowTest, ThePanelsButtonAndTextFollowTheAdvertAndTheClock) {
    struct Case {
        const char* name;
        std::int64_t endTime;  // none: -1
        bool running;
        std::string text;
    };
    const Case cases[] = {
        {"no advert", -1, false, MyAdverPanel::NONE_TEXT},
        {"running", 3700, true, "남은 시간 : 1시1분"},
        {"ended", 0, false, MyAdverPanel::ENDED_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.endTime >= 0) {
            putNode("/adverLogs/sellerA.json", advertRecord("햇살목장", "", c.endTime));
        } else {
            putNode("/adverLogs/sellerA.json", nullptr);
        }
        const auto board = openBillboard();
        const MyAdverPanel& panel = *board->myAdverPanel();
        EXPECT_EQ(panel.videoBtn()->visible(), c.running);
        EXPECT_EQ(panel.postBtn()->visible(), !c.running);
        EXPECT_EQ(panel.statusTF()->text(), c.text);
        tapOn(*board->closeBtn());
        settle();
    }
    putNode("/adverLogs/sellerA.json", advertRecord("햇살목장", "", SuperManager::ticker().currentTime() + 2));
    const auto board = openBillboard();
    const MyAdverPanel& panel = *board->myAdverPanel();
    EXPECT_TRUE(panel.videoBtn()->visible());
    heartbeat(3);
    EXPECT_EQ(panel.statusTF()->text(), MyAdverPanel::ENDED_TEXT);
    EXPECT_TRUE(panel.postBtn()->visible());
}

// "등록하기" pressed while the form's read of the stall is on its way posts an advert without goods.
TEST_F(AdverWindowTest, APostBeforeTheStallWasReadCarriesNoGoods) {
    ASSERT_NE(postListing(FEED, 3, 5), nullptr);
    const auto board = openBillboard();
    proxy->failNext("GET", "/sellingLogs/sellerA", LoopbackProxy::Fault::Hold);
    tapOn(*board->myAdverPanel()->postBtn());
    advance(0.5);
    ASSERT_TRUE(waitForFaults(1));
    const auto form = topWindowOf<CreateAdverWindow>();
    ASSERT_NE(form, nullptr);
    tapOn(*form->okBtn());
    settle();
    proxy->release();
    settle();
    const json stored = node("/adverLogs/sellerA.json");
    EXPECT_EQ(stored["name"], "햇살목장");
    EXPECT_FALSE(stored.contains("sellings"));
}

TEST_F(AdverWindowTest, TheBoardShowsEveryOtherPlayersAdvertEndedOnesTooWithItsGoods) {
    putNode("/adverLogs/sellerA.json", advertRecord("햇살목장", "", 7200));
    putNode("/adverLogs/buyerB.json", advertRecord("달빛농장", "어서 오세요", 7200,
                                                   {{listingKey(1), {{"k", EGG}, {"q", 2}}},
                                                    {listingKey(2), {{"k", FEED}, {"q", 0}}}}));
    putNode("/adverLogs/rivalC.json", advertRecord("옛날목장", "끝난 광고", 0));
    const auto board = openBillboard();
    EXPECT_EQ(board->gridContainer()->symbols().size(), 2u);
    EXPECT_EQ(board->cardOf("sellerA"), nullptr) << "the player's own advert is no card";
    const AdverLogSymbol* moon = board->cardOf("buyerB");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->nameTF()->text(), "달빛농장");
    EXPECT_EQ(moon->introTF()->text(), "어서 오세요");
    EXPECT_EQ(moon->keyTF()->text(), "buyerB");
    ASSERT_EQ(moon->goodsLine()->cells().size(), 2u);
    EXPECT_NE(board->cardOf("rivalC"), nullptr) << "an ended advert is still listed";
    // Every card shows the villager's picture from one region of the board's atlas.
    EXPECT_EQ(moon->picture()->texture()->source(), board->cardOf("rivalC")->picture()->texture()->source());
    EXPECT_EQ(moon->picture()->texture()->region().x, board->cardOf("rivalC")->picture()->texture()->region().x);
}

TEST_F(AdverWindowTest, AFailedReadSaysSoWhereItsPartWouldBeAndItsRetryReadsAgain) {
    putNode("/adverLogs/buyerB.json", advertRecord("달빛농장", "", 7200));
    struct Case {
        const char* name;
        const char* path;
        bool board;
    };
    const Case cases[] = {{"the board", "/adverLogs.json", true}, {"the own advert", "/adverLogs/sellerA", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy->failNext("GET", c.path, LoopbackProxy::Fault::Refuse);
        const auto board = openBillboard();
        ASSERT_NE(board, nullptr);
        TradeNotice& notice = c.board ? *board->boardNotice() : *board->myAdverNotice();
        EXPECT_TRUE(notice.visible());
        EXPECT_EQ(notice.textTF()->text(), "서버 연결이 원활하지 않습니다.");
        EXPECT_EQ(board->gridContainer()->symbols().empty(), c.board);
        EXPECT_EQ(board->myAdverPanel() == nullptr, !c.board);
        tapOn(*notice.retryBtn());
        settle();
        EXPECT_FALSE(notice.visible());
        EXPECT_EQ(board->gridContainer()->symbols().size(), 1u);
        EXPECT_NE(board->myAdverPanel(), nullptr);
        tapOn(*board->closeBtn());
        settle();
    }
}

TEST_F(AdverWindowTest, AnAnswerAfterTheBoardClosedIsDropped) {
    putNode("/adverLogs/buyerB.json", advertRecord("달빛농장", "", 7200));
    proxy->failNext("GET", "/adverLogs.json", LoopbackProxy::Fault::Hold);
    windows().openAdverWindow();
    advance(0.5);
    ASSERT_TRUE(waitForFaults(1));
    advance(0.5);
    const auto board = topWindowOf<AdverWindow>();
    ASSERT_NE(board, nullptr);
    tapOn(*board->closeBtn());
    advance(0.5);
    EXPECT_EQ(windowCount(), 0);
    proxy->release();
    settle();
    EXPECT_TRUE(board->gridContainer()->symbols().empty());
    EXPECT_EQ(seller.me->adverLogs().size(), 1u) << "the board was read all the same";
}

// Names and introductions are drawn as typed: tags stay characters, and no colour comes of them.
TEST_F(AdverWindowTest, MarkupInAnAdvertsNameIsDrawnLiterally) {
    const std::string markup = "<font color='#FF0000'>RED</font>";
    putNode("/adverLogs/buyerB.json", advertRecord(markup, "<b>x</b>\n<br>", 7200));
    const auto board = openBillboard();
    const AdverLogSymbol* card = board->cardOf("buyerB");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->nameTF()->text(), markup);
    EXPECT_FALSE(card->nameTF()->format().markup);
    EXPECT_EQ(card->introTF()->text(), "<b>x</b> <br>");
    EXPECT_FALSE(card->introTF()->format().markup);
    const platform::BitmapData shot = screenshot("billboard-markup-name");
    const platform::Rectangle box = card->nameTF()->getBounds(frame.stage.get());
    int red = 0, dark = 0;
    for (int y = int(box.y); y < int(box.bottom()); ++y)
        for (int x = int(box.x); x < int(box.right()); ++x) {
            const std::uint32_t rgb = shot.getPixel(x, y);
            const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
            red += r > 180 && g < 80 && b < 80 ? 1 : 0;
            dark += r < 110 && g < 110 && b < 110 ? 1 : 0;
        }
    EXPECT_EQ(red, 0) << "no colour from the name's tags";
    EXPECT_GT(dark, 100) << "the tags themselves are drawn";

    const auto stall = openStallOf(*board, "buyerB");
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->titleTF()->text(), markup);
    EXPECT_FALSE(stall->titleTF()->format().markup);
}

// Seven cards, two to a column: the fifth to the seventh lie past the view until a finger draws the
// strip along, and the last one opens its player's stall.
TEST_F(AdverWindowTest, CardsPastTheFourthAreReachedByTheStripAndOpenTheirStalls) {
    for (int i = 1; i <= 7; ++i)
        putNode("/adverLogs/player" + std::to_string(i) + ".json",
                advertRecord("목장 " + std::to_string(i), "", 7200));
    const auto board = openBillboard();
    const auto& cards = board->gridContainer()->symbols();
    ASSERT_EQ(cards.size(), 7u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(liesInView(*board->scroller(), *cards[i]), i < 4);
    }
    // The columns: cards 0 and 1 one over the other, 2 and 3 in the next column.
    EXPECT_EQ(cards[0]->x(), cards[1]->x());
    EXPECT_LT(cards[0]->y(), cards[1]->y());
    EXPECT_GT(cards[2]->x(), cards[0]->x());
    const auto last = std::static_pointer_cast<AdverLogSymbol>(cards.back());
    const auto stall = openStallOf(*board, last->adverLog()->key());
    ASSERT_NE(stall, nullptr) << "the last card was reached and tapped";
    EXPECT_EQ(stall->adverLog()->key(), "player7");
}

// More kinds of goods on the board than its 1024 x 512 atlas holds: every goods cell shows its icon,
// from the atlas while it has room and from the icon atlas after.
TEST_F(AdverWindowTest, MoreGoodsThanTheBoardsAtlasHoldsAllShow) {
    const std::vector<std::string> goods = tradeGoods(200);
    ASSERT_GT(goods.size(), 72u);
    const std::size_t perCard = 5;
    std::size_t next = 0;
    for (int card = 0; next < goods.size(); ++card) {
        json sellings = json::object();
        for (std::size_t i = 0; i < perCard && next < goods.size(); ++i, ++next)
            sellings[listingKey(next)] = {{"k", goods[next]}, {"q", 1}};
        putNode("/adverLogs/player" + std::to_string(card) + ".json", advertRecord("목장", "", 7200, sellings));
    }
    const auto board = openBillboard();
    std::size_t cells = 0;
    for (const auto& symbol : board->gridContainer()->symbols()) {
        const auto& card = dynamic_cast<AdverLogSymbol&>(*symbol);
        for (const auto& cell : card.goodsLine()->cells()) {
            ASSERT_NE(cell->iconImg(), nullptr);
            ASSERT_NE(cell->iconImg()->texture(), nullptr);
            ++cells;
        }
    }
    EXPECT_EQ(cells, goods.size());
    EXPECT_LT(board->iconAtlas().regionCount(), goods.size() + 1);
    EXPECT_GT(board->iconAtlas().regionCount(), 50u);
}

}  // namespace
}  // namespace orvo::test
