#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/item/Param.h"
#include "tests/trade/TradeTestFixture.h"

namespace orvo::test {
namespace {

using nlohmann::json;
using Fault = LoopbackProxy::Fault;

constexpr const char* FEED = "19_1";
constexpr std::int64_t QTY = 3;
constexpr std::int64_t PRICE = 30;
constexpr std::int64_t FEED_EACH = 15;
constexpr std::int64_t COINS_EACH = 500;

enum class Operation { Post, Buy, Collect };
// What happens to the chosen request: a proxy fault, or the acting player's run is killed while the
// request is at the proxy (after the server acted on it, or before it reached the server).
enum class Failure { DropAnswer, Refuse, Delay, KillAfterForward, KillBeforeForward };

struct FaultCase {
    Operation operation;
    const char* method;    // of the request that fails, as the server takes it
    const char* pathPart;  // a part of its path
    Failure failure;
};

std::string nameOf(const FaultCase& c) {
    static const char* operations[] = {"Post", "Buy", "Collect"};
    static const char* failures[] = {"DropAnswer", "Refuse", "Delay", "KillAfterForward", "KillBeforeForward"};
    std::string step = std::string(c.method) + (std::string(c.pathPart).find("sellings") != std::string::npos ? "Advert" : "Listing");
    return std::string(operations[static_cast<int>(c.operation)]) + "_" + step + "_" + failures[static_cast<int>(c.failure)];
}

void PrintTo(const FaultCase& c, std::ostream* os) { *os << nameOf(c); }

class TradeFaults : public TradeTest, public testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        proxy = std::make_unique<LoopbackProxy>(server.baseUrl(), kDelayMs);
        setUpPlayer(seller, "sellerA", "seller-farm.json", proxy->baseUrl());
        setUpPlayer(buyer, "buyerB", "buyer-farm.json", proxy->baseUrl());
    }
    void TearDown() override {
        drain();
        TradeTest::TearDown();
        proxy.reset();
    }

    TradePlayer& actor() { return GetParam().operation == Operation::Buy ? buyer : seller; }

    // The listing and the advert the buy and the collection start from.
    void prepare() {
        const Operation operation = GetParam().operation;
        if (operation == Operation::Post) return;
        ASSERT_NE(postNow(seller, FEED, QTY, PRICE / QTY), nullptr);
        seller.service().billboard().post("햇살목장", "싸요", {}, {});
        drain();
        if (operation == Operation::Buy) {
            shown = openStallOf(buyer, "sellerA");
            ASSERT_EQ(shown.size(), 1u);
            return;
        }
        const auto stall = openStallOf(buyer, "sellerA");
        ASSERT_EQ(stall.size(), 1u);
        buyer.service().purchases().buy("sellerA", stall[0], {stall[0]->coinCost()}, {}, {});
        drain();
        shown = openOwnStall(seller);
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_TRUE(shown[0]->isSold());
    }

    void act() {
        switch (GetParam().operation) {
            case Operation::Post:
                seller.service().myStall().post(FEED, QTY, PRICE / QTY, {}, {});
                break;
            case Operation::Buy:
                buyer.service().purchases().buy("sellerA", shown[0], {shown[0]->coinCost()}, {}, {});
                break;
            case Operation::Collect:
                seller.service().myStall().collect(shown[0], {}, {});
                break;
        }
    }

    Fault proxyFault() const {
        switch (GetParam().failure) {
            case Failure::DropAnswer: return Fault::DropAnswer;
            case Failure::Refuse: return Fault::Refuse;
            case Failure::Delay:
            case Failure::KillAfterForward: return Fault::Delay;
            case Failure::KillBeforeForward: return Fault::Hold;
        }
        return Fault::None;
    }
    bool kills() const {
        return GetParam().failure == Failure::KillAfterForward || GetParam().failure == Failure::KillBeforeForward;
    }

    // Moves the client until the failing request has reached its fault at the proxy.
    void pumpUntilTheFault() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!proxy->waitForFaults(1, 5)) {
            http->poll();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never reached the proxy";
        }
    }

    // The next chance to settle: the acting player's next start, or the next opening of that stall.
    void settle() {
        if (kills()) {
            bool settled = false;
            actor().service().settlePending([&] { settled = true; });
            drain();
            EXPECT_TRUE(settled);
        } else if (GetParam().operation == Operation::Buy) {
            openStallOf(buyer, "sellerA");
        } else {
            openOwnStall(seller);
        }
    }

    // Feed and coins of both players with the listings standing in the seller's folder: goods on sale
    // belong to the seller, the price of a sold listing is owed to the seller.
    void expectNothingLostOrDoubled() {
        std::int64_t feedOnSale = 0;
        std::int64_t coinsOwed = 0;
        const json folder = node("/sellingLogs/sellerA.json");
        if (folder.is_object()) {
            for (const auto& [key, listing] : folder.items()) {
                if (listing["qty"] == 0) {
                    coinsOwed += listing["coin"].get<std::int64_t>();
                } else {
                    feedOnSale += listing["qty"].get<std::int64_t>();
                }
            }
        }
        EXPECT_EQ(seller.qty(FEED) + buyer.qty(FEED) + feedOnSale, 2 * FEED_EACH);
        EXPECT_EQ(seller.qty(Param::COIN_KEY) + buyer.qty(Param::COIN_KEY) + coinsOwed, 2 * COINS_EACH);
        EXPECT_EQ(buyer.qty(FEED) - FEED_EACH, (COINS_EACH - buyer.qty(Param::COIN_KEY)) / (PRICE / QTY))
            << "the buyer holds goods for exactly what was paid";
        EXPECT_EQ(seller.pendingCount(), 0u);
        EXPECT_EQ(buyer.pendingCount(), 0u);
    }

    // The rest of the trade, each step once: after any failure it still ends with the goods at the
    // buyer and the price at the seller, once.
    void finishTrade() {
        if (openOwnStall(seller).empty() && seller.qty(FEED) == FEED_EACH) {
            ASSERT_NE(postNow(seller, FEED, QTY, PRICE / QTY), nullptr);
        }
        const auto stall = openStallOf(buyer, "sellerA");
        if (!stall.empty() && !stall[0]->isSold()) {
            buyer.service().purchases().buy("sellerA", stall[0], {stall[0]->coinCost()}, {}, {});
            drain();
        }
        const auto own = openOwnStall(seller);
        if (!own.empty()) {
            seller.service().myStall().collect(own[0], {}, {});
            drain();
        }
        EXPECT_EQ(seller.qty(FEED), FEED_EACH - QTY);
        EXPECT_EQ(seller.qty(Param::COIN_KEY), COINS_EACH + PRICE);
        EXPECT_EQ(buyer.qty(FEED), FEED_EACH + QTY);
        EXPECT_EQ(buyer.qty(Param::COIN_KEY), COINS_EACH - PRICE);
        EXPECT_TRUE(node("/sellingLogs/sellerA.json").is_null());
    }

    std::unique_ptr<LoopbackProxy> proxy;
    SellingLogList shown;
};

TEST_P(TradeFaults, AfterSettlingNothingIsLostOrDoubledForEitherPlayer) {
    prepare();
    if (HasFatalFailure()) return;
    proxy->failNext(GetParam().method, GetParam().pathPart, proxyFault());
    act();
    if (kills()) {
        pumpUntilTheFault();
        if (HasFatalFailure()) return;
        kill(actor(), proxy->baseUrl());
    } else {
        drain();
    }
    settle();
    expectNothingLostOrDoubled();

    // What was settled reached both devices.
    kill(seller, proxy->baseUrl());
    kill(buyer, proxy->baseUrl());
    expectNothingLostOrDoubled();
    finishTrade();
}

std::vector<FaultCase> allCases() {
    const struct {
        Operation operation;
        const char* method;
        const char* pathPart;
    } steps[] = {
        {Operation::Post, "POST", "/sellingLogs/sellerA.json"},
        {Operation::Buy, "GET", "/sellingLogs/sellerA/"},
        {Operation::Buy, "PUT", "/sellingLogs/sellerA/"},
        {Operation::Buy, "GET", "/sellings/"},
        {Operation::Buy, "PATCH", "/sellings/"},
        {Operation::Collect, "GET", "/sellingLogs/sellerA/"},
        {Operation::Collect, "DELETE", "/sellingLogs/sellerA/"},
    };
    std::vector<FaultCase> cases;
    for (const auto& step : steps) {
        for (Failure failure : {Failure::DropAnswer, Failure::Refuse, Failure::Delay, Failure::KillAfterForward,
                                Failure::KillBeforeForward}) {
            cases.push_back({step.operation, step.method, step.pathPart, failure});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TradeFaults, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<FaultCase>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace orvo::test
