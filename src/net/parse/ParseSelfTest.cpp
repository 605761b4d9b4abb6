/*
 * Runs a chain of requests in which each step starts from the answer of the one before, so one
 * request is in flight at a time. A step locks the manager, hands it a lambda that owns the chain,
 * and returns; between steps that lambda alone keeps the chain alive. The id received in create()
 * travels in player_ to the later steps on the same object, which fixes their order. The chain
 * ends through stopAfter(), except when the manager goes during a request: its answer is then
 * dropped and done is not called.
 */
#include "net/parse/ParseSelfTest.h"

#include <utility>

#include "helper/RandomGenerator.h"
#include "log/Player.h"
#include "net/parse/ParseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace orvo {
namespace {

constexpr const char* kMissingClass = "PlayerA";
constexpr const char* kMissingId = "adf";
constexpr double kPauseBeforeDeleteSeconds = 1.0;

// A whole number from 1 to 100.
int randomLevel() { return 1 + static_cast<int>(RandomGenerator::current().random() * 100.0); }

void traceStep(const std::string& text) { platform::trace("Parse self-test: " + text); }

}  // namespace

void ParseSelfTest::run(std::weak_ptr<ParseManager> manager, platform::Scheduler& scheduler, Done done) {
    // The temporary pointer dies with this statement, so the lambda made in create() has to take
    // over ownership. shared_from_this() also needs an existing shared_ptr, which is why the
    // constructor does not start the chain.
    std::make_shared<ParseSelfTest>(std::move(manager), scheduler, std::move(done))->create();
}

ParseSelfTest::ParseSelfTest(std::weak_ptr<ParseManager> manager, platform::Scheduler& scheduler, Done done)
    : manager_(std::move(manager)), scheduler_(scheduler), done_(std::move(done)), player_(std::make_shared<Player>()) {}

ParseSelfTest::~ParseSelfTest() = default;

void ParseSelfTest::stopAfter(int step) {
    traceStep("ends after step " + std::to_string(step));
    // done may be empty: ParseManager::test() defaults it so.
    if (done_) done_(step);
}

std::shared_ptr<ParseManager> ParseSelfTest::lockManager(int step) {
    auto manager = manager_.lock();
    // The step about to start has not run, so the one before it is reported: a manager lost before
    // remove(), step 4, gives 3, and one lost before create() gives 0.
    if (!manager) stopAfter(step - 1);
    return manager;
}

void ParseSelfTest::create() {
    auto manager = lockManager(1);
    if (!manager) return;
    const nlohmann::json params = {{"json", player_->toJSON()}, {"lv", 1}};
    manager->callPost(
        [self = shared_from_this()](std::shared_ptr<PostCallback> answer, std::shared_ptr<ParseCallback> error) {
            if (error) return self->stopAfter(1);
            // The id has to be stored before update(), which builds its path from it.
            self->player_->setObjectId(answer->objectId());
            self->update();
        },
        ParseManager::TEST_CLASS, params);
}

void ParseSelfTest::update() {
    auto manager = lockManager(2);
    if (!manager) return;
    const nlohmann::json params = {{"lv", randomLevel()}, {"type", "str"}, {"nick", "nick"}};
    manager->callPut(
        [self = shared_from_this()](std::shared_ptr<PutCallback> answer, std::shared_ptr<ParseCallback> error) {
            if (error) return self->stopAfter(2);
            traceStep("updated at " + answer->updatedAt());
            self->read();
        },
        ParseManager::TEST_CLASS, player_->objectId(), params);
}

void ParseSelfTest::read() {
    auto manager = lockManager(3);
    if (!manager) return;
    manager->callGet(
        [self = shared_from_this()](std::shared_ptr<GetCallback>, std::shared_ptr<ParseCallback> error) {
            if (error) return self->stopAfter(3);
            // The scheduled lambda holds the chain through the pause but not the manager, so
            // remove() must lock it again.
            self->scheduler_.delayCall([self] { self->remove(); }, kPauseBeforeDeleteSeconds);
        },
        ParseManager::TEST_CLASS, player_->objectId());
}

void ParseSelfTest::remove() {
    auto manager = lockManager(4);
    if (!manager) return;
    manager->callDelete([self = shared_from_this()](std::shared_ptr<PutCallback>, std::shared_ptr<ParseCallback>) { self->readAgain(); },
                        ParseManager::TEST_CLASS, player_->objectId());
}

void ParseSelfTest::readAgain() {
    auto manager = lockManager(5);
    if (!manager) return;
    manager->callGet([self = shared_from_this()](std::shared_ptr<GetCallback>, std::shared_ptr<ParseCallback>) { self->query(); },
                     ParseManager::TEST_CLASS, player_->objectId());
}

void ParseSelfTest::query() {
    auto manager = lockManager(6);
    if (!manager) return;
    // The doubled braces matter: {{"$exists", true}} is an object with one member, while
    // {"$exists", true} would become an array of two values.
    const nlohmann::json where = {{"nick", {{"$exists", true}}}};
    manager->callGet(
        [self = shared_from_this()](std::shared_ptr<GetCallback> answer, std::shared_ptr<ParseCallback> error) {
            if (error) return self->stopAfter(6);
            // value() returns a temporary, which the const reference keeps alive to the end of the
            // lambda. A missing "results" counts as 0 players.
            const auto& results = answer->result().value("results", nlohmann::json::array());
            traceStep(std::to_string(results.size()) + " players with a nick");
            self->failingRead();
        },
        ParseManager::TEST_CLASS, "", nullptr, where);
}

void ParseSelfTest::failingRead() {
    auto manager = lockManager(7);
    if (!manager) return;
    manager->callGet(
        [self = shared_from_this()](std::shared_ptr<GetCallback>, std::shared_ptr<ParseCallback> error) {
            if (error) traceStep("missing object answered " + error->result().dump());
            // Reached with or without an error, so a last step of 7 says that the chain ran
            // through, not that the missing object was refused.
            self->stopAfter(7);
        },
        kMissingClass, kMissingId);
}

}  // namespace orvo
