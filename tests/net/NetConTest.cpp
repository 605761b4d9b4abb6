// NetCon against a fake gateway on loopback: connections of the pool, the result protocol, the
// 20-second watchdog on the run's clock, and faults.
#include "net/NetCon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeGateway.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/core/ManualClock.h"
#include "platform/net/HttpClient.h"

namespace {

using nlohmann::json;
using orvo::NetCon;

// Runs NetCon's static call interface against a loopback gateway and a clock moved by hand. A test
// sets the gateway's answer for a command, starts the call through callRecording() and pumps the
// HTTP client with finishRequests(); the callbacks append to completions, failures and hooks,
// which the test then compares. NetCon's settings and pool are static, so SetUp sets them for each
// test and TearDown resets them. Time-outs need advance(), since pumping requests does not move
// the clock.
class NetConTest : public ::testing::Test {
protected:
    void SetUp() override {
        processRuntime.install(runtime);
        NetCon::setHttpClient(http);
        NetCon::setGatewayURL(gateway.url());
        // The three functions capture the fixture and are handed to static state, so they are
        // valid only while this test's fixture lives.
        NetCon::setErrorFunc([this] { hooks.push_back("error"); });
        NetCon::setCheckFunc([this] { hooks.push_back("check"); });
        NetCon::setClosedConFunc([this] { hooks.push_back("closed"); });
    }
    void TearDown() override {
        // NetCon is reset while this test's runtime is still installed, the reverse of the order
        // in SetUp.
        NetCon::resetForTests();
        processRuntime.restore();
    }

    // Returns the connection that carries the call, so a test can compare connections or ask
    // whether one is busy. Results and failures go to separate lists, which shows which of the two
    // callbacks ran.
    std::shared_ptr<NetCon> callRecording(const std::string& command) {
        return NetCon::callAmf([this](const json& result) { completions.push_back(result); }, command, {"mapPresets", 1},
                               [this](const NetCon::Failure& failure) { failures.push_back(failure.reason); });
    }
    // A fatal assertion in a helper leaves the helper, not the test: the failure is recorded and
    // the checks after the call still run.
    void finishRequests() { ASSERT_TRUE(http->runUntilIdle(10000)); }
    // The clock moves before the timers run, so a timer due at exactly the new time fires in this
    // call.
    void advance(std::int64_t ms) {
        clock->advance(ms);
        runtime->runDueTimers();
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::AppRuntime> runtime = std::make_shared<platform::AppRuntime>(clock);
    orvo::test::InstalledRuntime processRuntime;
    FakeGateway gateway;
    // Goes before the gateway, so its kept-alive connections do not hold the gateway's threads.
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    std::vector<json> completions;
    std::vector<std::string> failures;
    std::vector<std::string> hooks;
};

TEST_F(NetConTest, CallsStartedBackToBackRunOnTwoConnectionsThatBothReturnToThePool) {
    gateway.answer("Admin/first", {FakeGateway::Kind::Result, {{"ok", true}, {"id", 1}}});
    gateway.answer("Admin/second", {FakeGateway::Kind::Result, {{"ok", true}, {"id", 2}}});
    const auto first = callRecording("Admin/first");
    const auto second = callRecording("Admin/second");
    EXPECT_NE(first, second);
    // Counted before any pumping: both calls are still under way, so the second could not take
    // over the first one's connection.
    EXPECT_EQ(NetCon::busyCount(), 2u);
    EXPECT_EQ(NetCon::poolSize(), 0u);
    finishRequests();
    // The two calls run side by side, so completions holds them in order of arrival. If id 2
    // arrives first, second has been idle longest and is the one pick() must return.
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(NetCon::poolSize(), 2u);
    EXPECT_EQ(NetCon::busyCount(), 0u);
    // The pool hands out its longest-idle connection first.
    EXPECT_EQ(NetCon::pick(), completions[0]["id"] == 1 ? first : second);
}

TEST_F(NetConTest, TheResultDecidesBetweenCompletionHookAndErrorFunction) {
    struct Case {
        const char* name;
        json result;
        bool completes;
        std::vector<std::string> hooks;
        std::vector<std::string> failures;
    };
    // Only an object whose ok is false fails. Its reason then picks the hook: "error" and "check"
    // have one each, while "busy" reaches the failure function with no hook. Null, false, 0 and
    // empty text are results like others and complete.
    const std::vector<Case> cases = {
        {"ok true", {{"ok", true}, {"id", 7}}, true, {}, {}},
        {"ok false, error", {{"ok", false}, {"reason", "error"}}, false, {"error"}, {"error"}},
        {"ok false, check", {{"ok", false}, {"reason", "check"}}, false, {"check"}, {"check"}},
        {"ok false, another reason", {{"ok", false}, {"reason", "busy"}}, false, {}, {"busy"}},
        {"no ok", {{"rows", 3}}, true, {}, {}},
        {"null", nullptr, true, {}, {}},
        {"false", false, true, {}, {}},
        {"zero", 0, true, {}, {}},
        {"empty text", "", true, {}, {}},
    };
    // The lists are emptied for each case, but the pool carries over: its size stays 1 because
    // each case takes the idle connection and returns it.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        completions.clear();
        failures.clear();
        hooks.clear();
        gateway.answer("Admin/any", {FakeGateway::Kind::Result, testCase.result});
        callRecording("Admin/any");
        finishRequests();
        EXPECT_EQ(completions, testCase.completes ? std::vector<json>{testCase.result} : std::vector<json>{});
        EXPECT_EQ(hooks, testCase.hooks);
        EXPECT_EQ(failures, testCase.failures);
        // Every answered call gives its connection back.
        EXPECT_EQ(NetCon::poolSize(), 1u);
    }
}

TEST_F(NetConTest, ACallWithoutResultIsClosedTwentySecondsAfterItsStart) {
    gateway.answer("Admin/slow", {FakeGateway::Kind::Hang, {{"ok", true}}});
    const auto call = callRecording("Admin/slow");
    // One millisecond short of the limit, so nothing may fire; the further 1 below makes exactly
    // 20000, which already counts as timed out.
    advance(19999);
    http->poll();
    EXPECT_TRUE(hooks.empty());
    EXPECT_TRUE(call->busy());
    advance(1);
    EXPECT_EQ(hooks, std::vector<std::string>{"closed"});
    EXPECT_EQ(failures, std::vector<std::string>{NetCon::TIMEOUT});
    EXPECT_FALSE(call->busy());
    EXPECT_EQ(NetCon::poolSize(), 0u);
    EXPECT_EQ(http->pendingCount(), 0u);  // its request was dropped with the connection

    // A late answer finds nobody: the completion never runs.
    gateway.release();
    http->runUntilIdle(1000);
    EXPECT_TRUE(completions.empty());
}

TEST_F(NetConTest, AFaultReachesTheErrorFunctionStopsItsWatchdogAndDropsItsConnection) {
    gateway.answer("Admin/broken", {FakeGateway::Kind::Fault, {{"code", "Server.Error"}, {"level", "error"}}});
    const auto faulted = callRecording("Admin/broken");
    finishRequests();
    EXPECT_EQ(hooks, std::vector<std::string>{"error"});
    EXPECT_EQ(failures, std::vector<std::string>{NetCon::FAULT});
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(faulted->busy());
    EXPECT_EQ(NetCon::poolSize(), 0u);
    // Well past the 20000 ms limit, so a watchdog still running after the fault would add "closed"
    // to hooks.
    advance(30000);
    EXPECT_EQ(hooks, std::vector<std::string>{"error"});  // no time-out after it

    // A gateway that cannot be reached faults the same way, at once.
    hooks.clear();
    failures.clear();
    NetCon::setGatewayURL("http://127.0.0.1:1/gateway");
    callRecording("Admin/anything");
    finishRequests();
    EXPECT_EQ(failures, std::vector<std::string>{NetCon::FAULT});
    EXPECT_EQ(hooks, std::vector<std::string>{"error"});
}

TEST_F(NetConTest, TheCredentialTravelsOnlyWhenSet) {
    gateway.answer("Admin/any", {FakeGateway::Kind::Result, {{"ok", true}}});
    callRecording("Admin/any");
    finishRequests();
    EXPECT_EQ(gateway.lastPassword(), "");
    NetCon::setCredential("secret-of-the-developer");
    callRecording("Admin/any");
    finishRequests();
    EXPECT_EQ(gateway.lastPassword(), "secret-of-the-developer");
    // The pooled connection forgets it once it is cleared.
    NetCon::setCredential("");
    callRecording("Admin/any");
    finishRequests();
    // A pool of 1 after three calls shows that they shared one connection, the same one that
    // carried the password in the second call.
    EXPECT_EQ(NetCon::poolSize(), 1u);
    EXPECT_EQ(gateway.lastPassword(), "");
}

}  // namespace
