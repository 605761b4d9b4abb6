#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/DataLoader.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/EventDispatcher.h"

namespace orvo {

class IStartupHost;

// Loads the three things the farm needs, side by side, under one progress figure: the definition
// tables from the game server, the start-up atlases and fonts, and, for a returning player, the saved
// game (from the local store, else from the database). Each counts for a third. A load that fails is
// told to the player, and closing the alert starts it again; the others go on meanwhile. A saved game
// found nowhere is never replaced by an empty farm: the player chooses between a new start and another
// look.
class Preloader : public platform::EventDispatcher {
public:
    // Sent once, when the asset loader has the bitmap number fonts ready.
    static constexpr const char* BITMAP_FONT_COMPLETE = AssetHelperManager::BITMAP_FONT_COMPLETE;
    static constexpr const char* JSON_FOLDER = "/0.1/json/";
    // Asked when neither the local store nor the database holds the player's saved game.
    static constexpr const char* PLAYER_MISSING_TEXT = "저장된 게임을 찾을 수 없습니다. 새로 시작할까요?";

    using ProgressFunc = std::function<void(double ratio)>;
    using CompFunc = std::function<void()>;

    // The host must outlive the preloader.
    explicit Preloader(IStartupHost& host);
    ~Preloader() override;
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Runs the three loads once: progressFunc(ratio) at every report, compFunc once all are done.
    void start(ProgressFunc progressFunc, CompFunc compFunc);

    double ratio() const { return ratio_; }
    bool dataLoaded() const { return dataDone_; }
    bool assetsLoaded() const { return assetsDone_; }
    bool savedGameLoaded() const { return savedGameDone_; }

private:
    void startRestore();
    void askAboutMissingPlayer();
    void startAfresh();
    void startDataLoader();
    void startAssets();
    void announceFonts();
    // What each loader calls on its progress and at its end; both do nothing once the preloader is gone.
    std::function<void()> relay();
    std::function<void()> finish(bool Preloader::*done);
    void relayProgress();
    void checkEnd();

    IStartupHost& host_;
    DataLoader dataLoader_;
    bool started_ = false;
    bool restoring_ = false;
    bool completed_ = false;
    bool dataDone_ = false;
    bool assetsDone_ = false;
    bool savedGameDone_ = false;
    bool fontsAnnounced_ = false;
    double ratio_ = 0;
    ProgressFunc progressFunc_;
    CompFunc compFunc_;
    platform::ListenerId fontListener_ = 0;
    // The restore queue and the asset loader outlive the preloader; their calls find this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvo
