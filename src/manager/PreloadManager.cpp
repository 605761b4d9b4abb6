/*
 * Runs the start-up screens and server requests strictly one after another. start builds the list
 * of steps, advance runs the one at index_, and each step hands the closure made by next() to
 * whatever tells it that it is done. The list can still grow when the loading screen closes. A
 * failed request opens an alert whose retry sends the request again while the queue stays on the
 * same step. Closures hold a weak reference to alive_, so late answers do nothing once this object
 * is gone.
 */
#include "manager/PreloadManager.h"

#include <optional>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "eventType/TransitionType.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/ConnectionAlert.h"
#include "manager/IStartupHost.h"
#include "manager/WindowManager.h"
#include "net/LocalStoreManager.h"
#include "net/NetManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/ContainerHelper.h"
#include "ui/window/AgreementWindow.h"
#include "ui/window/LoadingWindow.h"
#include "ui/window/LogoWindow.h"
#include "ui/window/TitleWindow.h"

namespace orvo {

namespace {
IGameFrame& frame() { return SuperManager::gameFrame(); }

// The start-up screens fill the logical screen, show at once and dim nothing below them.
void openScreen(WindowManager& windows, const WindowManager::WindowPtr& window, WindowManager::AfterClose afterClose) {
    windows.openWindow(window, false, "", std::nullopt, TransitionType::NONE, std::move(afterClose));
}
}  // namespace

PreloadManager::PreloadManager(IStartupHost& host) : host_(host) {}

PreloadManager::~PreloadManager() {
    // The listener calls into this object, so it must not outlast it. It is still registered here
    // only if the title has not yet been shown; 0 means there is none.
    if (titleStartListener_) host_.windowManager().removeEventListener(WindowManager::WINDOW_START, titleStartListener_);
}

void PreloadManager::start(CompFunc compFunc) {
    // A second call is ignored, together with its callback.
    if (started_) return;
    started_ = true;
    compFunc_ = std::move(compFunc);
    // Read before any step runs. An id that is lost later, on the loading screen, is dealt with by
    // queueNewPlayerSteps.
    const bool newPlayer = host_.localPlayer().objectId().empty();
    steps_.push_back({LOAD_FONT_ASSET, &PreloadManager::loadFontAsset});
    if (!frame().isDeveloperRun()) steps_.push_back({OPEN_LOGO_WINDOW, &PreloadManager::openLogoWindow});
    steps_.push_back({OPEN_TITLE_WINDOW, &PreloadManager::openTitleWindow});
    steps_.push_back({OPEN_LOADING_WINDOW, &PreloadManager::openLoadingWindow});
    if (newPlayer) {
        for (const Step& step : newPlayerSteps()) steps_.push_back(step);
    }
    // Comes after the new player's steps because the request carries the player's id, which
    // createMe has only then obtained.
    steps_.push_back({FIND_SERVER_TIME, &PreloadManager::findServerTime});
    steps_.push_back({FINISH_LOADING, &PreloadManager::finishLoading});
    advance();
}

std::vector<PreloadManager::Step> PreloadManager::newPlayerSteps() const {
    return {{OPEN_AGREEMENT_WINDOW, &PreloadManager::openAgreementWindow}, {CREATE_ME, &PreloadManager::createMe}};
}

// A returning player whose saved game was found nowhere may have chosen a new start on the loading
// screen; the new player's steps then come next.
void PreloadManager::queueNewPlayerSteps() {
    if (!host_.localPlayer().objectId().empty()) return;
    // A player who was new from the start already has these steps in the list, so finding createMe
    // there keeps them from being added twice.
    for (const Step& step : steps_)
        if (step.run == &PreloadManager::createMe) return;
    const std::vector<Step> added = newPlayerSteps();
    // index_ still points at the loading screen, so the steps land right behind it. In a returning
    // player's developer run that screen is step 2: the agreement becomes 3, createMe 4, and the
    // server time moves to 5.
    steps_.insert(steps_.begin() + index_ + 1, added.begin(), added.end());
}

std::vector<std::string> PreloadManager::stepNames() const {
    std::vector<std::string> names;
    for (const Step& step : steps_) names.emplace_back(step.name);
    return names;
}

void PreloadManager::advance() {
    ++index_;
    if (index_ < int(steps_.size())) {
        (this->*steps_[std::size_t(index_)].run)();
        return;
    }
    // Reached once the last step has called its closure. That closure is stale from then on, so a
    // repeated call cannot report completion again.
    if (compFunc_) compFunc_();
}

// Makes a closure that moves the queue on from the current step only. Once index_ has changed, a
// second call or a late one from an earlier step does nothing, so a step cannot be skipped by a
// double answer. It must be taken while its own step is the current one.
std::function<void()> PreloadManager::next() {
    std::weak_ptr<int> alive = alive_;
    const int step = index_;
    return [this, alive, step] {
        if (alive.expired() || step != index_) return;
        advance();
    };
}

void PreloadManager::loadFontAsset() { SuperManager::assetHelperManager().loadFontAsset(next()); }

void PreloadManager::openLogoWindow() {
    // The closure is the window's close callback, so the queue waits until the logo has closed.
    openScreen(host_.windowManager(), LogoWindow::make(int(frame().gameWidth()), int(frame().gameHeight())), next());
}

// The queue goes on as soon as the title has been shown; the title itself stays until finishLoading.
void PreloadManager::openTitleWindow() {
    WindowManager& windows = host_.windowManager();
    const auto title = TitleWindow::make(int(frame().gameWidth()), int(frame().gameHeight()), host_.language());
    // Held weakly, so that the listener does not keep the title alive.
    std::weak_ptr<Window> shown = title;
    std::weak_ptr<int> alive = alive_;
    // Registered before the window is opened, so that the start event is not missed even if it is
    // sent during the opening.
    titleStartListener_ = windows.addEventListener(
        WindowManager::WINDOW_START, [this, alive, shown, goOn = next()](platform::Event& event) {
            const auto* started = event.dataAs<WindowManager::WindowPtr>();
            // Other windows can send this event too, so only the one carrying this very title
            // counts.
            if (alive.expired() || !started || *started != shown.lock()) return;
            // Removing the listener destroys this closure, so keep the way on alive for the call.
            const auto call = goOn;
            host_.windowManager().removeEventListener(WindowManager::WINDOW_START, titleStartListener_);
            titleStartListener_ = 0;
            call();
        });
    openScreen(windows, title, {});
}

void PreloadManager::openLoadingWindow() {
    std::weak_ptr<int> alive = alive_;
    openScreen(host_.windowManager(), LoadingWindow::make(host_, int(frame().gameWidth()), int(frame().gameHeight())),
               [this, alive, goOn = next()] {
                   if (alive.expired()) return;
                   // Must come before goOn, which runs whatever entry then stands next in the
                   // list.
                   queueNewPlayerSteps();
                   goOn();
               });
}

void PreloadManager::openAgreementWindow() {
    // The queue goes on when this window closes, so no player is created before then.
    host_.windowManager().openWindow(AgreementWindow::make(), true, "", std::nullopt, TransitionType::ZOOM, next());
}

// The starting farm is made once; a retry only sends it again.
void PreloadManager::createMe() {
    if (!startingValuesMade_) {
        host_.localPlayer().initStartingValues();
        startingValuesMade_ = true;
    }
    postNewPlayer();
}

void PreloadManager::postNewPlayer() {
    std::weak_ptr<int> alive = alive_;
    // Shared by both ways to fail: an error, and an answer without a usable id. Sending again
    // takes a fresh closure from next(), which is valid because index_ has not moved.
    auto retry = [this, alive](const std::string& reason) {
        ConnectionAlert::open(host_.windowManager(), CREATE_ME, reason, [this, alive] {
            if (!alive.expired()) postNewPlayer();
        });
    };
    host_.netManager().createMe(
        [this, alive, retry, goOn = next()](const nlohmann::json& answer) {
            if (alive.expired()) return;
            // The type is checked before the value is read, since get would throw on a name that
            // is not a string. A missing or wrong name ends up as an empty id and is treated as a
            // failure.
            const bool named = answer.is_object() && answer.contains("name") && answer["name"].is_string();
            const std::string id = named ? answer["name"].get<std::string>() : "";
            if (id.empty()) {
                retry("the database answered without the new player's id: " + answer.dump());
                return;
            }
            Me& me = host_.localPlayer();
            // The id is set before the player is written out, and the saved game is stored under
            // that id before setMyID names it. The store is saved before the queue moves on.
            me.setObjectId(id);
            LocalStoreManager& store = host_.localStore();
            store.data(LocalStoreManager::ID_KEY, id);
            store.data(id, me.toJSON());
            store.setMyID(id);
            store.save();
            goOn();
        },
        [alive, retry](const nlohmann::json& error) {
            if (!alive.expired()) retry(FirebaseManager::errorText(error));
        },
        host_.localPlayer().toJSON());
}

void PreloadManager::findServerTime() {
    std::weak_ptr<int> alive = alive_;
    host_.netManager().findServerTime(
        [alive, goOn = next()](std::int32_t serverSeconds) {
            if (alive.expired()) return;
            Ticker::setInitialTime(serverSeconds);
            goOn();
        },
        [this, alive](const nlohmann::json& error) {
            if (alive.expired()) return;
            // Trying again runs the whole step anew, with a new closure for the same index.
            ConnectionAlert::open(host_.windowManager(), FIND_SERVER_TIME, FirebaseManager::errorText(error),
                                  [this, alive] {
                                      if (!alive.expired()) findServerTime();
                                  });
        },
        host_.localPlayer().objectId());
}

// The farm opens under the title while the title is still fading out.
void PreloadManager::finishLoading() {
    // The title is looked up among the open windows because no step keeps it; if it is no longer
    // there, the fade is skipped.
    if (auto* title = ContainerHelper(frame().juggler()).getChildByClass<TitleWindow>(frame().windowContainer()))
        title->fade();
    // Does not wait for the fade. As this is the last step, the call leads straight to the
    // completion callback.
    next()();
}

}  // namespace orvo
