/*
 * Checks that the locator makes a manager on first use, hands out the same one afterwards and
 * forgets it on a reset. The instances are shared by the whole process, so each test resets the
 * locator before it starts and again when it ends.
 */
#include "app/SuperManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/Ticker.h"
#include "manager/KeyboardManager.h"
#include "platform/core/AppRuntime.h"
#include "platform/core/ManualClock.h"
#include "tests/support/InstalledRuntime.h"

namespace {

TEST(SuperManagerTest, TickerIsMadeOnceOnFirstUseAndReadsTheProcessRuntime) {
    auto clock = std::make_shared<platform::ManualClock>();
    orvo::test::InstalledRuntime processRuntime;
    processRuntime.install(std::make_shared<platform::AppRuntime>(clock));
    orvo::SuperManager::resetForTests();

    orvo::Ticker& ticker = orvo::SuperManager::ticker();
    EXPECT_EQ(&orvo::SuperManager::ticker(), &ticker);
    EXPECT_FALSE(ticker.verbose);
    ticker.start();
    // The clock counts milliseconds and the ticker whole seconds, so 7000 reads as 7.
    clock->advance(7000);
    EXPECT_EQ(ticker.elapsedTime(), 7);

    // The reset ends the first ticker, so the earlier reference must not be used from here on; the
    // fresh one counts from its own start.
    orvo::SuperManager::resetForTests();
    orvo::Ticker& fresh = orvo::SuperManager::ticker();
    fresh.start();
    EXPECT_EQ(fresh.elapsedTime(), 0);
    EXPECT_TRUE(fresh.tickables().empty());

    orvo::SuperManager::resetForTests();
}

// The developer shortcuts are reached through the locator like every other manager: one instance
// for the run, made on first use, nothing shown by it yet.
TEST(SuperManagerTest, KeyboardManagerIsMadeOnceOnFirstUse) {
    orvo::SuperManager::resetForTests();
    orvo::KeyboardManager& keyboard = orvo::SuperManager::keyboardManager();
    EXPECT_EQ(&orvo::SuperManager::keyboardManager(), &keyboard);
    EXPECT_EQ(keyboard.atlasPreview(), nullptr);
    orvo::SuperManager::resetForTests();
}

}  // namespace
