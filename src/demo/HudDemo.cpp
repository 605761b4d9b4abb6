#include "demo/HudDemo.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "app/MyGameRoutine.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "eventType/TransitionType.h"
#include "data/block/Block.h"
#include "data/meta/Level.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "manager/QuestManager.h"
#include "manager/WindowManager.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"
#include "platform/display/TouchProcessor.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/gacha/GachaWheelWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/quest/QuestWindow.h"
#include "ui/window/LogoWindow.h"
#include "demo/WindowsDemo.h"

namespace orvo {
namespace {

// The demo farm's objects that the screens of single objects are about, by their definitions and
// records in the demo farm.
constexpr const char* PET_HOUSE = "29_1";
constexpr const char* PET = "15_11";
constexpr const char* GINSENG_FIELD = "32_1";
constexpr const char* GINSENG_RECORD = "m_300";
constexpr const char* CHICKEN = "68_2";
constexpr const char* CHICKEN_RECORD = "m_161";
constexpr const char* RENT_PLOT = "37_1";
constexpr const char* RENT_PRESET = "16_900";

GameManager& game() { return SuperManager::gameManager(); }
WindowManager& windows() { return SuperManager::windowManager(); }

template <typename T>
std::shared_ptr<T> definition(const std::string& key) {
    auto found = DataManager::current().getDataByKeyAs<T>(key);
    if (!found) platform::logWarning("HUD demo: the definitions have no " + key);
    return found;
}

template <typename W>
W* topWindow() {
    return ContainerHelper(game().juggler()).getChildByClass<W>(game().windowContainer());
}

}  // namespace

HudDemo::HudDemo(platform::DisplayWindow& display, platform::MainLoop& loop, Options options)
    : display_(display), loop_(loop), options_(std::move(options)) {}

std::vector<std::string> HudDemo::screenNames() {
    return {"quest",  "achievements", "attendance", "silo",     "silo-selling", "gacha",    "gacha-wheel",
            "pet",    "ginseng",      "animal",     "monument", "salesman",     "level-up"};
}

bool HudDemo::prepare() {
    LocalStoreManager& store = SuperManager::localStoreManager();
    const nlohmann::json current = store.data(LocalStoreManager::ID_KEY);
    if (current.is_string() && current.get<std::string>() != PLAYER_ID) {
        platform::logError("HUD demo: the data folder holds a player's game; give the demo a folder of its own (--data-dir)");
        return false;
    }
    std::ifstream in(options_.farmSavedGame);
    nlohmann::json farm = nlohmann::json::parse(in, nullptr, false);
    if (!farm.is_object()) {
        platform::logError("HUD demo: the demo farm " + options_.farmSavedGame.filename().string() + " cannot be read");
        return false;
    }
    store.data(LocalStoreManager::ID_KEY, PLAYER_ID);
    store.data(PLAYER_ID, farm);
    store.save();
    return true;
}

void HudDemo::start() {
    screens_ = screens();
    loop_.addHook(platform::FramePhase::Animation, [this](double elapsed) { onFrame(elapsed); });
}

bool HudDemo::inFreePlay() const {
    return SuperManager::hasGameFrame() && game().gameRoutine() &&
           SuperManager::ticker().contains(game().gameRoutine().get());
}

void HudDemo::onFrame(double elapsedSeconds) {
    if (finished_) return;
    if (!freePlay_) {
        tapAwayTheLogo();
        if (!inFreePlay()) return;
        freePlay_ = true;
        waiting_ = SETTLE_SECONDS;
        return;
    }
    waiting_ -= elapsedSeconds;
    if (waiting_ > 0) return;
    if (next_ == 0) {
        capture("");
    } else {
        capture(screens_[next_ - 1].name);
    }
    if (next_ == screens_.size()) {
        windows().removeAllWindows();
        finished_ = true;
        return;
    }
    openNext();
}

void HudDemo::openNext() {
    const Screen& screen = screens_[next_++];
    screen.open();
    waiting_ = screen.settleSeconds;
}

// A player's run starts with the logo, which a tap sends away once it plays.
void HudDemo::tapAwayTheLogo() {
    if (logoTapped_ || !SuperManager::hasGameFrame()) return;
    LogoWindow* logo = topWindow<LogoWindow>();
    if (!logo || !logo->armature() || !logo->armature()->animation().isPlaying()) return;
    logoTapped_ = true;
    tapCentreOf(game().main());
}

void HudDemo::tapCentreOf(const platform::DisplayObject& object) {
    const platform::Rectangle bounds = object.getBounds(nullptr);
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Began, x, y);
    display_.touchProcessor().injectTouch(0, platform::TouchPhase::Ended, x, y);
}

void HudDemo::capture(const std::string& name) {
    const std::filesystem::path file =
        name.empty() ? options_.screenshotBase : WindowsDemo::screenshotFile(options_.screenshotBase, name);
    if (!display_.saveScreenshot(file.string())) failed_ = true;
}

std::vector<HudDemo::Screen> HudDemo::screens() {
    const auto fresh = [](std::function<void()> open) {
        return [open = std::move(open)] {
            windows().removeAllWindows();
            open();
        };
    };
    std::vector<Screen> list;
    list.push_back({"quest", fresh([] {
                        const auto quests = SuperManager::questManager().findQuestLogsInColumnOrder();
                        if (quests.empty()) return platform::logWarning("HUD demo: the demo farm has no quest");
                        windows().openWindow(std::make_shared<QuestWindow>(QuestWindow::CONTENT_WIDTH,
                                                                           QuestWindow::CONTENT_HEIGHT, quests.front()),
                                             true, "", std::nullopt, TransitionType::ZOOM);
                    })});
    list.push_back({"achievements", fresh([] { windows().openGameGoalWindow(); })});
    list.push_back({"attendance", fresh([] { windows().openAttendanceWindow(game().localPlayer().attendanceLog()); })});
    list.push_back({"silo", fresh([] { windows().openInvenWindow(); })});
    list.push_back({"silo-selling", fresh([] { windows().openInvenSelectWindow(); })});
    list.push_back({"gacha", fresh([] { windows().openGachaWindow(); })});
    // The draw starts from the machine list still open.
    list.push_back({"gacha-wheel",
                    [this] {
                        GachaWindow* machines = topWindow<GachaWindow>();
                        GachaMachineSymbol* card = nullptr;
                        if (machines && !machines->grid()->symbols().empty())
                            card = dynamic_cast<GachaMachineSymbol*>(machines->grid()->symbols().front().get());
                        if (!card) return platform::logWarning("HUD demo: no gacha machine to draw from");
                        tapCentreOf(*card->startBtn());
                    },
                    GachaWheelWindow::FIRST_DRAW_DELAY + GachaWheelWindow::REVEAL_DELAY + SETTLE_SECONDS});
    list.push_back({"pet", fresh([] {
                        auto house = std::make_shared<PetHouseView>(definition<Block>(PET_HOUSE));
                        house->setHasBlock(std::make_shared<MapLog>("m_demo", PET_HOUSE, 5, 5));
                        windows().openPetSelectWindow(house, std::make_shared<PetView>(definition<Block>(PET)));
                    })});
    list.push_back({"ginseng", fresh([] {
                        auto field = std::make_shared<GinsengFieldView>(definition<Block>(GINSENG_FIELD));
                        field->setGinsengLog(game().localPlayer().ginsengLogger().findAs<GinsengLog>(GINSENG_RECORD));
                        windows().openGinsengWindow(field);
                    })});
    list.push_back({"animal", fresh([] {
                        auto chicken = std::make_shared<AnimalView>(definition<Block>(CHICKEN));
                        chicken->setAnimalLog(game().localPlayer().animalLogger().findAs<AnimalLog>(CHICKEN_RECORD));
                        windows().openAnimalWindow(chicken);
                    })});
    list.push_back({"monument", fresh([] {
                        auto plot = std::make_shared<BlockView>(definition<Block>(RENT_PLOT));
                        plot->setHasBlock(definition<MapPreset>(RENT_PRESET));
                        windows().openMonumentWindow(plot);
                    })});
    list.push_back({"salesman", fresh([] { windows().openSalesmanWindow(); })});
    list.push_back({"level-up", fresh([] {
                        const auto level = DataManager::current().getLevel(int(game().localPlayer().lv()));
                        windows().openWindow(std::make_shared<LevelUpWindow>(int(game().gameWidth()),
                                                                             int(game().gameHeight()), level));
                    }),
                    LEVEL_UP_SECONDS});
    return list;
}

}  // namespace orvo
