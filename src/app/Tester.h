#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helper/LifetimeToken.h"
#include "log/AttendanceLog.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

namespace platform {
class Canvas;
class HttpClient;
class MovieClip;
class Quad;
class Texture;
}

namespace orvo {

class AppSettings;
class AssetHelperManager;
class DataLoader;
class GageController;
class HttpTableFetcher;
class InstantTextureAtlas;
class NetManager;
class ParseManager;

// The developers' harness: each operation exercises one system of the game on its own. Only tests
// make one; creating it starts the start-up asset queue, the other checks run when called.
class Tester : public platform::Sprite {
public:
    using UnixClock = std::function<std::int64_t()>;  // the device's Unix time in seconds
    using LoadedFunc = std::function<void(bool loaded)>;
    using AttendanceFunc = std::function<void(AttendanceLogPtr due)>;

    static constexpr int kIconIdCount = 120;
    static constexpr int kRepackWidth = 256;
    static constexpr int kRepackHeight = 128;
    static constexpr int kRepackPadding = 2;
    static constexpr const char* REPACKED_SUFFIX = "_";
    static constexpr std::int32_t kNotificationDelays[] = {10, 15, 20};
    static constexpr double kGageTarget = 1000;
    static constexpr double kSkew = -0.5;  // leans to the right
    static constexpr double kClipFps = 12;

    // assets must outlive the tester; without a clock the system's calendar time is used.
    static std::shared_ptr<Tester> create(AssetHelperManager& assets, UnixClock deviceClock = {});
    explicit Tester(AssetHelperManager& assets, UnixClock deviceClock);
    ~Tester() override;

    // The icon ids 0 to 119 whose prefix ("12_") the icon atlas holds.
    std::vector<int> lookUpIcons() const;
    // Draws the two HUD number fonts and the whole "main" atlas into one small atlas and registers
    // the fonts again under their names plus "_". False, with "Texture Limit Exceeded" in the log,
    // when the pictures do not all fit; a font whose glyphs all found room is registered still.
    bool repackHudNumbers();
    // Three reminders, 10, 15 and 20 seconds ahead, as LocalNotification::SEND events on this sprite.
    void sendLocalNotifications();

    // A gauge controller heading from 0 to 1000 over the given seconds on the game's juggler, its shown
    // value written to the debug output on every step. The controller is kept until the next call.
    void runGageController(double tweenSeconds);

    // Loads the definitions into the DataManager from the game server's "/0.1/json/" folder through
    // http (which must outlive the load); loaded(false), with the reason in the log, on failure.
    void loadDefinitions(platform::HttpClient& http, const std::string& gameServer, LoadedFunc loaded = {});
    // The same, then the attendance manager's look-up of the player's due record (null when none is due),
    // written to the debug output; nothing is looked up when the load fails.
    void loadDefinitionsAndFindAttendance(platform::HttpClient& http, const std::string& gameServer,
                                          AttendanceFunc found);

    // The Parse self-test: a new ParseManager on the settings' Parse service, started with their
    // application id and REST key, runs its chain with its pause on this tester's frame clock; done gets
    // the last step reached. The manager is kept until the next call.
    void runParseSelfTest(std::shared_ptr<platform::HttpClient> http, const AppSettings& settings,
                          std::function<void(int lastStep)> done = {});

    // A database client of its own on the settings' database, verbose whatever the build: the method
    // and node of each request and the status of each answer go to the debug output, never the
    // secret, a query or a body. The client is kept until the next call.
    NetManager& startVerboseNetManager(std::shared_ptr<platform::HttpClient> http, const AppSettings& settings);
    // The run's shared Parse client started verbose with the run's Parse application id and REST key.
    ParseManager& startSharedParseVerbose();

    // The native text input over the whole stage, empty at first; the text it closes with goes to the
    // debug output.
    void openNativeInput();

    // Drawing checks, each added to this sprite.
    // A red rectangle and a blue circle on a vector canvas; skewed, its lower part leans to the right.
    std::shared_ptr<platform::Canvas> drawCanvas(bool skewed);
    // A green square with a yellow glow around it.
    std::shared_ptr<platform::Quad> drawGlow();
    // A red square shown blue through a colour matrix that swaps the red and blue channels.
    std::shared_ptr<platform::Quad> drawColorMatrix();
    // A clip of the given frames, playing on the tester's frame clock while it moves from the left edge
    // to stageWidth in the given seconds.
    std::shared_ptr<platform::MovieClip> moveFrameClip(std::vector<std::shared_ptr<platform::Texture>> frames,
                                                       double stageWidth, double seconds);

    platform::Scheduler& frameClock() { return frameClock_; }
    const InstantTextureAtlas* repackedAtlas() const { return repackedAtlas_.get(); }
    const GageController* gageController() const { return gageController_.get(); }

private:
    AssetHelperManager& assets_;
    UnixClock deviceClock_;
    platform::Scheduler frameClock_;
    std::unique_ptr<InstantTextureAtlas> repackedAtlas_;
    std::unique_ptr<GageController> gageController_;
    std::unique_ptr<HttpTableFetcher> fetcher_;
    std::unique_ptr<DataLoader> loader_;
    std::shared_ptr<ParseManager> parse_;
    std::unique_ptr<NetManager> verboseNet_;
    // Last, so that it goes first: a load answered while the tester is being destroyed calls nothing.
    LifetimeToken lifetime_;
};

}  // namespace orvo
