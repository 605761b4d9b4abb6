#pragma once

#include "data/Data.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/TableFetcher.h"
#include "helper/RandomGenerator.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvo::testing_support {

inline std::string coreFixtureDir(const std::string& name) {
    return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/data/core/" + name + "/tables/";
}

// Serves the files of a fixture folder as the game server would, recording every request. Answers
// wait in a queue until deliverAll(), as they would wait for the next frame.
class FixtureFetcher : public TableFetcher {
public:
    explicit FixtureFetcher(std::string dir) : dir_(std::move(dir)) {}

    void fetch(const std::string& url, OnBody onBody, OnError onError) override {
        std::string file = url.substr(url.rfind('/') + 1);
        requested.push_back(file);
        pending_.push_back([this, file, onBody, onError] {
            if (auto failure = failures.find(file); failure != failures.end()) {
                onError(failure->second);
                return;
            }
            if (auto body = bodies.find(file); body != bodies.end()) {
                onBody(body->second);
                return;
            }
            std::ifstream in(dir_ + file);
            if (!in) {
                onError("no file " + file);
                return;
            }
            std::stringstream content;
            content << in.rdbuf();
            onBody(content.str());
        });
    }

    // Delivers answers until none is waiting (each answer may ask for the next file).
    void deliverAll() {
        while (!pending_.empty()) {
            auto answer = std::move(pending_.front());
            pending_.pop_front();
            answer();
        }
    }

    std::vector<std::string> requested;
    std::map<std::string, std::string> failures;  // file -> transport error
    std::map<std::string, std::string> bodies;    // file -> answer in place of the file

private:
    std::string dir_;
    std::deque<std::function<void()>> pending_;
};

// A record class of the tests' own that owns costs and gains.
class TestOwner : public Data, public IHasCosts, public IHasGains {
public:
    static std::shared_ptr<TestOwner> create(const nlohmann::json& row) {
        auto owner = std::make_shared<TestOwner>();
        owner->readBaseRow(row);
        return owner;
    }
    DataQtyList& costs() override { return costs_; }
    DataQtyList& gains() override { return gains_; }

private:
    DataQtyList costs_;
    DataQtyList gains_;
};

inline const DataClassRegistry& testRegistry() {
    static const DataClassRegistry registry = [] {
        DataClassRegistry made;
        registerCoreRecordClasses(made);
        made.add<TestOwner>("data.test.Owner");
        return made;
    }();
    return registry;
}

// Collects log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::setLogSink([this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { platform::setLogSink(previous_); }
    bool contains(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    platform::LogSink previous_;
};

// Loads a fixture folder into the game's registry through the real loader.
struct LoadResult {
    bool completed = false;
    std::vector<std::string> errors;
    std::vector<double> ratios;
    std::vector<std::string> logLines;
    bool logged(const std::string& part) const {
        for (const auto& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

inline LoadResult loadFixture(FixtureFetcher& fetcher, bool onlyAva = true, const std::string& lang = "ko",
                              const DataClassRegistry& registry = testRegistry()) {
    LoadResult result;
    LogCapture log;
    DataLoader loader(fetcher, "http://game.test/0.1/json/", DataManager::current(), registry);
    loader.onlyAva = onlyAva;
    loader.lang = lang;
    loader.start([&] { result.ratios.push_back(loader.ratio()); }, [&] { result.completed = true; },
                 [&](const std::string& message) { result.errors.push_back(message); });
    fetcher.deliverAll();
    result.logLines = log.lines;
    return result;
}

// Replaces the random source for one test with a fixed sequence of draws (repeated when exhausted).
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<double> draws) : draws_(std::move(draws)) {
        RandomGenerator::setSource([this] {
            ++count;
            double draw = draws_[next_ % draws_.size()];
            ++next_;
            return draw;
        });
    }
    ~ScriptedDraws() { RandomGenerator::setSource({}); }
    int count = 0;

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

}  // namespace orvo::testing_support
