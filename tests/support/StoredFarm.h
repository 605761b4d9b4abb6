#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "log/Me.h"
#include "net/LocalStoreManager.h"

namespace orvo::test {

// A player restored from a stored saved game, whose journal writes into a local store of its own
// in a fresh temporary folder; the folder goes with it.
class StoredFarm {
public:
    StoredFarm(const std::filesystem::path& savedGame, const std::string& storeName, const std::string& playerId) {
        static std::atomic<int> counter{0};
        storeDir_ = std::filesystem::temp_directory_path() / ("farm-" + storeName + "-" + std::to_string(::getpid()) +
                                                              "-" + std::to_string(counter++));
        store_ = std::make_unique<LocalStoreManager>(storeName, storeDir_);
        std::ifstream in(savedGame);
        const auto saved = nlohmann::json::parse(in);
        store_->setMyID(playerId);
        store_->addAllLog(saved);
        me_ = std::make_unique<Me>(playerId);
        me_->setLocalStore(store_.get());
        me_->reset(saved);
    }
    ~StoredFarm() {
        me_.reset();
        store_.reset();
        std::filesystem::remove_all(storeDir_);
    }
    StoredFarm(const StoredFarm&) = delete;
    StoredFarm& operator=(const StoredFarm&) = delete;

    Me& me() { return *me_; }
    // The local store's image of the saved game, as the journal left it.
    const nlohmann::json& image() const { return *store_->myLog(); }
    // The image's entry of a section; null when absent.
    nlohmann::json imageEntry(const std::string& section, const std::string& key) const {
        const auto& part = image().at(section);
        return part.contains(key) ? part.at(key) : nlohmann::json();
    }

private:
    std::filesystem::path storeDir_;
    std::unique_ptr<LocalStoreManager> store_;
    std::unique_ptr<Me> me_;
};

}  // namespace orvo::test
