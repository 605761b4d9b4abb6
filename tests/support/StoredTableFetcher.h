#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/TableFetcher.h"

namespace orvo {

// Serves the stored definition files of a fixture folder as the game server would: the file is the
// last part of the requested address, and answers wait until deliverAll(), as they would wait for
// the next frame. A fixture folder that holds only some of the tables takes the others from a base
// folder (the real content, say) when one is given.
class StoredTableFetcher : public TableFetcher {
public:
    explicit StoredTableFetcher(std::filesystem::path folder, std::filesystem::path base = {})
        : folder_(std::move(folder)), base_(std::move(base)) {}

    void fetch(const std::string& url, OnBody onBody, OnError onError) override {
        const std::string name = url.substr(url.rfind('/') + 1);
        std::filesystem::path file = folder_ / name;
        if (!base_.empty() && !std::filesystem::exists(file)) file = base_ / name;
        pending_.push_back([file, onBody, onError] {
            std::ifstream in(file);
            if (!in) return onError("missing " + file.string());
            std::stringstream body;
            body << in.rdbuf();
            onBody(body.str());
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

    // Empties the registry and loads the folder's tables into it in game mode. Returns why the
    // loading failed; "" once every table is in.
    static std::string loadInto(DataManager& registry, std::filesystem::path folder,
                                std::filesystem::path base = {}) {
        registry.clear();
        StoredTableFetcher tables(std::move(folder), std::move(base));
        DataLoader loader(tables, "http://game.test/0.1/json/", registry, DataClassRegistry::standard());
        bool completed = false;
        std::string error = "the tables never finished loading";
        loader.start({}, [&] { completed = true; }, [&](const std::string& message) { error = message; });
        tables.deliverAll();
        return completed ? "" : error;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path base_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace orvo
