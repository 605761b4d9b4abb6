/*
 * Tests a garage trip from the choice of customers' orders to the truck's return, through the
 * logic classes and through taps on the windows. TruckOrderChoice sets the goods of chosen orders
 * aside, GarageTrip::start sells them and sends the truck, and GarageTrip::skip ends the trip
 * early for diamonds. The tests start from six 19_7, six 70_2 and 20 diamonds, and the expected
 * numbers follow from what earlier steps of the same test took. The clock is moved with
 * passSeconds() or settle() before timed state is read, and restarted() gives a second player,
 * read from what was saved, to compare with the one in memory.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DeliveryTest.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageTrip.h"
#include "ui/garage/GarageWindow.h"
#include "ui/garage/TruckOrderChoice.h"
#include "ui/symbol/TruckGuestLogSymbol.h"

namespace orvo::test {
namespace {

using Qtys = std::map<std::string, std::int64_t>;

// Adds up the entries of one key, so the tests compare totals however the list is ordered or
// split: 48 and 20 of 18_2 become 68. A key whose amounts come to 0 stays in the map and has to be
// expected as 0.
Qtys qtysOf(const DataQtyList& list) {
    Qtys out;
    for (const auto& qty : list) out[qty->key()] += qty->qty();
    return out;
}

class GarageTest : public DeliveryTest {
protected:
    // Asks the view for its log at each call, so the tests read the garage's present state and
    // keep no pointer of their own.
    std::shared_ptr<GarageLog> record() { return garage->garageLog(); }

    // Lists the orders open at the test clock's present time, so the result changes when the clock
    // moves or a trip sends customers away. The sequence is kept, because the tests check the
    // sorting as well.
    std::vector<std::string> listedKeys() {
        std::vector<std::string> keys;
        for (const auto& order : TruckOrderChoice::availableOrders(me.truckGuestLogger(), now())) keys.push_back(order->key());
        return keys;
    }

    // Chooses the customers' orders in turn; each must be taken.
    void chooseAll(TruckOrderChoice& choice, const std::vector<std::string>& keys) {
        // The sequence of keys matters: goods set aside for one order are missing for the next.
        // ASSERT_EQ returns from this helper at the first refusal, so the keys after it stay
        // unchosen, and the message names the key.
        for (const auto& key : keys) ASSERT_EQ(choice.choose(customer(key)), TruckOrderChoice::Refusal::None) << key;
    }

    // The trip of the first garage with the given orders, started now; reminders go to a device whose
    // clock stands at 0, so a reminder's time is its delay.
    void startTrip(const std::vector<std::string>& keys) {
        // The choice has to live until start() has read it; its end at the closing brace frees
        // whatever it still holds. After a started trip nothing is left set aside, as the journal
        // test checks with keepItemLogger().
        TruckOrderChoice choice(me, record());
        chooseAll(choice, keys);
        LocalNotificationManager reminders(SuperManager::nativeBridge(), [] { return std::int64_t{0}; });
        ASSERT_TRUE(GarageTrip::start(me, record(), choice, now(), reminders));
    }

    // The top window is looked up after settle(), when the opening is over. The tests check the
    // pointer before they use it.
    std::shared_ptr<GarageWindow> openOrders() {
        windows().openGarageWindow(garage);
        settle();
        return topWindowAs<GarageWindow>();
    }

    // Finds a card by its order's key, not by position, because the list is sorted and changes
    // with time. Symbols of another kind give a null pointer and are passed over. A reference
    // cannot be empty, so a missing card is first reported with its key and then thrown, which
    // ends the test.
    static TruckGuestLogSymbol& card(const GarageWindow& window, const std::string& key) {
        for (const auto& symbol : window.gridContainer()->symbols()) {
            auto* found = dynamic_cast<TruckGuestLogSymbol*>(symbol.get());
            if (found && found->truckGuestLog()->key() == key) return *found;
        }
        ADD_FAILURE() << "no card for " << key;
        throw std::runtime_error("no card");
    }
};

TEST_F(GarageTest, OrdersAreListedLatestStartFirstThenHighestSeqAndTheWindowShowsThemSo) {
    // 22_3 is in the list although choose() refuses it for its crop: an order can be listed
    // without being choosable.
    EXPECT_EQ(listedKeys(), (std::vector<std::string>{"22_1", "22_3", "22_2", "22_4"}));
    const auto window = openOrders();
    ASSERT_TRUE(window && window->gridContainer());
    std::vector<std::string> shown;
    for (const auto& symbol : window->gridContainer()->symbols())
        shown.push_back(dynamic_cast<TruckGuestLogSymbol&>(*symbol).truckGuestLog()->key());
    EXPECT_EQ(shown, listedKeys()) << "every available order, whatever the truck takes";
    // The chosen orders over the truck's room; with three chosen, the next one is refused as
    // TruckFull.
    EXPECT_EQ(window->counterTF()->text(), "0/3");
    EXPECT_EQ(window->tripTimeTF()->text(), "00:00");
    EXPECT_TRUE(window->refreshBtn()->visible());
    EXPECT_FALSE(window->refreshBtn()->enabled()) << "the orders renew with each delivery";
}

// The customer's picture rides over the card's top edge; the card row's viewport leaves room above
// the cards, so it is not cut.
TEST_F(GarageTest, EachCustomersPictureShowsWholeAboveItsCard) {
    const auto window = openOrders();
    ASSERT_TRUE(window && window->scroller() && window->scroller()->mask());
    // The mask is laid out in the row's own space.
    const auto& mask = *window->scroller()->mask();
    // Both rectangles are in the scroller's space, so their y values can be compared. The
    // picture's y must be negative yet not less than the viewport's, which is possible only when
    // the viewport itself begins above 0.
    const platform::Rectangle viewport(mask.x(), mask.y(), mask.width(), mask.height());
    // Without a card the loop below would check nothing and the test would pass.
    ASSERT_FALSE(window->gridContainer()->symbols().empty());
    for (const auto& symbol : window->gridContainer()->symbols()) {
        const auto& picture = dynamic_cast<TruckGuestLogSymbol&>(*symbol).guestImg();
        ASSERT_NE(picture, nullptr);
        const platform::Rectangle shown = picture->getBounds(window->scroller());
        EXPECT_LT(shown.y, 0) << "the picture reaches above the card";
        EXPECT_GE(shown.y, viewport.y) << "the row cuts the picture's top";
        EXPECT_LE(shown.y + shown.height, viewport.y + viewport.height);
    }
}

TEST_F(GarageTest, ARefusedChoiceNamesItsReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::int64_t eggsTaken;
        std::vector<std::string> chosenFirst;
        std::string refused;
        TruckOrderChoice::Refusal refusal;
    };
    // In the second case one 19_7 is taken, which leaves five; 22_1 sets three aside, and the two
    // left are short of the three that 22_2 needs. The third case needs no earlier choice, as 22_3
    // is refused on its own.
    const Case cases[] = {
        {"the truck is full", 0, {"22_1", "22_2", "22_4"}, "22_3", TruckOrderChoice::Refusal::TruckFull},
        {"the eggs set aside leave too few", 1, {"22_1"}, "22_2", TruckOrderChoice::Refusal::ItemsShort},
        {"the rice would be gone with no field to grow it", 0, {}, "22_3", TruckOrderChoice::Refusal::CropRunsOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // costItem takes a signed amount, so one taken is passed as -1. The cases share one
        // player, and the gainItems at the end of the loop brings the stock back to six for the
        // next.
        if (c.eggsTaken) me.costItem("19_7", -c.eggsTaken);
        {
            // The inner block ends the choice before the stock is checked again: its end gives
            // back what was set aside, so six are available afterwards, or five in the second
            // case.
            TruckOrderChoice choice(me, record());
            chooseAll(choice, c.chosenFirst);
            // Read after the accepted choices, so the later comparison shows that the refused
            // order set nothing more aside.
            const auto reservedEggs = me.keepItemLogger().findQty("19_7");
            EXPECT_EQ(choice.choose(customer(c.refused)), c.refusal);
            EXPECT_EQ(choice.chosen().size(), c.chosenFirst.size());
            EXPECT_FALSE(choice.isChosen(customer(c.refused)));
            EXPECT_EQ(me.keepItemLogger().findQty("19_7"), reservedEggs);
            EXPECT_EQ(me.keepItemLogger().findQty("70_1"), 0);
        }
        EXPECT_EQ(me.findAvaQty("19_7"), 6 - c.eggsTaken) << "the choice's end frees its goods";
        if (c.eggsTaken) me.gainItems({DataQty::make("19_7", c.eggsTaken)});
    }
}

TEST_F(GarageTest, ChosenGoodsCountAsUsedUntilUnchosenAndTheSumsFollowTheChoice) {
    // 22_1 and 22_2 take three 19_7 apiece, the whole stock of six. Their pay adds up to 48 + 80
    // coins and 6 + 10 experience, and each of the two customers adds 180 s to the trip.
    TruckOrderChoice choice(me, record());
    chooseAll(choice, {"22_1", "22_2"});
    // findAvaQty leaves out what is set aside, while findQty counts the whole stock: 0 against 6
    // for the same goods.
    EXPECT_EQ(me.findAvaQty("19_7"), 0);
    EXPECT_EQ(me.findAvaQty("70_2"), 4);
    EXPECT_EQ(me.findQty("19_7"), 6) << "set aside, not taken";
    EXPECT_EQ(qtysOf(choice.gains()), (Qtys{{"18_1", 16}, {"18_2", 128}}));
    EXPECT_EQ(choice.tripTime(), 360);
    EXPECT_EQ(qtysOf(choice.chosenCosts()), (Qtys{{"19_7", -6}, {"70_2", -2}}));

    choice.unchoose(customer("22_1"));
    EXPECT_EQ(me.findAvaQty("19_7"), 3);
    EXPECT_EQ(choice.tripTime(), 180);
    choice.unchoose(customer("22_2"));
    EXPECT_EQ(choice.tripTime(), 0);
    // An empty choice still lists both kinds of pay, at 0, instead of giving an empty list.
    EXPECT_EQ(qtysOf(choice.gains()), (Qtys{{"18_1", 0}, {"18_2", 0}}));
    EXPECT_EQ(me.findAvaQty("19_7"), 6);
    EXPECT_EQ(me.findAvaQty("70_2"), 6);
}

// The fixture's orders of 22_1 (48 coins and 6 experience) and 22_4 (20 coins and 2 experience).
TEST_F(GarageTest, TheTripSellsTheGoodsSendsTheCustomersAndIsJournalledWithItsReminder) {
    // 6 + 2 experience and 48 + 20 coins.
    const Qtys tripGains{{"18_1", 8}, {"18_2", 68}};
    const auto started = now();
    startTrip({"22_1", "22_4"});

    EXPECT_EQ(record()->startTime(), started);
    EXPECT_EQ(record()->duration(), 360);
    EXPECT_EQ(record()->truckGuestKeys(), (std::vector<std::string>{"22_1", "22_4"}));
    EXPECT_EQ(qtysOf(record()->gains()), tripGains);
    EXPECT_EQ(me.findQty("19_7"), 3);
    EXPECT_EQ(me.findQty("19_1"), 2);
    EXPECT_EQ(me.keepItemLogger().findQty("19_7"), 0);
    EXPECT_EQ(me.goalLog().totalGarageOrder, 9);
    // The sent customer already has a new order, whose start is the trip's end, 2 x 180 s after
    // departure. Until then isAva() is false and the customer is off the list.
    EXPECT_EQ(customer("22_1")->startTime(), started + 360) << "its next order waits for the truck";
    EXPECT_FALSE(customer("22_1")->isAva(now()));
    EXPECT_EQ(listedKeys(), (std::vector<std::string>{"22_3", "22_2"}));
    ASSERT_EQ(deviceReminders->sent.size(), 1u);
    EXPECT_EQ(deviceReminders->sent[0].notificationId, 21);
    EXPECT_EQ(deviceReminders->sent[0].timestamp, 360);

    // A second player read from the saved state: the trip, the stock and the customer's new start
    // time must all be there, not just in memory.
    const auto again = restarted();
    const auto saved = std::dynamic_pointer_cast<GarageLog>(again->garageLogger().find("16_767"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->truckGuestKeys(), record()->truckGuestKeys());
    EXPECT_EQ(qtysOf(saved->gains()), tripGains);
    EXPECT_EQ(again->findQty("19_7"), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<TruckGuestLog>(again->truckGuestLogger().find("22_1"))->startTime(),
              started + 360);

    // The customers have new orders by now; the trip keeps what it was sent with.
    EXPECT_EQ(qtysOf(record()->gains()), tripGains);
    passSeconds(351);
    EXPECT_TRUE(record()->isTruckIn()) << "9 s left: the truck comes home";
}

TEST_F(GarageTest, ReminderIdsFollowTheGarage) {
    // The last key has no reminder of its own and gives 0.
    const std::pair<const char*, std::int32_t> cases[] = {{"16_767", 21}, {"16_765", 22}, {"16_693", 23}, {"16_700", 0}};
    for (const auto& [key, id] : cases) EXPECT_EQ(GarageTrip::reminderIdOf(key), id) << key;
}

TEST_F(GarageTest, SkipPricesCountAStartedMinuteWhole) {
    // The price is the whole minutes left plus one: 59 s gives 0 + 1, 60 s gives 1 + 1 and 3600 s
    // gives 60 + 1. A full minute therefore already costs the next diamond.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{59, 1}, {60, 2}, {3600, 61}};
    for (const auto& [left, price] : cases) EXPECT_EQ(GarageTrip::skipPrice(left), price) << left << " s";
}

TEST_F(GarageTest, TheSkipEndsTheTripForDiamondsAndFreesEveryCustomerInOneJournalledStep) {
    startTrip({"22_1", "22_4"});
    passSeconds(300);
    // 360 - 300 leaves 60 s, which cost 2 diamonds, so 20 become 18.
    ASSERT_EQ(record()->calcLeftTime(now()), 60);
    ASSERT_TRUE(GarageTrip::skip(me, record(), now()));
    EXPECT_EQ(me.dia(), 18);
    EXPECT_TRUE(record()->isComplete());
    EXPECT_FALSE(record()->isRewarded()) << "the next tap on the garage collects";

    // The saved state is read before the clock moves on; its customers are then judged by the time
    // one second after the skip.
    const auto again = restarted();
    EXPECT_EQ(again->dia(), 18);
    EXPECT_TRUE(std::dynamic_pointer_cast<GarageLog>(again->garageLogger().find("16_767"))->isComplete());
    passSeconds(1);
    for (const char* key : {"22_1", "22_4"}) {
        const auto saved = std::dynamic_pointer_cast<TruckGuestLog>(again->truckGuestLogger().find(key));
        EXPECT_TRUE(saved->isAva(now())) << key << " is free again in the store too";
    }
    // The two freed customers now lead the list. By the sorting rule their new orders start no
    // earlier than those of the customers who stayed at home.
    EXPECT_EQ(listedKeys(), (std::vector<std::string>{"22_4", "22_1", "22_3", "22_2"}));
}

TEST_F(GarageTest, ASkipShortOfDiamondsChangesNothing) {
    startTrip({"22_1"});
    // Takes the whole 20 diamonds, while skipping the full 180 s would cost 4. Comparing the
    // record's JSON shows a change in whatever it saves, not just in the time.
    me.costItem(Param::DIA_KEY, -20);
    const auto before = record()->toJSON();
    EXPECT_FALSE(GarageTrip::skip(me, record(), now()));
    EXPECT_EQ(record()->toJSON(), before);
    EXPECT_EQ(me.dia(), 0);
}

TEST_F(GarageTest, CustomersOfALevelReachedLaterJoinWhenTheOrderWindowOpens) {
    // Reaching the level adds no customer by itself: 22_5 is still missing here and appears once
    // the order window has opened.
    me.setLv(15);
    ASSERT_FALSE(customer("22_5"));
    openOrders();
    ASSERT_TRUE(customer("22_5")) << "the hotel kitchen opens at level 15";
    EXPECT_FALSE(customer("22_6")) << "the city mart waits for level 20";
    windows().removeAllWindows();
    settle();
    EXPECT_EQ(listedKeys().front(), "22_5") << "its first order is the latest";
}

TEST_F(GarageTest, TheOrderWindowChoosesStartsAndClosesAndClosingFreesTheGoods) {
    auto window = openOrders();
    ASSERT_TRUE(window && window->gridContainer());
    // Holds the card carried by the last SYMBOL_SELECTED event. It is reset before the refused
    // tap, so that a stale card cannot pass for a new event.
    std::shared_ptr<TruckGuestLogSymbol> selected;
    window->addEventListener(GarageWindow::SYMBOL_SELECTED, [&selected](platform::Event& event) {
        selected = *event.dataAs<std::shared_ptr<TruckGuestLogSymbol>>();
    });
    // Starting with an empty choice opens an alert and leaves the order window open for the taps
    // below.
    tap(*window->startBtn());
    settle();
    auto alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), GarageTrip::NOTHING_CHOSEN_TEXT);
    tap(*alert);
    settle();
    EXPECT_FALSE(isOpen(alert)) << "a tap dismisses the alert";

    // The choice is made within the tap, so the checks need no settle(). One order of 180 s reads
    // 03:00, and three of the six 19_7 are no longer available.
    tap(card(*window, "22_1"));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->truckGuestLog()->key(), "22_1");
    EXPECT_TRUE(selected->isSelected());
    EXPECT_EQ(window->counterTF()->text(), "1/3");
    EXPECT_EQ(window->tripTimeTF()->text(), "03:00");
    EXPECT_EQ(me.findAvaQty("19_7"), 3);

    selected.reset();
    tap(card(*window, "22_3"));
    settle();
    alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), TruckOrderChoice::CROP_RUNS_OUT_TEXT);
    EXPECT_FALSE(selected) << "a refused card reports nothing";
    tap(*alert);
    settle();
    EXPECT_FALSE(isOpen(alert)) << "a tap dismisses the alert";

    // 22_1 is still chosen when the window closes. Its three 19_7 come back and the garage stays
    // waiting, since no trip was started.
    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(me.findAvaQty("19_7"), 6) << "closing frees the goods";
    EXPECT_TRUE(record()->isWaiting());

    // The reopened window begins with an empty choice: the trip then carries 22_4 alone, without
    // the 22_1 chosen before.
    window = openOrders();
    tap(card(*window, "22_4"));
    tap(*window->startBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(record()->truckGuestKeys(), (std::vector<std::string>{"22_4"}));
    EXPECT_EQ(me.findQty("19_1"), 2);
    EXPECT_EQ(me.keepItemLogger().findQty("19_1"), 0);
    EXPECT_EQ(reminderIds(), (std::vector<std::int32_t>{21}));
}

TEST_F(GarageTest, TheProgressWindowShowsTheTripSkipsItAndClosesWhenItIsOver) {
    startTrip({"22_1", "22_4"});
    passSeconds(100);
    windows().openGarageProgressWindow(garage);
    settle();
    auto window = topWindowAs<GarageProgressWindow>();
    ASSERT_TRUE(window && window->skipBtn());
    // One symbol for the coins and one for the experience, each summed over both orders.
    EXPECT_EQ(window->gainGrid()->symbols().size(), 2u);
    // Opening the window uses up a little time, but anything from 240 to 299 s costs the same 5
    // diamonds, so the result does not hang on a single second.
    tap(*window->skipBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(me.dia(), 20 - 5) << "259 s left";
    EXPECT_TRUE(record()->isComplete());

    // A trip that runs out while the window is open closes it on the next second.
    record()->finish();
    // The skipped trip is finished first, so that the same garage can start another. 22_2 needs
    // three 19_7, exactly what 22_1 left of the six.
    startTrip({"22_2"});
    windows().openGarageProgressWindow(garage);
    settle();
    window = topWindowAs<GarageProgressWindow>();
    ASSERT_TRUE(window);
    // One second more than the 180 s of the trip. The time runs with the window open, so the
    // window itself has to notice the end, and the diamonds stay at 15.
    settle(181);
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(me.dia(), 15);
}

}  // namespace
}  // namespace orvo::test
