#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FarmWindowTest.h"
#include "bridge/INotificationBridge.h"
#include "bridge/LocalNotification.h"
#include "log/object/GarageLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "manager/LocalNotificationManager.h"
#include "map/blockView/GarageView.h"
#include "map/blockView/StationView.h"

namespace orvo::test {

inline const std::string kDeliveryFixtures = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/deliveries";

// The reminders handed to the device, in order.
class RecordingReminders : public INotificationBridge {
public:
    void send(const LocalNotification& notification) override { sent.push_back(notification); }
    std::vector<LocalNotification> sent;
};

// The screens' game over the real content and the stored farm "farm.json": level 9, 5000 coins, 20
// diamonds, 6 eggs ("19_7"), 6 wheat ("70_2"), 10 rice ("70_1", a field crop none of whose fields
// is planted), 4 cow feed ("19_1"); the first garage "16_767" with the small truck (3 orders, 180 s
// each), the second "16_765" without a truck; the four customers of levels up to 9 with their orders
// (eggs 3; eggs 3 and wheat 2; rice 10; cow feed 2); the station "16_725" running since second 900
// with three orders of 2 eggs and three of 2 wheat. The windows draw with the generated art, and
// every change is journalled into a local store opened on the farm.
class DeliveryTest : public FarmWindowTest {
protected:
    void SetUp() override {
        tablesFolder = std::string(FARM_SOURCE_DIR) + "/content/tables/";
        savedGameFile = kDeliveryFixtures + "/farm.json";
        FarmWindowTest::SetUp();
        AssetFolder::setPath(std::string(FARM_BINARY_DIR) + "/assets");
        journal();
        SuperManager::nativeBridge().notificationManager(deviceReminders);
        garage = viewOf<GarageView>("14_1", garageLog("16_767"));
        station = std::make_shared<StationView>(definition<Block>("30_1"));
        station->setStationLog(stationLog());
    }

    void TearDown() override {
        SuperManager::nativeBridge().notificationManager(nullptr);
        FarmWindowTest::TearDown();
    }

    template <typename View>
    std::shared_ptr<View> viewOf(const std::string& blockKey, const std::shared_ptr<GarageLog>& log) {
        auto view = std::make_shared<View>(definition<Block>(blockKey));
        view->setGarageLog(log);
        log->setGarageView(view);
        return view;
    }

    std::shared_ptr<GarageLog> garageLog(const std::string& key) {
        return std::dynamic_pointer_cast<GarageLog>(me.garageLogger().find(key));
    }
    std::shared_ptr<TruckGuestLog> customer(const std::string& key) {
        return std::dynamic_pointer_cast<TruckGuestLog>(me.truckGuestLogger().find(key));
    }
    std::shared_ptr<StationLog> stationLog() {
        return std::dynamic_pointer_cast<StationLog>(me.stationLogger().find("16_725"));
    }

    // The player a restart would load from the local store.
    std::unique_ptr<Me> restarted() const {
        auto again = std::make_unique<Me>("restarted");
        again->setSaveLocalStore(false);
        again->reset(image());
        return again;
    }

    // The screens' frames as FarmWindowTest draws them, and the tick registry at each new game
    // second, as the game's routine runs it.
    void settle(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
            FarmWindowTest::settle(kFrame);
            if (now() != tickedSecond) {
                tickedSecond = now();
                SuperManager::ticker().tick();
            }
        }
    }
    void settle() { settle(0.5); }
    // Moves the game clock on without drawing a frame.
    void passSeconds(std::int64_t seconds) { gameClock->advance(seconds * 1000); }

    std::vector<std::int32_t> reminderIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& sent : deviceReminders->sent) ids.push_back(sent.notificationId);
        return ids;
    }

    std::int64_t tickedSecond = kStartSecond;
    std::shared_ptr<RecordingReminders> deviceReminders = std::make_shared<RecordingReminders>();
    std::shared_ptr<GarageView> garage;
    std::shared_ptr<StationView> station;
};

}  // namespace orvo::test
