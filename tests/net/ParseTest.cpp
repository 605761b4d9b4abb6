// The Parse client against a small fake of the Parse service on loopback.
#include "net/parse/ParseManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeParse.h"
#include "net/parse/ParseCall.h"
#include "net/parse/ParseLoaderEvent.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

namespace {

using nlohmann::json;
using orvo::GetCallback;
using orvo::ParseCallback;
using orvo::ParseManager;
using orvo::PostCallback;
using orvo::PutCallback;

// Checks the Parse client over real loopback HTTP: what it puts on the wire, and how answers and
// errors come back to the caller. SetUp starts a ParseManager; a test makes calls with record() as
// their result function, pumps the HTTP client with finishRequests(), then compares the filled
// holders and the requests the fake has logged. Results may be read only after the pump has run,
// and calls made without a pump between them may reach the fake in either order. The self-test of
// the manager also needs a Scheduler, which the tests advance by hand.
constexpr const char* kAppId = "appidappidappidappidappidappidappidappid";
constexpr const char* kApiKey = "restkeyrestkeyrestkeyrestkeyrestkeyrestk";

class ParseTest : public ::testing::Test {
protected:
    void SetUp() override { parse->start(kAppId, kApiKey, "session-token-kept", false); }

    void finishRequests() { ASSERT_TRUE(http->runUntilIdle(10000)); }
    // The returned function keeps references to the caller's two pointers, so these must stay
    // alive until finishRequests() has returned. Each result overwrites both, so a pair used for
    // several calls holds the outcome of the last one.
    template <typename Holder>
    ParseManager::ResultFunc<Holder> record(std::shared_ptr<Holder>& answer, std::shared_ptr<ParseCallback>& error) {
        return [&answer, &error](std::shared_ptr<Holder> a, std::shared_ptr<ParseCallback> e) {
            answer = std::move(a);
            error = std::move(e);
        };
    }
    // "METHOD path" of every request the fake got.
    std::vector<std::string> requestLines() const {
        std::vector<std::string> lines;
        for (const auto& request : fake.requests()) lines.push_back(request.method + " " + request.path);
        return lines;
    }

    // Members are destroyed in reverse order of declaration, so the fake must stay above the
    // client for the client to go first.
    FakeParse fake;
    // Goes before the fake, so its kept-alive connections do not hold the fake's threads.
    std::shared_ptr<platform::HttpClient> http = std::make_shared<platform::HttpClient>();
    // Comes last because its initializer uses both http and the fake's URL, and members are
    // initialized in order of declaration.
    std::shared_ptr<ParseManager> parse = std::make_shared<ParseManager>(http, fake.url());
};

TEST_F(ParseTest, RequestsCarryTheIdAndKeyAndTheSessionTokenOnlyWhenGiven) {
    std::shared_ptr<GetCallback> answer;
    std::shared_ptr<ParseCallback> error;
    parse->callGet(record(answer, error), "Player");
    // A call built directly, beside the manager, is how this test gets a session token onto the
    // wire. It has no completion function, as only its request matters.
    auto withToken = std::make_shared<orvo::ParseCall>(http, kAppId, kApiKey, "a-token");
    withToken->start({}, fake.url() + "/1/classes/Other", "GET");
    finishRequests();
    auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two ran side by side; the manager's request is the one to "Player".
    if (requests[0].path != "/1/classes/Player") std::swap(requests[0], requests[1]);
    for (const auto& request : requests) {
        // The fake stores header names in lower case, so these look-ups do not depend on the case
        // the client sent. A missing header makes at() throw, which fails the test.
        EXPECT_EQ(request.headers.at("x-parse-application-id"), kAppId);
        EXPECT_EQ(request.headers.at("x-parse-rest-api-key"), kApiKey);
        EXPECT_EQ(request.headers.at("content-type"), "application/json");
    }
    // The manager keeps the token given to start() but does not send it.
    EXPECT_EQ(parse->sessionToken(), "session-token-kept");
    EXPECT_FALSE(requests[0].headers.contains("x-parse-session-token"));
    EXPECT_EQ(requests[1].headers.at("x-parse-session-token"), "a-token");
}

TEST_F(ParseTest, GetParametersAndWhereTravelAsQueryVariablesAndTheWhereOfADeleteInTheBody) {
    // Travels as its JSON text, {"nick":{"$exists":true}}, in both places where the client puts
    // it.
    const json where = {{"nick", {{"$exists", true}}}};
    std::shared_ptr<GetCallback> got;
    std::shared_ptr<PutCallback> put;
    std::shared_ptr<ParseCallback> error;
    // One after another, so the fake sees them in this order.
    parse->callGet(record(got, error), "Player", "", {{"limit", 10}, {"order", "-lv"}}, where);
    finishRequests();
    parse->callGet(record(got, error), "Player", "", nullptr, where);
    finishRequests();
    parse->callDelete(record(put, error), "Player", "abc", where);
    finishRequests();
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 3u);
    // Numbers become their digits, so limit 10 is "10", but text goes without JSON quotes: order
    // is -lv, not "-lv" in quotes.
    EXPECT_EQ(requests[0].query, (std::map<std::string, std::string>{{"limit", "10"}, {"order", "-lv"}, {"where", where.dump()}}));
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_EQ(requests[1].query, (std::map<std::string, std::string>{{"where", where.dump()}}));
    EXPECT_EQ(requests[2].method, "DELETE");
    EXPECT_EQ(requests[2].path, "/1/classes/Player/abc");
    EXPECT_TRUE(requests[2].query.empty());
    // The where in the body is a string holding JSON, not a nested object, hence the dump() inside
    // the expected value.
    EXPECT_EQ(json::parse(requests[2].body), (json{{"where", where.dump()}}));
}

TEST_F(ParseTest, AnswersFillTheirHoldersAndErrorAnswersTheErrorHolder) {
    std::shared_ptr<PostCallback> posted;
    std::shared_ptr<PutCallback> updated;
    std::shared_ptr<GetCallback> missing;
    // One error holder for each call: the update and the read below run side by side, and a shared
    // holder would keep only the later outcome.
    std::shared_ptr<ParseCallback> postError, putError, getError;
    parse->callPost(record(posted, postError), "Player", {{"lv", 1}});
    finishRequests();
    ASSERT_TRUE(posted);
    EXPECT_FALSE(postError);
    // The fake starts its ids at 1, so the first object created is obj1; the update below relies
    // on that id.
    EXPECT_EQ(posted->objectId(), "obj1");
    EXPECT_EQ(posted->createdAt(), "2015-03-01T00:00:00.000Z");
    EXPECT_EQ(json::parse(fake.requests()[0].body), (json{{"lv", 1}}));

    parse->callPut(record(updated, putError), "Player", "obj1", {{"nick", "nick"}});
    parse->callGet(record(missing, getError), "Player", "nobody");
    finishRequests();
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->updatedAt(), "2015-03-02T00:00:00.000Z");
    EXPECT_FALSE(missing);
    ASSERT_TRUE(getError);
    // The error holder keeps the whole error answer, code and text, not just the message.
    EXPECT_EQ(getError->result(), (json{{"code", 101}, {"error", "object not found"}}));

    auto callback = std::make_shared<ParseCallback>();
    std::vector<std::shared_ptr<ParseCallback>> cloudErrors;
    // The function runs after a successful cloud call too, then with a null error, so two calls
    // must leave two entries: null and the failure.
    const auto recordCloud = [&](std::shared_ptr<ParseCallback> e) { cloudErrors.push_back(std::move(e)); };
    parse->cloudCall(recordCloud, callback, "hello", {{"a", 1}});
    finishRequests();
    // The fake echoes the function's name and the request body, so this also proves that the
    // parameters {"a": 1} were sent as the body.
    EXPECT_EQ(callback->result(), (json{{"name", "hello"}, {"body", {{"a", 1}}}}));
    // Uses the same callback again, so the result of "hello" would still be there if the failed
    // call left it alone.
    parse->cloudCall(recordCloud, callback, "fails", {});
    finishRequests();
    ASSERT_EQ(cloudErrors.size(), 2u);
    EXPECT_FALSE(cloudErrors[0]);
    ASSERT_TRUE(cloudErrors[1]);
    EXPECT_EQ(cloudErrors[1]->result()["error"], "function failed");
    EXPECT_TRUE(callback->result().is_null());  // reset with the error answer's (missing) result
}

TEST_F(ParseTest, AnIoErrorAndAnAnswerThatIsNotJsonReachTheResultFunctionAsErrors) {
    // Nothing listens on port 1.
    auto unreachable = std::make_shared<ParseManager>(http, "http://127.0.0.1:1");
    std::shared_ptr<GetCallback> answer;
    std::shared_ptr<ParseCallback> ioError, garbledError;
    unreachable->callGet(record(answer, ioError), "Player");
    // The request to port 1 does not reach the fake, so the manager's request is the fake's number
    // 1 although it is the second call made.
    fake.garbleRequest(1);
    parse->callGet(record(answer, garbledError), "Player");
    finishRequests();
    EXPECT_FALSE(answer);
    ASSERT_TRUE(ioError);
    // The text of a connection error is not fixed here, so only its type is checked. The garbled
    // page does have a fixed message, with status 200, because the HTTP exchange itself succeeded.
    EXPECT_TRUE(ioError->result()["error"].is_string());
    ASSERT_TRUE(garbledError);
    EXPECT_EQ(garbledError->result()["error"], "the answer is not JSON (status 200)");

    // The call itself also reports a failure on the way.
    auto call = std::make_shared<orvo::ParseCall>(http, kAppId, kApiKey);
    std::vector<json> events;
    // The static_cast does no check: it relies on ERROR being dispatched as a ParseLoaderEvent.
    // The JSON is copied out because the event is lent to the listener by reference.
    call->addEventListener(orvo::ParseLoaderEvent::ERROR, [&](platform::Event& event) {
        events.push_back(static_cast<orvo::ParseLoaderEvent&>(event).json());
    });
    json completed;
    call->start([&](const json& result) { completed = result; }, "http://127.0.0.1:1/1/classes/Player", "GET");
    finishRequests();
    ASSERT_EQ(events.size(), 1u);
    // One failure is reported twice with the same JSON, to the ERROR listener and to the
    // completion function, so a completion function must expect errors as well as results.
    EXPECT_EQ(completed, events[0]);
}

TEST_F(ParseTest, TheSelfTestRunsItsSevenStepsPausingASecondBeforeTheDelete) {
    platform::Scheduler scheduler;
    int lastStep = 0;
    parse->test(scheduler, [&](int step) { lastStep = step; });
    // One pump covers three steps, since each step sends its request when the answer of the one
    // before arrives. The fourth waits for the scheduler, not for HTTP.
    finishRequests();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /1/classes/Player", "PUT /1/classes/Player/obj1",
                                                        "GET /1/classes/Player/obj1"}));
    // At 0.9 of the one-second pause the count must still be 3; the further 0.1 completes the
    // second and releases the delete and the three reads after it.
    scheduler.advanceTime(0.9);
    finishRequests();
    EXPECT_EQ(fake.requests().size(), 3u);
    scheduler.advanceTime(0.1);
    finishRequests();
    EXPECT_EQ(requestLines(), (std::vector<std::string>{"POST /1/classes/Player", "PUT /1/classes/Player/obj1",
                                                        "GET /1/classes/Player/obj1", "DELETE /1/classes/Player/obj1",
                                                        "GET /1/classes/Player/obj1", "GET /1/classes/Player",
                                                        "GET /1/classes/PlayerA/adf"}));
    EXPECT_EQ(lastStep, 7);
    EXPECT_TRUE(parse->verbose());

    const auto requests = fake.requests();
    const json created = json::parse(requests[0].body);
    EXPECT_EQ(created["lv"], 1);
    EXPECT_TRUE(created["json"].is_object());
    const json updated = json::parse(requests[1].body);
    // The value of the update differs from run to run within 1 to 100, so the range is checked and
    // not a number.
    EXPECT_GE(updated["lv"].get<int>(), 1);
    EXPECT_LE(updated["lv"].get<int>(), 100);
    EXPECT_EQ(updated["type"], "str");
    EXPECT_EQ(updated["nick"], "nick");
    // Compared as text: the sixth request must carry the compact form, without spaces.
    EXPECT_EQ(requests[5].query.at("where"), R"({"nick":{"$exists":true}})");
}

TEST_F(ParseTest, TheSelfTestStopsAtAnErrorOfCreateUpdateReadOrQueryOnly) {
    struct Case {
        int failingRequest;
        std::size_t requestsMade;
        int lastStep;
    };
    // Each row is the failing request, the requests made and the last step reported. Failures at
    // 1, 2, 3 and 6 end the run there. Failures of the delete (4) and of the read after it (5) are
    // passed over, so all 7 requests follow; 7 is the last one in either case.
    for (const auto& [failing, made, last] : {Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 3}, Case{4, 7, 7}, Case{5, 7, 7},
                                             Case{6, 6, 6}, Case{7, 7, 7}}) {
        SCOPED_TRACE(failing);
        // Everything is built anew for each case, because the fake counts requests from its start:
        // with a shared one, "request 1" would exist only in the first case.
        FakeParse freshFake;
        auto freshHttp = std::make_shared<platform::HttpClient>();
        auto manager = std::make_shared<ParseManager>(freshHttp, freshFake.url());
        manager->start(kAppId, kApiKey);
        freshFake.failRequest(failing);
        platform::Scheduler scheduler;
        int lastStep = 0;
        manager->test(scheduler, [&](int step) { lastStep = step; });
        // Pumps before advancing, because the pause begins only once the third answer is in. The
        // passes go on after an expected stop, so a self-test that wrongly continued would be seen
        // in the request count.
        for (int pass = 0; pass < 3; ++pass) {
            ASSERT_TRUE(freshHttp->runUntilIdle(10000));
            scheduler.advanceTime(1.0);
        }
        ASSERT_TRUE(freshHttp->runUntilIdle(10000));
        EXPECT_EQ(freshFake.requests().size(), made);
        EXPECT_EQ(lastStep, last);
    }
}

}  // namespace
