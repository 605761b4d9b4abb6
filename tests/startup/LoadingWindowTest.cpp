#include <optional>

#include "StartupFixture.h"
#include "helper/RandomGenerator.h"
#include "ui/window/LoadingWindow.h"

namespace orvo::test {
namespace {

const std::vector<std::string> kFirstTips(LoadingWindow::FIRST_TIPS.begin(), LoadingWindow::FIRST_TIPS.end());
// The values of the "Tip" group of the game's content, in row order.
const std::vector<std::string> kContentTips = {
    "작물은 수확할 때 씨앗이 함께 남아요. 다 팔지 말고 조금 남겨 두세요.",
    "배고픈 동물은 먹이를 주어야 다시 생산을 시작해요.",
    "창고가 가득 차면 수확할 수 없어요. 창고를 확장해 보세요.",
    "주민들의 주문을 들어주면 행운 돌림판을 돌릴 수 있어요.",
    "시간 단축 쿠폰으로 기다리는 시간을 줄일 수 있어요.",
    "기차역 주문판을 모두 채우면 큰 보상을 받아요."};

class LoadingWindowTest : public StartupServerTest {
protected:
    explicit LoadingWindowTest(FarmServerOptions options = {}) : StartupServerTest(std::move(options)) {}
    ~LoadingWindowTest() override { RandomGenerator::setSource({}); }

    void open() {
        windows.openWindow(loading, false, "", std::nullopt, "", [this] { closed = true; });
        ASSERT_TRUE(runUntil([this] { return loading->phase() == Window::Phase::Started; }, 5));
    }
    // The tip shown after each two-second tick, "" while the tip line is hidden.
    std::vector<std::string> tipsOverTicks(int ticks) {
        std::vector<std::string> shown;
        for (int tick = 0; tick < ticks; ++tick) {
            runFor(LoadingWindow::TIP_SECONDS);
            shown.push_back(loading->tipLine()->visible() ? loading->tipField()->text() : "");
        }
        return shown;
    }

    std::shared_ptr<LoadingWindow> loading = LoadingWindow::make(host, 1280, 720);
    bool closed = false;
};

TEST(LoadingLabel, IsTheWholePercentageRoundedDown) {
    const std::pair<double, const char*> cases[] = {{0, "0%"}, {1.0 / 3, "33%"}, {0.999, "99%"}, {1, "100%"}};
    for (const auto& [ratio, label] : cases) EXPECT_EQ(LoadingWindow::percentLabel(ratio), label) << ratio;
}

TEST_F(LoadingWindowTest, GaugeFollowsThePreloaderAndTheScreenClosesHalfASecondAfterTheEnd) {
    open();
    bool versionSeen = false;
    while (!loading->preloader()->dataLoaded() || !loading->preloader()->assetsLoaded()) {
        step();
        ASSERT_FALSE(closed);
        if (loading->versionField()) {
            EXPECT_EQ(loading->versionField()->text(), "orvo(0.1.0)");
            versionSeen = true;
        }
        EXPECT_EQ(loading->gauge()->labelTF()->text(), LoadingWindow::percentLabel(loading->preloader()->ratio()));
    }
    EXPECT_TRUE(versionSeen) << "the version line comes with the number font, before the end";
    EXPECT_EQ(loading->gauge()->labelTF()->text(), "100%");
    EXPECT_DOUBLE_EQ(loading->gauge()->bar()->x(), 0);
    runFor(LoadingWindow::CLOSE_DELAY_SECONDS - kFrame);
    EXPECT_FALSE(closed);
    runFor(2 * kFrame);
    EXPECT_TRUE(closed);
}

struct TipCase {
    double draw;
    std::size_t firstIndex;
};

// The first tip, on the first tick that finds the group, is a built-in one; then the list cycles
// through the built-in tips and the group's values in their order. The asset loader stands still, so
// the screen stays up for as many ticks as the test wants.
TEST_F(LoadingWindowTest, TipsStartWithABuiltInOneAndCycleThroughTheTipGroup) {
    const TipCase cases[] = {{0.2, 0}, {0.7, 1}};
    std::vector<std::string> all = kFirstTips;
    all.insert(all.end(), kContentTips.begin(), kContentTips.end());
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.draw);
        RandomGenerator::setSource([draw = c.draw] { return draw; });
        advanceAssets = false;
        loading = LoadingWindow::make(host, 1280, 720);
        open();
        runFor(LoadingWindow::TIP_SECONDS - 2 * kFrame);
        EXPECT_EQ(loading->tipField()->text(), "") << "no tip before the first tick";
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < all.size() + 2; ++i) expected.push_back(all[(c.firstIndex + i) % all.size()]);
        EXPECT_EQ(tipsOverTicks(int(expected.size())), expected);
        windows.removeAllWindows();
        DataManager::current().clear();
        AssetHelperManager::resetForTests();
        logManager.reset();
        usePlayer("");
    }
}

class TiplessLoadingWindowTest : public LoadingWindowTest {
protected:
    TiplessLoadingWindowTest() : LoadingWindowTest(tiplessContent()) {}
    static FarmServerOptions tiplessContent() {
        FarmServerOptions options;
        options.contentDir = std::string(FARM_SOURCE_DIR) + "/tests/fixtures/startup/no-tips";
        return options;
    }
};

// Without the group nothing is ever shown: the line stays hidden for the whole screen.
TEST_F(TiplessLoadingWindowTest, DefinitionsWithoutATipGroupKeepTheTipLineHidden) {
    advanceAssets = false;
    open();
    EXPECT_EQ(tipsOverTicks(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(loading->preloader()->dataLoaded());
}

}  // namespace
}  // namespace orvo::test
