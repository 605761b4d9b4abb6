// The developers' harness: its start-up queue, the icon look-ups, the small re-packed HUD atlas and
// the three test reminders.
#include "app/Tester.h"

#include <gtest/gtest.h>

#include "log/SellingLog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/LocalNotification.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "platform/display/Canvas.h"
#include "platform/display/DisplayWindow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Texture.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/AssetFolder.h"
#include "app/AppSettings.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "conf/GameConfig.h"
#include "data/Attendance.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "net/NetManager.h"
#include "net/parse/ParseManager.h"
#include "platform/core/AppRuntime.h"
#include "tests/support/InstalledRuntime.h"
#include "platform/net/HttpClient.h"
#include "tests/net/FakeParse.h"
#include "tests/support/FarmServerProcess.h"
#include "tests/support/StoredFarm.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "toolkit/display/NativeInputText.h"
#include "ToolkitTestFrame.h"
#include "ui/gage/GageController.h"

namespace orvo {
namespace {

// One simulated frame of the start-up queue, in seconds. No real time passes between frames.
constexpr double kFrameSeconds = 0.02;

// The lines of one log level written while it lives, and the lines of every level.
class LogLines {
public:
    // The sink and the verbose switch belong to the whole process, so both are remembered here and
    // put back by the destructor. Objects of this class that overlap must end in reverse order, or
    // an older sink comes back too early.
    explicit LogLines(platform::LogLevel level) : wasVerbose_(platform::verboseLogging()) {
        platform::setVerboseLogging(true);
        previous_ = platform::setLogSink([this, level](platform::LogLevel written, std::string_view line) {
            // The view is copied into a string, because the text behind it need not outlive this
            // call.
            if (written == level) lines.emplace_back(line);
            everyLine.emplace_back(line);
        });
    }
    ~LogLines() {
        platform::setLogSink(previous_);
        platform::setVerboseLogging(wasVerbose_);
    }
    // Matches a whole line of the chosen level, unlike the search below, which finds a part of a
    // line at any level.
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The lines of every level that contain the text.
    std::vector<std::string> containing(const std::string& text) const {
        std::vector<std::string> found;
        for (const auto& line : everyLine) {
            if (line.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    std::vector<std::string> lines;
    std::vector<std::string> everyLine;

private:
    bool wasVerbose_;
    platform::LogSink previous_;
};

class TesterTest : public ::testing::Test {
protected:
    // The asset folder is a process-wide setting, so it is pointed at the small fixture before
    // each test. A test may still switch it afterwards, before it makes its tester.
    void SetUp() override {
        ASSERT_TRUE(window.isOpen());
        useAssets(std::string(FARM_SOURCE_DIR) + "/tests/fixtures/tkassets");
        assets = std::make_unique<AssetHelperManager>();
    }
    // Bitmap fonts are registered by name for the whole process. Both the loaded names and the
    // repacked ones, which end in an underscore, are removed so that the next test cannot find a
    // font of this one.
    void TearDown() override {
        for (const char* font : {"gnb_num_plain", "gnb_num_stroke", "gnb_num_plain_", "gnb_num_stroke_"}) {
            platform::TextField::unregisterBitmapFont(font);
        }
    }
    void useAssets(const std::string& folder) { AssetFolder::setPath(folder); }
    // The tester's clock reads deviceClock at the moment of the call and cuts milliseconds to
    // whole seconds: 1,700,000,005,000 becomes 1,700,000,005. It captures the fixture, so it must
    // not be called once the fixture is gone.
    std::shared_ptr<Tester> makeTester() {
        return Tester::create(*assets, [this] { return std::int64_t(deviceClock.nowMs() / 1000); });
    }
    // Frames of the main loop until the start-up queue has loaded everything.
    void runStartUpQueue() {
        // The limit of 2000 frames is 40 simulated seconds. A queue that gets stuck then fails the
        // assertion below instead of looping forever.
        for (int frame = 0; frame < 2000 && assets->ratio() < 1.0; ++frame) assets->advanceTime(kFrameSeconds);
        ASSERT_DOUBLE_EQ(assets->ratio(), 1.0);
    }

    // Members are destroyed in reverse order, so the assets go before the window they were loaded
    // under. Keep the window declared first.
    platform::DisplayWindow window{
        platform::DisplayOptions{platform::DisplayMode::Headless, "test", 64, 64, 0, 0, 0x000000}};
    platform::ManualClock deviceClock{1'700'000'000'000};
    std::unique_ptr<AssetHelperManager> assets;
};

TEST_F(TesterTest, CreatingItRunsTheStartUpQueueAndTheIconLookUpsFindTheAtlasIds) {
    const auto tester = makeTester();
    // No frame has been advanced yet, so the queue can only have been started by the creation
    // itself.
    EXPECT_EQ(assets->stepIndex(), 0) << "the queue starts at once";
    runStartUpQueue();
    // The fixture's icon atlas holds "5_a", "5_b" and "12_carrot"; a region name alone ("5") is no id.
    LogLines debug(platform::LogLevel::Debug);
    // Only the number before the underscore counts, once per id: "5_a" and "5_b" together give a
    // single 5.
    EXPECT_EQ(tester->lookUpIcons(), (std::vector<int>{5, 12}));
    EXPECT_TRUE(debug.has("icons found: 5 12"));
}

TEST_F(TesterTest, SmallHudPicturesAreRepackedWithTwoUnitsAroundEachAndTheFontsRegisteredAgain) {
    const auto tester = makeTester();
    LogLines errors(platform::LogLevel::Error);
    // The start-up queue is not run in this test, so the repacking has to get at its pictures
    // without it.
    ASSERT_TRUE(tester->repackHudNumbers());
    EXPECT_TRUE(errors.lines.empty());

    const auto* atlas = tester->repackedAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->width(), 256);
    EXPECT_EQ(atlas->height(), 128);
    EXPECT_TRUE(atlas->hasName("main"));
    EXPECT_TRUE(atlas->hasName("gnb_num_plain_48"));
    EXPECT_TRUE(atlas->hasName("gnb_num_stroke_50"));
    EXPECT_FALSE(atlas->hasName("gnb_num_plain_32")) << "the space glyph has no area";
    // The first picture sits in the corner with its padding; no two pictures come closer than twice it.
    const auto& rects = atlas->persistentRects();
    ASSERT_GE(rects.size(), 2u);
    EXPECT_DOUBLE_EQ(rects.front().x, 2);
    EXPECT_DOUBLE_EQ(rects.front().y, 2);
    // Each pair is compared once. Being apart on one axis is enough, since neighbours in a row
    // share their height range.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const auto& a = rects[i];
            const auto& b = rects[j];
            // Four is two units of padding from each side, as the rectangles leave their own
            // padding out. A picture at x 2 with width 10 ends at 12, so one beside it may begin
            // at 16 or later.
            const bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x ||
                               a.y + a.height + 4 <= b.y || b.y + b.height + 4 <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }

    for (const char* name : {"gnb_num_plain_", "gnb_num_stroke_"}) {
        const auto font = platform::TextField::bitmapFont(name);
        ASSERT_NE(font, nullptr) << name;
        // The font has to draw from the very texture the pictures were packed into, so the
        // pointers are compared and not the contents.
        EXPECT_EQ(font->texture(), atlas->renderTexture()) << name;
    }
}

TEST_F(TesterTest, TheRealMainAtlasDoesNotFitAndTheLimitIsLogged) {
    // Set after SetUp has made the asset manager but before the tester exists, so the repacking
    // reads the full-size pictures of the build.
    useAssets(std::string(FARM_BINARY_DIR) + "/assets");
    const auto tester = makeTester();
    LogLines errors(platform::LogLevel::Error);
    EXPECT_FALSE(tester->repackHudNumbers());
    EXPECT_TRUE(errors.has("Texture Limit Exceeded"));
    // The atlas is still there after a failed repacking, and the picture that did not fit is not
    // listed in it.
    EXPECT_FALSE(tester->repackedAtlas()->hasName("main"));
}

TEST_F(TesterTest, ThreeRemindersAreSentTenFifteenAndTwentySecondsAhead) {
    const auto tester = makeTester();
    std::vector<LocalNotification> sent;
    tester->addEventListener(LocalNotification::SEND, [&](platform::Event& event) {
        // The notification is copied out of the event so that it can be examined after the
        // dispatch has ended. An event that carries other data is passed over.
        if (const auto* notification = event.dataAs<LocalNotification>()) sent.push_back(*notification);
    });
    // The clock moves after the tester was made. The expected times below therefore hold only if
    // the time is read when sending: 1,700,000,005 plus 10, 15 and 20.
    deviceClock.advance(5'000);
    tester->sendLocalNotifications();

    const std::int32_t now = 1'700'000'005;
    ASSERT_EQ(sent.size(), 3u);
    const std::vector<std::int32_t> expected = {now + 10, now + 15, now + 20};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].timestamp, expected[i]) << i;
        EXPECT_FALSE(sent[i].message.empty()) << i;
    }
    EXPECT_NE(sent[0].notificationId, sent[1].notificationId) << "one pending reminder per id";
    EXPECT_NE(sent[1].notificationId, sent[2].notificationId);
}

TEST_F(TesterTest, TheGageControllerHeadsForAThousandAndItsShownValueIsWrittenOnEveryStep) {
    test::ToolkitTestFrame frame;
    SuperManager::installGameFrame(&frame);
    const auto tester = makeTester();
    LogLines debug(platform::LogLevel::Debug);
    tester->runGageController(0.5);
    // Five steps of 0.1 seconds fill the run of 0.5. The second step stands at 0.2 of 0.5, two
    // fifths of the way, which is the 400 expected below.
    for (int step = 0; step < 5; ++step) frame.advance(0.1);
    // The installed pointer refers to a local frame. It is taken back before the first assertion,
    // as a failing ASSERT returns at once and would leave it dangling.
    SuperManager::installGameFrame(nullptr);

    ASSERT_EQ(debug.lines.size(), 5u) << "one line for each of the five steps";
    EXPECT_EQ(debug.lines[1], "gage controller: 400.000000");
    EXPECT_EQ(debug.lines.back(), "gage controller: 1000.000000");
    EXPECT_DOUBLE_EQ(tester->gageController()->showingValue, 1000);
}

TEST_F(TesterTest, TheParseSelfTestUsesTheSettingsIdAndKeyAndPausesOnTheTestersClock) {
    FakeParse fake;
    auto http = std::make_shared<platform::HttpClient>();
    AppSettings settings;
    settings.parseServer = fake.url();
    settings.parseAppId = "tester-app-id";
    settings.parseApiKey = "tester-rest-key-never-logged";
    const auto tester = makeTester();
    std::vector<std::string> logged;
    const auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) { logged.emplace_back(line); });
    const bool wasVerbose = platform::verboseLogging();
    platform::setVerboseLogging(true);
    // Holds the latest step reported, so at the end it shows that the chain got through to its
    // last one.
    int lastStep = 0;
    tester->runParseSelfTest(http, settings, [&](int step) { lastStep = step; });
    ASSERT_TRUE(http->runUntilIdle(10000));
    // An idle client does not mean a finished chain: three requests have been answered, and the
    // fourth waits for the tester's frame clock.
    EXPECT_EQ(fake.requests().size(), 3u) << "the chain pauses before the delete";
    // Moving the frame clock by a second ends the pause without any real waiting, and the
    // remaining four requests follow.
    tester->frameClock().advanceTime(1.0);
    ASSERT_TRUE(http->runUntilIdle(10000));
    platform::setVerboseLogging(wasVerbose);
    platform::setLogSink(previous);

    EXPECT_EQ(lastStep, 7);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 7u);
    for (const auto& request : requests) {
        // The lookup with at() throws when the header is missing, so a request without its key
        // fails the test as well as one with a wrong key.
        EXPECT_EQ(request.headers.at("x-parse-application-id"), "tester-app-id") << request.path;
        EXPECT_EQ(request.headers.at("x-parse-rest-api-key"), "tester-rest-key-never-logged") << request.path;
    }
    ASSERT_FALSE(logged.empty()) << "the self-test runs verbose";
    // Only the beginning of the key is searched for, so a line with a shortened key would be
    // caught too.
    for (const auto& line : logged) EXPECT_EQ(line.find("tester-rest-key"), std::string::npos) << line;
}

// The database client of a developer run against a farm-server on loopback: a listing written, read
// back, and the player's listings read through a path with a query of its own.
TEST_F(TesterTest, TheVerboseDatabaseClientLogsMethodNodeAndStatusButNoSecretQueryOrBody) {
    FarmServerProcess server;
    AppSettings settings;
    settings.database = server.baseUrl();
    // The client is given the server's own secret, which is also the first text that must not turn
    // up in the log below.
    settings.databaseSecret = server.secret();
    auto http = std::make_shared<platform::HttpClient>(5000);
    const auto tester = makeTester();
    LogLines debug(platform::LogLevel::Debug);
    NetManager& net = tester->startVerboseNetManager(http, settings);
    std::string key;
    // The answer carries the key the server chose for the new listing. The callback runs only
    // while the client is polled, so key stays empty until then.
    net.createSellingLog([&](const nlohmann::json& answer) { key = answer.value("name", ""); }, {}, "p1",
                         *SellingLog::create("", "p1", "listed-carrot", 3, 0, 0));
    ASSERT_TRUE(http->runUntilIdle(10000));
    // The key becomes part of the next path, so going on without it would read a different node.
    ASSERT_FALSE(key.empty());
    nlohmann::json read;
    net.getSellingLog([&](const nlohmann::json& answer) { read = answer; }, {}, "p1", key);
    nlohmann::json shallow;
    // Both reads are started before the client is polled again, so one wait serves them both.
    net.client().callREST([&](const nlohmann::json& answer) { shallow = answer; }, {},
                          "/sellingLogs/p1.json?shallow=true", "GET");
    ASSERT_TRUE(http->runUntilIdle(10000));
    EXPECT_EQ(read.value("itemKey", ""), "listed-carrot");
    // A shallow read gives the child keys with true in place of their contents.
    EXPECT_EQ(shallow, (nlohmann::json{{key, true}}));

    EXPECT_TRUE(debug.has("database request POST /sellingLogs/p1.json"));
    EXPECT_TRUE(debug.has("database answer POST /sellingLogs/p1.json: status 200"));
    EXPECT_TRUE(debug.has("database request GET /sellingLogs/p1/" + key + ".json"));
    EXPECT_TRUE(debug.has("database answer GET /sellingLogs/p1/" + key + ".json: status 200"));
    // The request had "?shallow=true" after the path, but the line is expected to end the path at
    // ".json".
    EXPECT_TRUE(debug.has("database answer GET /sellingLogs/p1.json: status 200"));
    // The search covers lines of every level, so a text written as info or error would be found as
    // well. Comparing with an empty list makes a failure print the offending lines.
    for (const std::string& kept : {server.secret(), std::string("auth"), std::string("shallow"),
                                    std::string("listed-carrot"), std::string("qty")}) {
        EXPECT_EQ(debug.containing(kept), std::vector<std::string>{}) << kept;
    }
}

// The run's one Parse client, started by the harness; the Parse service is a small fake on loopback.
class TesterSharedParseTest : public TesterTest {
protected:
    // Long, distinctive values, so a match in the log can only come from the key itself and not
    // from an ordinary word.
    static constexpr const char* APP_ID = "shared-app-id-0123456789";
    static constexpr const char* REST_KEY = "shared-rest-key-9876543210";

    void SetUp() override {
        TesterTest::SetUp();
        // The reset comes before the settings are installed, so no manager left by an earlier test
        // goes on with that test's server or keys.
        SuperManager::resetForTests();
        AppSettings settings;
        settings.parseServer = fake.url();
        settings.parseAppId = APP_ID;
        settings.parseApiKey = REST_KEY;
        SuperManager::installAppSettings(std::move(settings));
    }
    void TearDown() override {
        // The managers go first, while the fake service and the fixture's assets are still alive.
        SuperManager::resetForTests();
        TesterTest::TearDown();
    }

    FakeParse fake;
};

TEST_F(TesterSharedParseTest, TheSharedParseClientStartsVerboseAndLogsACallWithoutKeysOrQuery) {
    const auto tester = makeTester();
    LogLines debug(platform::LogLevel::Debug);
    ParseManager& parse = tester->startSharedParseVerbose();
    EXPECT_EQ(&parse, &SuperManager::parseManager()) << "the run's own client, not a new one";
    EXPECT_TRUE(parse.verbose());
    // Filled by the callback while the client is polled. A null value afterwards means that no
    // result arrived.
    std::shared_ptr<GetCallback> found;
    parse.callGet([&](std::shared_ptr<GetCallback> answer, std::shared_ptr<ParseCallback>) { found = answer; },
                  "Player", "", nullptr, nlohmann::json{{"nick", {{"$exists", true}}}});
    // The shared Parse client has no loop of its own here: polling the net manager's HTTP client
    // is what moves its call along.
    ASSERT_TRUE(SuperManager::netManager().http().runUntilIdle(10000)) << "polled with the database client";

    ASSERT_NE(found, nullptr);
    ASSERT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fake.requests()[0].headers.at("x-parse-application-id"), APP_ID);
    EXPECT_EQ(fake.requests()[0].headers.at("x-parse-rest-api-key"), REST_KEY);
    EXPECT_TRUE(debug.has("Parse GET /1/classes/Player"));
    EXPECT_TRUE(debug.has("Parse answer status 200"));
    // Besides the two keys, the words of the query and of the answer's body must stay out of the
    // log.
    for (const char* kept : {APP_ID, REST_KEY, "where", "nick", "results"}) {
        EXPECT_EQ(debug.containing(kept), std::vector<std::string>{}) << kept;
    }
}

TEST_F(TesterTest, TheNativeTextInputCoversTheWholeStageAndItsTextIsWrittenOnClosing) {
    test::ToolkitTestFrame frame;
    SuperManager::installGameFrame(&frame);
    const auto tester = makeTester();
    tester->openNativeInput();
    // The last child of the stage is drawn on top. Holding a shared pointer to it lets the overlay
    // be examined after closing has taken it off the stage.
    const auto overlay = std::dynamic_pointer_cast<NativeInputText>(frame.stage->children().back());
    ASSERT_NE(overlay, nullptr) << "above everything, the game's root included";
    ASSERT_NE(overlay->backdrop(), nullptr);
    // The bounds are measured in stage coordinates, so any scaling between overlay and stage is
    // included. The backdrop may reach past the 1280 by 720 area but must not fall short of it.
    const auto covered = overlay->backdrop()->getBounds(frame.stage.get());
    EXPECT_LE(covered.x, 0);
    EXPECT_LE(covered.y, 0);
    EXPECT_GE(covered.x + covered.width, 1280);
    EXPECT_GE(covered.y + covered.height, 720);

    // The lines are collected only from here, so anything written while opening does not disturb
    // the exact comparison. Nothing was typed, hence the empty text after the colon.
    LogLines debug(platform::LogLevel::Debug);
    overlay->close();
    SuperManager::installGameFrame(nullptr);
    EXPECT_EQ(debug.lines, std::vector<std::string>{"native input closed with: "});
    EXPECT_EQ(overlay->parent(), nullptr);
}

// The tester drawn alone on a 64 x 64 transparent picture.
platform::BitmapData drawn(Tester& tester) {
    platform::RenderTexture picture(64, 64);
    picture.draw(tester);
    return picture.readPixels();
}

TEST_F(TesterTest, TheCanvasDrawsItsShapesAndTheSkewedOneLeans) {
    struct Case {
        bool skewed;
        int x, y;
        // Zero stands for a transparent pixel, not for black: such a case checks the alpha alone.
        std::uint32_t rgb;
    };
    // Skewed, a point (x, y) is drawn at (x + 0.479 y, 0.878 y): the rectangle's pixel row 6 runs from
    // 3.5 to 23.5, and the circle's centre (10, 25) moves to (22, 22).
    const std::vector<Case> cases{{false, 1, 6, 0xFF0000}, {false, 10, 25, 0x0000FF}, {false, 22, 6, 0},
                                  {false, 22, 22, 0},      {true, 1, 6, 0},           {true, 22, 6, 0xFF0000},
                                  {true, 22, 22, 0x0000FF}};
    for (const auto& c : cases) {
        // Each case gets a new tester, so the straight shapes of one case cannot show through in a
        // skewed one.
        const auto tester = makeTester();
        tester->drawCanvas(c.skewed);
        const auto pixels = drawn(*tester);
        // The value is laid out as alpha, red, green, blue from the top byte down, so shifting by
        // 24 leaves the alpha.
        const std::uint32_t pixel = pixels.getPixel32(c.x, c.y);
        if (c.rgb == 0) {
            EXPECT_EQ(pixel >> 24, 0u) << c.skewed << " at " << c.x << "," << c.y;
        } else {
            EXPECT_EQ(pixel & 0xFFFFFF, c.rgb) << c.skewed << " at " << c.x << "," << c.y;
        }
    }
}

TEST_F(TesterTest, TheGlowShinesYellowAroundTheGreenSquare) {
    const auto tester = makeTester();
    tester->drawGlow();
    const auto pixels = drawn(*tester);
    EXPECT_EQ(pixels.getPixel(24, 24), 0x00FF00u);
    // This point lies left of the square. Yellow is red and green without blue, and since the
    // square has no red of its own, red found here must come from the glow.
    const std::uint32_t beside = pixels.getPixel32(14, 24);
    EXPECT_GT(beside >> 24, 0u) << "the glow reaches past the square's edge";
    EXPECT_EQ(beside & 0x0000FF, 0u) << "a yellow light";
    EXPECT_GT((beside >> 16) & 0xFF, 0u);
    EXPECT_EQ(pixels.getPixel32(2, 2) >> 24, 0u) << "and fades out further away";
}

TEST_F(TesterTest, TheColourMatrixShowsTheRedSquareBlue) {
    const auto tester = makeTester();
    const auto square = tester->drawColorMatrix();
    ASSERT_NE(square->filter(), nullptr);
    const auto pixels = drawn(*tester);
    // All four bytes are compared, so the square has to be fully opaque as well as blue.
    EXPECT_EQ(pixels.getPixel32(48, 48), 0xFF0000FFu);
    EXPECT_EQ(pixels.getPixel32(38, 48) >> 24, 0u) << "the matrix paints nothing beside the square";
}

TEST_F(TesterTest, TheFrameClipCrossesTheScreenPlayingOnTheTestersClock) {
    const auto tester = makeTester();
    std::vector<std::shared_ptr<platform::Texture>> frames;
    // Four plain pictures, so the clip starts over after every fourth frame.
    for (std::uint32_t rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u}) frames.push_back(platform::Texture::fromColor(8, 8, rgb));
    const auto clip = tester->moveFrameClip(frames, 1280, 1.0);
    EXPECT_EQ(clip->parent(), tester.get());
    const auto runFrames = [&](int count) {
        // Sixty small steps make the second, as a real frame loop would, instead of one jump. The
        // sums of 1/60 are not exact, which is why the positions below are compared with a
        // tolerance.
        for (int frame = 0; frame < count; ++frame) tester->frameClock().advanceTime(1.0 / 60);
    };
    runFrames(30);
    EXPECT_NEAR(clip->x(), 640, 1e-6);
    // Half a second at 12 pictures a second is six steps, and 6 modulo 4 leaves picture 2.
    EXPECT_EQ(clip->currentFrame(), 2) << "six frames at 12 a second played through four pictures";
    runFrames(30);
    EXPECT_NEAR(clip->x(), 1280, 1e-6);
    // A finished tween has to leave the clock, or it would go on holding and moving the clip.
    EXPECT_FALSE(tester->frameClock().containsTweens(clip));
}

// The progress tables served by a farm-server on loopback, a player of level 5 restored from the
// stored farm, and the game clock on 2025-03-01 12:00 UTC, when the summer campaign has begun.
class TesterDefinitionsTest : public TesterTest {
protected:
    static constexpr std::int32_t SERVER_TIME = 1740830400;

    void SetUp() override {
        TesterTest::SetUp();
        // The runtime is installed before the reset, so the ticker made afterwards reads gameClock
        // and not the real time. The initial time is likewise set before the ticker starts.
        processRuntime.install(std::make_shared<platform::AppRuntime>(gameClock));
        SuperManager::resetForTests();
        Ticker::setInitialTime(SERVER_TIME);
        SuperManager::ticker().start(static_cast<std::int32_t>(GameConfig::D_20150301));
        farm = std::make_unique<test::StoredFarm>(progressFolder() + "/farm.json", "tester", "tester-player");
        farm->me().setLv(5);
        // The frame keeps a plain pointer to the player, whom the stored farm owns, so the farm
        // has to outlive this link.
        frame.player = &farm->me();
        SuperManager::installGameFrame(&frame);
    }
    void TearDown() override {
        SuperManager::installGameFrame(nullptr);
        // Undone in the reverse order of the set-up: the pointer to the player is cleared before
        // the farm that owns the player is destroyed.
        frame.player = nullptr;
        farm.reset();
        // The loaded definitions are shared by the process, so without this the next test would
        // find them before it had loaded anything.
        DataManager::current().clear();
        SuperManager::resetForTests();
        processRuntime.restore();
        TesterTest::TearDown();
    }
    static std::string progressFolder() { return std::string(FARM_SOURCE_DIR) + "/tests/fixtures/progress"; }
    // Polls the client until the load has answered; a load that never ends fails the test.
    void runUntil(const bool& done) {
        for (int round = 0; round < 100 && !done; ++round) http.runUntilIdle(2000);
        ASSERT_TRUE(done);
    }

    // Drives the game's ticker only. The tester's reminders use deviceClock of the base fixture,
    // so the two times are independent.
    std::shared_ptr<platform::ManualClock> gameClock = std::make_shared<platform::ManualClock>();
    orvo::test::InstalledRuntime processRuntime;
    test::ToolkitTestFrame frame;
    std::unique_ptr<test::StoredFarm> farm;
    platform::HttpClient http{5000};
};

TEST_F(TesterDefinitionsTest, DefinitionsLoadFromTheServersJsonFolderAlone) {
    FarmServerOptions options;
    options.contentDir = progressFolder();
    FarmServerProcess server(options);
    const auto tester = makeTester();
    // A list instead of a single value, so a callback that answered twice would show up in the
    // comparison.
    std::vector<bool> answers;
    bool done = false;
    tester->loadDefinitions(http, server.baseUrl(), [&](bool loaded) {
        answers.push_back(loaded);
        done = true;
    });
    runUntil(done);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_NE(DataManager::current().getDataByKeyAs<Attendance>("46_1"), nullptr);
    // An empty key means that no attendance cycle has been put on the player's record yet.
    EXPECT_EQ(farm->me().attendanceLog()->key(), "") << "loading alone looks nothing up";
}

TEST_F(TesterDefinitionsTest, AfterTheDefinitionsTheDueAttendanceRecordIsLookedUp) {
    FarmServerOptions options;
    options.contentDir = progressFolder();
    FarmServerProcess server(options);
    const auto tester = makeTester();
    LogLines debug(platform::LogLevel::Debug);
    AttendanceLogPtr due;
    bool done = false;
    tester->loadDefinitionsAndFindAttendance(http, server.baseUrl(), [&](AttendanceLogPtr found) {
        // The record is stored before the flag is set, so whoever sees done can rely on due.
        due = std::move(found);
        done = true;
    });
    runUntil(done);
    ASSERT_NE(due, nullptr);
    // Compares the pointers: the lookup has to hand back the player's own record, so that later
    // changes to it reach the player.
    EXPECT_EQ(due, farm->me().attendanceLog()) << "the player's own record, on a new cycle";
    EXPECT_EQ(due->key(), "46_1");
    EXPECT_TRUE(debug.has("due attendance: 46_1"));
}

TEST_F(TesterDefinitionsTest, AServerWithoutTheTablesFailsTheLoadAndLooksNothingUp) {
    FarmServerOptions options;
    options.contentDir = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/data/core/missing";
    FarmServerProcess server(options);
    const auto tester = makeTester();
    LogLines errors(platform::LogLevel::Error);
    bool lookedUp = false;
    tester->loadDefinitionsAndFindAttendance(http, server.baseUrl(), [&](AttendanceLogPtr) { lookedUp = true; });
    // Only the beginning is fixed. What follows the colon is the reason of the failure, which is
    // not compared here.
    const std::string failure = "definitions could not be loaded from " + server.baseUrl() + "/0.1/json/: ";
    const auto reported = [&] {
        return std::any_of(errors.lines.begin(), errors.lines.end(),
                           [&](const std::string& line) { return line.starts_with(failure); });
    };
    // The failed load does not call the lookup's callback, so there is no flag to wait for. The
    // loop watches for the error line instead and gives up after 20 rounds.
    for (int round = 0; round < 20 && !reported(); ++round) http.runUntilIdle(2000);
    EXPECT_TRUE(reported());
    EXPECT_FALSE(lookedUp);
}

}  // namespace
}  // namespace orvo
