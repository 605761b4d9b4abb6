/*
 * Shows a fixed series of windows one after another over a small stand-alone scene, taking a
 * picture of each when a screenshot path is given. buildScene sets up the layers, makes this
 * object the game frame and starts the loads; each finished load reports to onPartLoaded, and the
 * last one starts the tour. From there showStep drives itself through the scheduler: clear, open,
 * wait, capture, next. The open methods return false when they lack data, and their step is then
 * skipped.
 */
#include "demo/WindowsDemo.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "demo/DemoSeller.h"
#include "data/meta/Word.h"
#include "data/item/Fruit.h"
#include "data/meta/Level.h"
#include "data/meta/Quest.h"
#include "data/tutorial/Tutorial.h"
#include "manager/AssetHelperManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "tester/ScreenPictures.h"
#include "toolkit/asset/AssetFolder.h"
#include "ui/celebration/LevelUpWindow.h"

namespace orvo {
namespace {

constexpr int DEMO_LEVEL = 2;
// Two held of five asked: the dialog offers to pay the missing three in diamonds.
constexpr int CROPS_HELD = 2;
constexpr int CROPS_ASKED = 5;
// The level-up window shows its star alone for 1.5 s before its rewards come in.
constexpr double LEVEL_UP_SECONDS = 3.5;

// The first owner of dialogue lines in which a villager speaks; a tutorial row before a quest.
std::shared_ptr<IHasWords> dialogueWithSpeaker(DataManager& data) {
    // A line counts as spoken when its npcID is not 0; null entries in the list are passed over.
    const auto speaks = [](IHasWords& owner) {
        return std::any_of(owner.words().begin(), owner.words().end(),
                           [](const std::shared_ptr<Word>& word) { return word && word->npcID() != 0; });
    };
    for (const auto& tutorial : data.getAllDataAs<Tutorial>())
        if (speaks(*tutorial)) return tutorial;
    for (const auto& quest : data.getAllDataAs<Quest>())
        if (speaks(*quest)) return quest;
    return nullptr;
}

}  // namespace

WindowsDemo::WindowsDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
                         platform::HttpClient& http, Options options)
    : display_(display), pictures_(pictures), juggler_(juggler), http_(http), options_(std::move(options)) {}

// The frame is handed back before it goes: the window manager leaves its layer and scheduler.
WindowsDemo::~WindowsDemo() {
    // Each registration is undone only if it still points here, so a frame installed later by
    // someone else is left in place. gameFrame returns a reference, hence the question whether
    // there is one at all before it is compared.
    if (WindowManager::current().frame() == this) WindowManager::current().stop();
    if (SuperManager::hasGameFrame() && &SuperManager::gameFrame() == this) SuperManager::installGameFrame(nullptr);
}

// "out/demo.png" with "cost" gives "out/demo-cost.png", and so does "out/demo", because a missing
// extension becomes ".png".
std::filesystem::path WindowsDemo::screenshotFile(const std::filesystem::path& base, const std::string& window) {
    const std::string extension = base.has_extension() ? base.extension().string() : ".png";
    return base.parent_path() / (base.stem().string() + "-" + window + extension);
}

void WindowsDemo::buildScene() {
    scene_ = std::make_unique<DisplayDemo>(display_.stage(), juggler_, options_.assetDir);
    scene_->build();

    main_ = std::make_shared<platform::Sprite>();
    gnb_ = std::make_shared<DemoGnbContainer>(juggler_);
    windowLayer_ = std::make_shared<platform::Sprite>();
    main_->addChild(gnb_);
    // Added after the gauges, so the windows are drawn above them.
    main_->addChild(windowLayer_);
    display_.stage().addChild(main_);

    SuperManager::installGameFrame(this);
    WindowManager::current().start(*this);
    me_ = std::make_unique<Me>("demo");

    // The folder is set before the loads below are started, as they read from it.
    AssetFolder::setPath(options_.assetDir.string());
    // This load, the font and the definitions each report to onPartLoaded, so partsPending_ has to
    // match these three; a further load needs the count raised too.
    AssetHelperManager::current().start({}, [this] { onPartLoaded(); });
    AssetHelperManager::current().loadFontAsset([this] { onPartLoaded(); });
    loadDefinitions();
}

void WindowsDemo::loadDefinitions() {
    definitions_.load(http_, options_.gameServer, "only the windows that need none are shown", [this](bool loaded) {
        // Set before the part is reported, because this may be the last part and onPartLoaded
        // reads the flag straight away. A failed load still counts as a part, so the tour starts
        // with the windows that need no definitions.
        definitionsLoaded_ = loaded;
        onPartLoaded();
    });
}

void WindowsDemo::onPartLoaded() {
    // With three parts pending, the first two reports return here and the third goes on, whatever
    // order they arrive in.
    if (--partsPending_ > 0) return;
    if (definitionsLoaded_) preparePlayer();
    steps_ = tour();
    showStep(0);
}

void WindowsDemo::preparePlayer() {
    // The starting values must be in place before the gauges below are filled from them.
    me_->initStartingValues();
    gnb_->refreshXpGage(me_->xp(), 0);
    gnb_->refreshCoinGage(me_->coin(), 0);
    gnb_->refreshDiaGage(me_->dia(), 0);
    gnb_->refreshInvenGage(me_->siloQty(), 0);
}

std::vector<WindowsDemo::Step> WindowsDemo::tour() {
    return {
        {"alert", SHOW_SECONDS, [this] { return openAlert(); }},
        {"confirm", SHOW_SECONDS, [this] { return openConfirm(); }},
        {"cost", SHOW_SECONDS, [this] { return openCost(); }},
        {"word", SHOW_SECONDS, [this] { return openWords(); }},
        {"levelup", LEVEL_UP_SECONDS, [this] { return openLevelUp(); }},
        {"market", SHOW_SECONDS, [this] { return openMarket(); }},
    };
}

void WindowsDemo::showStep(std::size_t index) {
    // Runs on every step, also past the last one, so the tour ends with no window open.
    WindowManager::current().removeAllWindows();
    if (index >= steps_.size()) {
        finished_ = true;
        return;
    }
    const Step& step = steps_[index];
    // A step that cannot open is passed over at once, without its waiting time or a picture. If
    // that is the last step, the call for the next index finishes the tour.
    if (!step.open()) {
        platform::logWarning("demo window \"" + step.name + "\" is left out: its definitions are not loaded");
        showStep(index + 1);
        return;
    }
    // When the last window is left standing for the player, showStep is not called again and
    // finished_ stays false.
    const bool last = index + 1 == steps_.size();
    // The callback keeps the index and looks the step up again in steps_, which must therefore not
    // change during the tour. It also holds this, so the demo has to live until the delay is over.
    juggler_.delayCall(
        [this, index, last] {
            capture(steps_[index].name);
            // Watched on a screen without pictures, the last window stays for the player to close.
            if (!last || !options_.screenshotBase.empty()) showStep(index + 1);
        },
        step.seconds);
}

void WindowsDemo::capture(const std::string& name) {
    if (options_.screenshotBase.empty()) return;
    // A failed picture is remembered in failed_ but does not stop the tour; the remaining windows
    // are still shown.
    if (!pictures_.take(screenshotFile(options_.screenshotBase, name))) failed_ = true;
}

bool WindowsDemo::openAlert() {
    WindowManager::current().openAlert("창고가 가득 찼습니다. 물건을 팔거나 창고를 넓혀 주세요.");
    return true;
}

bool WindowsDemo::openConfirm() {
    WindowManager::current().openConfirmWindow("정말 이 나무를 베시겠습니까?", [] {}, [] {});
    return true;
}

bool WindowsDemo::openCost() {
    if (!definitionsLoaded_) return false;
    // Any crop will do, so the first one defined is taken; with none defined the step is skipped.
    const auto crops = DataManager::current().getAllDataAs<Fruit>();
    if (crops.empty()) return false;
    const std::string cropKey = crops.front()->key();
    // The player is given the two crops just before the window opens, so that the shortfall shows.
    me_->gainItems({DataQty::make(cropKey, CROPS_HELD)}, false);
    // Costs are written as negative quantities, here -5 against the 2 held.
    const DataQtyList costs = {DataQty::make(cropKey, -CROPS_ASKED)};
    WindowManager::current().openCostWindow("밭 넓히기", "", costs, [](const DataQtyList&) {});
    return true;
}

bool WindowsDemo::openWords() {
    if (!definitionsLoaded_) return false;
    std::shared_ptr<IHasWords> owner = dialogueWithSpeaker(DataManager::current());
    if (!owner) return false;
    WindowManager::current().openWordWindow(owner);
    return true;
}

// The player's seller of the slot market, which no screen of the game opens yet, with a slot in
// each phase.
bool WindowsDemo::openMarket() {
    if (!definitionsLoaded_) return false;
    // Made for the player's own id, so preparePlayer and the definitions come first; a null seller
    // skips the step.
    const auto seller = DemoSeller::makeInEveryPhase(me_->objectId());
    if (!seller) return false;
    WindowManager::current().openMarketSellerWindow(seller);
    return true;
}

bool WindowsDemo::openLevelUp() {
    if (!definitionsLoaded_) return false;
    // A level absent from the definitions gives null, and the step is skipped.
    std::shared_ptr<Level> level = DataManager::current().getLevel(DEMO_LEVEL);
    if (!level) return false;
    auto window = std::make_shared<LevelUpWindow>(static_cast<int>(gameWidth()), static_cast<int>(gameHeight()), level);
    WindowManager::current().openWindow(window, true);
    return true;
}

}  // namespace orvo
