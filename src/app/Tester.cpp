/*
 * Runs single systems of the game by hand and shows the outcome as a return value, a callback, a
 * display child or a line in the debug output. The longer-lived helpers that an operation makes
 * are held in members, so they outlive the call that made them, and a repeated call puts new ones
 * in their place. Answers of the definition load and the Parse self-test pass through lifetime_,
 * which ties them to this sprite's life. The moving clip and the self-test's pause run on
 * frameClock_; no method here advances that scheduler, so the owner has to drive it through
 * frameClock().
 */
#include "app/Tester.h"

#include <string>

#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "bridge/LocalNotification.h"
#include "data/DataClassRegistry.h"
#include "data/DataLoader.h"
#include "data/DataManager.h"
#include "data/HttpTableFetcher.h"
#include "manager/AttendanceManager.h"
#include "manager/AssetHelperManager.h"
#include "manager/LocalNotificationManager.h"
#include "manager/Preloader.h"
#include "manager/UIManager.h"
#include "net/NetManager.h"
#include "net/parse/ParseManager.h"
#include "platform/core/Log.h"
#include "platform/display/Canvas.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/media/BitmapData.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/media/MediaError.h"
#include "toolkit/asset/AssetError.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "ui/gage/GageController.h"

namespace orvo {
namespace {

// The path starts with a slash and is resolved against the asset folder. Callers expect
// platform::MediaError when the picture cannot be loaded and handle it themselves.
std::shared_ptr<platform::Texture> loadPicture(const std::string& relativePath) {
    return platform::Texture::fromBitmapData(platform::BitmapData::load(AssetFolder::resolve(relativePath)));
}

// The font's page and description as the HUD step loads them, drawn into the atlas; null (logged)
// when its files cannot be read.
std::shared_ptr<platform::BitmapFont> repackFont(InstantTextureAtlas& atlas, const std::string& fontName) {
    // MediaError stays here, so one unreadable font does not stop the other. An AssetError from a
    // full atlas is left to repackHudNumbers, which gives up the rest of the repack.
    try {
        const auto page = loadPicture("/font/" + fontName + ".png");
        auto description = platform::BitmapFontDescription::loadFile(AssetFolder::resolve("/font/" + fontName + ".fnt"));
        return atlas.addBitmapFont(fontName, page, std::move(description));
    } catch (const platform::MediaError& error) {
        platform::logError("HUD number font " + fontName + ": " + error.what());
        return nullptr;
    }
}

// Returns false, with the reason in the log, when the picture cannot be read; an AssetError for
// lack of room goes on to the caller. The texture is wrapped in an Image because the atlas takes a
// display object to draw.
bool repackMainAtlas(InstantTextureAtlas& atlas) {
    try {
        platform::Image picture(loadPicture("/png/main.png"));
        atlas.addImage("main", picture);
        return true;
    } catch (const platform::MediaError& error) {
        platform::logError(std::string("main atlas: ") + error.what());
        return false;
    }
}

}  // namespace

std::shared_ptr<Tester> Tester::create(AssetHelperManager& assets, UnixClock deviceClock) {
    return std::make_shared<Tester>(assets, std::move(deviceClock));
}

// An empty clock is replaced here, once, so deviceClock_ can be called later without a check. The
// asset queue is started with empty arguments: the tester itself does not wait for its end.
Tester::Tester(AssetHelperManager& assets, UnixClock deviceClock)
    : assets_(assets),
      deviceClock_(deviceClock ? std::move(deviceClock) : UnixClock(LocalNotificationManager::systemUnixSeconds)) {
    assets_.start({}, {});
}

// Defined here because the unique_ptr members need the full types to delete their objects, and the
// header only declares those types.
Tester::~Tester() = default;

// The underscore belongs to the searched prefix: without it, id 1 would also match names that
// start with "12_". The ids come back in ascending order.
std::vector<int> Tester::lookUpIcons() const {
    std::vector<int> found;
    std::string foundLine = "icons found:";
    for (int id = 0; id < kIconIdCount; ++id) {
        if (!assets_.iconAsset().getTexture(std::to_string(id) + "_")) continue;
        found.push_back(id);
        foundLine.append(" ").append(std::to_string(id));
    }
    platform::trace(foundLine);
    return found;
}

// The fonts go in before the main picture, so they are already registered if that picture finds no
// room. An unreadable file also makes the result false but lets the remaining pictures be tried,
// whereas a full atlas ends the attempt at once.
bool Tester::repackHudNumbers() {
    auto atlas = std::make_unique<InstantTextureAtlas>(kRepackWidth, kRepackHeight, kRepackPadding);
    bool allFit = true;
    try {
        for (const std::string fontName : {FontEmbed::GNB_NUM_PLAIN, FontEmbed::GNB_NUM_STROKE}) {
            const auto font = repackFont(*atlas, fontName);
            if (!font) {
                allFit = false;
                continue;
            }
            // A repeated call uses the same names, so the earlier registration is removed before
            // the new font takes its place.
            platform::TextField::unregisterBitmapFont(fontName + REPACKED_SUFFIX);
            platform::TextField::registerBitmapFont(font, fontName + REPACKED_SUFFIX);
        }
        // The call stands left of && on purpose: with allFit first, a font that failed earlier
        // would short-circuit it and the main picture would never be tried.
        allFit = repackMainAtlas(*atlas) && allFit;
    } catch (const AssetError&) {
        platform::logError("Texture Limit Exceeded");
        allFit = false;
    }
    // The atlas is kept after a failure too, because fonts registered before it have their glyphs
    // drawn there.
    repackedAtlas_ = std::move(atlas);
    return allFit;
}

void Tester::sendLocalNotifications() {
    std::int32_t notificationId = 0;
    for (const std::int32_t delay : kNotificationDelays) {
        LocalNotification notification;
        notification.message = "테스트 알림 " + std::to_string(delay) + "초";
        notification.timestamp = std::int32_t(deviceClock_() + delay);
        // With the clock at 1000, the three reminders are due at 1010, 1015 and 1020 and carry the
        // ids 1, 2 and 3.
        notification.notificationId = ++notificationId;
        dispatchEventWith(LocalNotification::SEND, false, notification);
    }
}

void Tester::runGageController(double tweenSeconds) {
    gageController_ = std::make_unique<GageController>(0);
    // The controller is owned here and drops its listeners with itself, so the raw pointer never outlives it.
    GageController* controller = gageController_.get();
    // The listener is attached before reset sets the target, so no update of the run is missed.
    controller->addEventListener(GageController::UPDATE, [controller](platform::Event&) {
        platform::trace("gage controller: " + std::to_string(controller->showingValue));
    });
    controller->reset(kGageTarget, tweenSeconds);
}

void Tester::loadDefinitions(platform::HttpClient& http, const std::string& gameServer, LoadedFunc loaded) {
    // JSON_FOLDER brings its own leading slash, so gameServer is passed without a trailing one.
    const std::string folder = gameServer + Preloader::JSON_FOLDER;
    fetcher_ = std::make_unique<HttpTableFetcher>(http);
    loader_ = std::make_unique<DataLoader>(*fetcher_, folder, DataManager::current(), DataClassRegistry::standard());
    // Success and failure both need the callback, but it can be moved into just one of them, so
    // the two lambdas share a single holder. The function inside may be empty and is tested before
    // it is called.
    auto done = std::make_shared<LoadedFunc>(std::move(loaded));
    loader_->start({}, lifetime_.guard([done] {
                       if (*done) (*done)(true);
                   }),
                   lifetime_.guard([done, folder](const std::string& message) {
                       platform::logError("definitions could not be loaded from " + folder + ": " + message);
                       if (*done) (*done)(false);
                   }));
}

void Tester::loadDefinitionsAndFindAttendance(platform::HttpClient& http, const std::string& gameServer,
                                              AttendanceFunc found) {
    // The look-up waits for the load's answer because it belongs after the definitions are in
    // place. After a failed load found is not called at all, so a caller cannot count on an
    // answer; a null record, by contrast, is reported through found.
    loadDefinitions(http, gameServer, [found = std::move(found)](bool loaded) {
        if (!loaded) return;
        const auto due = SuperManager::attendanceManager().getAvaLog();
        platform::trace(due ? "due attendance: " + due->key() : std::string("no attendance due"));
        if (found) found(due);
    });
}

void Tester::runParseSelfTest(std::shared_ptr<platform::HttpClient> http, const AppSettings& settings,
                              std::function<void(int lastStep)> done) {
    parse_ = std::make_shared<ParseManager>(std::move(http), settings.parseServer);
    parse_->start(settings.parseAppId, settings.parseApiKey);
    parse_->test(frameClock_, lifetime_.guard([done = std::move(done)](int lastStep) {
        if (done) done(lastStep);
    }));
}

NetManager& Tester::startVerboseNetManager(std::shared_ptr<platform::HttpClient> http, const AppSettings& settings) {
    NetManager::Config config = NetManager::configFrom(settings);
    // Set on this local copy before it is moved into the client, so the settings and other clients
    // keep their own verbosity.
    config.database.verbose = true;
    verboseNet_ = std::make_unique<NetManager>(std::move(http), std::move(config));
    return *verboseNet_;
}

ParseManager& Tester::startSharedParseVerbose() {
    const AppSettings& settings = SuperManager::appSettings();
    // This is the manager the whole run shares, not the tester's parse_, so the verbose start
    // affects its other users as well.
    ParseManager& parse = SuperManager::parseManager();
    parse.start(settings.parseAppId, settings.parseApiKey, "", true);
    return parse;
}

void Tester::openNativeInput() {
    // The callback captures nothing of the tester, so it needs no lifetime guard even if the input
    // closes after the tester is gone.
    SuperManager::uiManager().openNativeInputText(
        "", [](const std::string& text) { platform::trace("native input closed with: " + text); });
}

std::shared_ptr<platform::Canvas> Tester::drawCanvas(bool skewed) {
    auto canvas = std::make_shared<platform::Canvas>();
    canvas->beginFill(0xFF0000);
    canvas->drawRectangle(0, 0, 20, 10);
    canvas->beginFill(0x0000FF);
    // Centre (10, 25) and radius 5 put the circle between y 20 and 30, leaving a gap of 10 below
    // the rectangle.
    canvas->drawCircle(10, 25, 5);
    canvas->endFill();
    if (skewed) canvas->setSkewX(kSkew);
    addChild(canvas);
    return canvas;
}

std::shared_ptr<platform::Quad> Tester::drawGlow() {
    auto square = std::make_shared<platform::Quad>(16, 16, 0x00FF00);
    square->setPosition(16, 16);
    square->setFilter(platform::ColorFilter::glow(0xFFFF00));
    addChild(square);
    return square;
}

std::shared_ptr<platform::Quad> Tester::drawColorMatrix() {
    auto square = std::make_shared<platform::Quad>(16, 16, 0xFF0000);
    square->setPosition(40, 40);
    // Each row computes one output channel from red, green, blue, alpha and a constant. Pure red
    // (255, 0, 0) gives 0 in the first row and 255 in the third, hence blue.
    constexpr platform::ColorFilter::Matrix redBlueSwapped = {0, 0, 1, 0, 0,  // red from blue
                                                              0, 1, 0, 0, 0,  // green kept
                                                              1, 0, 0, 0, 0,  // blue from red
                                                              0, 0, 0, 1, 0};  // alpha kept
    square->setFilter(platform::ColorFilter::colorMatrix(redBlueSwapped));
    addChild(square);
    return square;
}

std::shared_ptr<platform::MovieClip> Tester::moveFrameClip(std::vector<std::shared_ptr<platform::Texture>> frames,
                                                           double stageWidth, double seconds) {
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), kClipFps);
    addChild(clip);
    frameClock_.tween(clip, seconds, {{"x", stageWidth}});
    // The repeating call holds the clip weakly, so it does not keep the clip alive by itself and
    // does nothing once the clip is gone.
    const std::weak_ptr<platform::MovieClip> weak = clip;
    const double frameSeconds = 1 / kClipFps;
    // The clip is advanced by hand, one frame's time per call. The count is cut to a whole number:
    // 2 seconds give 24 calls, 1.55 seconds give 18 (from 18.6), so the frames may stop shortly
    // before the movement does.
    frameClock_.repeatCall(
        [weak, frameSeconds] {
            if (const auto playing = weak.lock()) playing->advanceTime(frameSeconds);
        },
        frameSeconds, int(seconds * kClipFps));
    return clip;
}

}  // namespace orvo
