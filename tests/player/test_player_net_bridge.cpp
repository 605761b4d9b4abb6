/*
 * Checks how game reminders and platform calls pass through NativeBridge. LocalNotificationManager
 * turns an id and a delay into a text and an absolute time and hands both to its NativeBridge; the
 * in-memory notification bridge installed there keeps what arrives, so the tests read the result
 * back by id. A fixed clock makes the expected times exact. The last two tests use NativeBridge
 * directly, first with nothing installed and then with a bridge installed between two sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/LocalNotificationID.h"
#include "bridge/MemoryNotificationBridge.h"
#include "bridge/NativeBridge.h"
#include "manager/LocalNotificationManager.h"

namespace orvo::test {
namespace {

// Scheduled times are read back as 32-bit seconds, whose maximum is 2'147'483'647, so this start
// leaves about 347 million seconds of room for the delays added below.
constexpr std::int64_t kNow = 1'800'000'000;

struct NotificationTest : ::testing::Test {
    // The members are built before this body runs, so pending already exists here although it is
    // declared after bridge.
    NotificationTest() { bridge.notificationManager(pending); }

    std::string textOf(std::int32_t id) const {
        const auto notification = pending->pending(id);
        return notification ? notification->message : "<none>";
    }
    // -1 marks an id with nothing pending; it cannot be mistaken for a scheduled time, since those
    // lie after kNow.
    std::int32_t timeOf(std::int32_t id) const {
        const auto notification = pending->pending(id);
        return notification ? notification->timestamp : -1;
    }

    NativeBridge bridge;
    std::shared_ptr<MemoryNotificationBridge> pending = std::make_shared<MemoryNotificationBridge>();
    LocalNotificationManager notifications{bridge, [] { return kNow; }};
};

TEST_F(NotificationTest, SecondReminderOfAnIdReplacesTheFirst) {
    notifications.addGainNotification(LocalNotificationID::FIELD_COMPLETE, 60, "밀");
    notifications.addGainNotification(LocalNotificationID::FIELD_COMPLETE, 300, "옥수수");
    ASSERT_EQ(pending->allPending().size(), 1u);
    EXPECT_EQ(textOf(1), "옥수수다 자랐습니다. 지금 바로!");
    EXPECT_EQ(timeOf(1), kNow + 300);
    EXPECT_EQ(pending->pending(1)->title, "");
    pending->cancel(1);
    EXPECT_TRUE(pending->allPending().empty());
}

TEST_F(NotificationTest, TextsJoinTheNameAsEachIdWants) {
    struct Case {
        std::int32_t id;
        const char* text;
    };
    // The name is the same throughout, so the differences come from the id: FIELD_COMPLETE
    // continues right after the name, FACTORY_COMPLETE puts a space there and FRUIT_TREE_COMPLETE
    // an exclamation mark.
    const Case gains[] = {
        {LocalNotificationID::FIELD_COMPLETE, "밀다 자랐습니다. 지금 바로!"},
        {LocalNotificationID::FACTORY_COMPLETE, "밀 생산이 끝났습니다. 지금 바로!"},
        {LocalNotificationID::ANIMAL_COMPLETE, "밀를 보러 오세요. 잔뜩 수확할 수 있습니다"},
        {LocalNotificationID::FRUIT_TREE_COMPLETE, "밀! 다 자랐습니다. 돈 벌어야죠!"},
    };
    for (const Case& c : gains) {
        notifications.addGainNotification(c.id, 10, "밀");
        EXPECT_EQ(textOf(c.id), c.text) << c.id;
    }
    const Case fixed[] = {
        {LocalNotificationID::TRUCK_1_RETURN, "배달을 마치고 돌아왔습니다. 지금 바로!"},
        {LocalNotificationID::TRUCK_3_RETURN, "배달을 마치고 돌아왔습니다. 지금 바로!"},
        {LocalNotificationID::RETURN_NOW, "한 시간 동안 무슨 일이 일어났을까요? 궁금하면 드루오세요!"},
    };
    for (const Case& c : fixed) {
        notifications.addNotification(c.id, 10);
        EXPECT_EQ(textOf(c.id), c.text) << c.id;
    }
}

TEST_F(NotificationTest, StationCompletionSchedulesItsThreeReminders) {
    // With these numbers the reminders fall 600, 600 + 14400 - 1800 = 13200 and 15000 seconds
    // after kNow, so id 33 is due before id 32.
    const std::int32_t d = 600;
    const std::int32_t stay = 4 * 3600;
    notifications.addNotification(LocalNotificationID::STATION_ENTER, d);
    notifications.addNotification(LocalNotificationID::STATION_LEAVE_BEFORE, d + stay - 1800);
    notifications.addNotification(LocalNotificationID::STATION_LEAVE_ENTER, d + stay);
    EXPECT_EQ(timeOf(31), kNow + d);
    EXPECT_EQ(timeOf(33), kNow + d + stay - 1800);
    EXPECT_EQ(timeOf(32), kNow + d + stay);
    EXPECT_EQ(textOf(33), "리프트가 30분 후 떠납니다. 돈 벌어야죠!");
    EXPECT_EQ(textOf(32), "리프트가 떠나고 4시간 후 돌아옵니다. 새로운 주문을 확인해볼까요?");
}

TEST_F(NotificationTest, IdWithoutTextSchedulesNothing) {
    // Id 0 gets no text from addNotification. TRUCK_1_RETURN has a text there but none in
    // addGainNotification, so the method matters as well as the id.
    notifications.addNotification(0, 10);
    notifications.addGainNotification(LocalNotificationID::TRUCK_1_RETURN, 10, "트럭");
    EXPECT_TRUE(pending->allPending().empty());
}

TEST(NativeBridgeTest, MissingBridgesFallBackAsTheGameExpects) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "release");
        NativeBridge bridge(developer);
        std::vector<std::string> calls;
        auto note = [&](const char* what) { return [&calls, what](const nlohmann::json&) { calls.push_back(what); }; };

        EXPECT_FALSE(bridge.isFacebookSessionOpen());
        bridge.loginFacebook(note("login ok"), note("login error"));
        bridge.getMe(note("me ok"), note("me error"));
        bridge.requestAppFriends(note("friends"), note("friends error"));
        bridge.requestInvitableFriends("", 25, note("invitable"), note("invitable error"));
        bridge.inviteFriends("1,2", note("invite"), note("invite error"));
        bridge.sendNotification("text", 10, "", 1);
        bridge.showOfferWall();
        bridge.checkNetworkInfo();
        EXPECT_TRUE(calls.empty());

        // Unlike the Facebook requests above, which end without any callback, these report success
        // before returning. The last call passes no callbacks and must cope with that, so the list
        // holds two entries.
        bridge.logout(note("logout"), note("logout error"));
        bridge.showRewardedVideo("station", note("reward"), nullptr);
        bridge.showRewardedVideo("adver", nullptr, nullptr);
        EXPECT_EQ(calls, (std::vector<std::string>{"logout", "reward"}));
        EXPECT_EQ(bridge.hasWIFI(), developer);
        EXPECT_FALSE(bridge.hasMobile());
    }
}

TEST(NativeBridgeTest, InstalledNotificationBridgeReceivesTheTitleAsParam) {
    NativeBridge bridge;
    auto pending = std::make_shared<MemoryNotificationBridge>();
    bridge.sendNotification("before", 5, "", 2);
    bridge.notificationManager(pending);
    // The time reaches the bridge unchanged as 7: adding the clock is the work of
    // LocalNotificationManager, not of NativeBridge.
    bridge.sendNotification("after", 7, "제목", 2);
    ASSERT_TRUE(pending->pending(2).has_value());
    EXPECT_EQ(pending->pending(2)->message, "after");
    EXPECT_EQ(pending->pending(2)->title, "제목");
    EXPECT_EQ(pending->pending(2)->timestamp, 7);
}

}  // namespace
}  // namespace orvo::test
