#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace orvo {

class IStartupHost;

// The start-up queue, from the game manager's start to the farm: the fonts, the maker's logo (not in
// a developer run), the title, the loading screen, for a new player the agreement and the new
// player record, the server time for the game clock, and the title's closing fade. The steps run one
// after the other; each goes on exactly once. A step that cannot reach its server tells the player
// and runs again when the alert is closed.
class PreloadManager : public platform::EventDispatcher {
public:
    static constexpr const char* LOAD_FONT_ASSET = "loadFontAsset";
    static constexpr const char* OPEN_LOGO_WINDOW = "openLogoWindow";
    static constexpr const char* OPEN_TITLE_WINDOW = "openTitleWindow";
    static constexpr const char* OPEN_LOADING_WINDOW = "openLoadingWindow";
    static constexpr const char* OPEN_AGREEMENT_WINDOW = "openAgreementWindow";
    static constexpr const char* CREATE_ME = "createMe";
    static constexpr const char* FIND_SERVER_TIME = "findServerTime";
    static constexpr const char* FINISH_LOADING = "finishLoading";

    using CompFunc = std::function<void()>;

    // The host must outlive the queue.
    explicit PreloadManager(IStartupHost& host);
    ~PreloadManager() override;
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Builds the queue for the player as it stands now and runs it; compFunc once it has run through.
    void start(CompFunc compFunc);

    // The names of the queued steps, in their order; empty before start.
    std::vector<std::string> stepNames() const;
    // The running step's place in the queue: -1 before start, the queue's length once done.
    int stepIndex() const { return index_; }
    bool isDone() const { return started_ && index_ >= int(steps_.size()); }

private:
    struct Step {
        const char* name;
        void (PreloadManager::*run)();
    };

    std::vector<Step> newPlayerSteps() const;
    void queueNewPlayerSteps();
    void advance();
    // The one way on from the running step; a second call, or one from an earlier step, does nothing.
    std::function<void()> next();

    void loadFontAsset();
    void openLogoWindow();
    void openTitleWindow();
    void openLoadingWindow();
    void openAgreementWindow();
    void createMe();
    void postNewPlayer();
    void findServerTime();
    void finishLoading();

    IStartupHost& host_;
    std::vector<Step> steps_;
    int index_ = -1;
    bool started_ = false;
    bool startingValuesMade_ = false;
    CompFunc compFunc_;
    platform::ListenerId titleStartListener_ = 0;
    // Windows, alerts and answers may call back after the queue is gone; they then do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvo
