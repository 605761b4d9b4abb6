/*
 * Builds the tour of the HUD's screens as a list of names, openers and settle times, which
 * GameTour works through. Each opener but one clears the windows first; the gacha draw needs the
 * machine list left open by the screen before it, so those two must stay neighbours. Screens about
 * a single object build a view of their own from the definitions, while the salesman is reached
 * through the game's live map. The quest, gacha draw and salesman openers log a warning and return
 * when what they need is absent, and the tour goes on.
 */
#include "demo/HudDemo.h"

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "eventType/TransitionType.h"
#include "data/block/Block.h"
#include "data/block/Salesman.h"
#include "data/meta/Level.h"
#include "data/meta/MapPreset.h"
#include "demo/ShopScreens.h"
#include "log/Me.h"
#include "log/object/AnimalLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "manager/QuestManager.h"
#include "manager/WindowManager.h"
#include "map/IMapViewHelper.h"
#include "map/MapView.h"
#include "map/blockView/AnimalView.h"
#include "map/manager/MapFinder.h"
#include "map/blockView/BlockView.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/blockView/PetView.h"
#include "platform/core/Log.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/gacha/GachaMachineSymbol.h"
#include "ui/gacha/GachaWheelWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {
namespace {

// The demo farm's objects that the screens of single objects are about, by their definitions and
// records in the demo farm.
constexpr const char* PET_HOUSE = "29_1";
constexpr const char* PET = "15_11";
constexpr const char* GINSENG_FIELD = "32_1";
// A key into the player's ginseng records, not into the definitions; CHICKEN_RECORD serves the
// same way for the animal records.
constexpr const char* GINSENG_RECORD = "m_300";
constexpr const char* CHICKEN = "68_2";
constexpr const char* CHICKEN_RECORD = "m_161";
constexpr const char* RENT_PLOT = "37_1";
// Read as a MapPreset, while RENT_PLOT is read as a Block.
constexpr const char* RENT_PRESET = "16_900";

GameManager& game() { return SuperManager::gameManager(); }
WindowManager& windows() { return SuperManager::windowManager(); }

// T is the type the definition is read as. A lookup that gives null is logged with its key, and
// the null is returned to the caller.
template <typename T>
std::shared_ptr<T> definition(const std::string& key) {
    auto found = DataManager::current().getDataByKeyAs<T>(key);
    if (!found) platform::logWarning("HUD demo: the definitions have no " + key);
    return found;
}

// The result is a plain pointer that does not keep the window alive, so it is for use at once and
// not for storing.
template <typename W>
W* topWindow() {
    return ContainerHelper(game().juggler()).getChildByClass<W>(game().windowContainer());
}

}  // namespace

// The last argument asks for a picture of the farm under its HUD before the first screen.
HudDemo::HudDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                                 Options options)
    : GameTour(display, pictures, loop, std::move(options), "HUD demo", true) {}

// These names repeat those in screens(), in the same order, and nothing here ties the two lists
// together. A screen added, renamed or moved in one must be changed in the other as well.
std::vector<std::string> HudDemo::screenNames() {
    return {"quest",    "achievements", "attendance", "silo",     "silo-selling", "gacha",
            "gacha-wheel", "pet",       "ginseng",    "animal",   "monument",     "salesman",
            "shop-line", "shop-guest",  "shop",       "level-up"};
}

std::vector<HudDemo::Screen> HudDemo::screens() {
    // Wraps an opener so that the windows are removed when the screen's turn comes, not while the
    // list is being built. The opener is moved into the closure, which therefore does not depend
    // on this function's locals after it returns.
    const auto fresh = [](std::function<void()> open) {
        return [open = std::move(open)] {
            windows().removeAllWindows();
            open();
        };
    };
    std::vector<Screen> list;
    list.push_back({"quest", fresh([] {
                        // The quests are read when the screen opens, so the window gets the first
                        // one in column order at that moment.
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
                        // The list is tested before front(), which is undefined on an empty one.
                        // No window, no machines and a symbol of another class all leave card null
                        // and end in the same warning.
                        if (machines && !machines->grid()->symbols().empty())
                            card = dynamic_cast<GachaMachineSymbol*>(machines->grid()->symbols().front().get());
                        if (!card) return platform::logWarning("HUD demo: no gacha machine to draw from");
                        // The draw begins with this tap. The entry's settle time adds the wheel's
                        // first-draw and reveal delays to the usual 1.5 s, so the picture is not
                        // taken before the reveal is due.
                        tapCentreOf(*card->startBtn());
                    },
                    GachaWheelWindow::FIRST_DRAW_DELAY + GachaWheelWindow::REVEAL_DELAY + SETTLE_SECONDS});
    list.push_back({"pet", fresh([] {
                        // The house and the pet are views made for this window and are not added
                        // to the map here. The house gets a MapLog of its own, so none of the
                        // player's records is needed.
                        auto house = std::make_shared<PetHouseView>(definition<Block>(PET_HOUSE));
                        house->setHasBlock(std::make_shared<MapLog>("m_demo", PET_HOUSE, 5, 5));
                        windows().openPetSelectWindow(house, std::make_shared<PetView>(definition<Block>(PET)));
                    })});
    list.push_back({"ginseng", fresh([] {
                        auto field = std::make_shared<GinsengFieldView>(definition<Block>(GINSENG_FIELD));
                        // The view is new but the record is the player's own, found by its key, so
                        // the window is given the state held in the demo farm.
                        field->setGinsengLog(game().localPlayer().ginsengLogger().findAs<GinsengLog>(GINSENG_RECORD));
                        windows().openGinsengWindow(field);
                    })});
    list.push_back({"animal", fresh([] {
                        auto chicken = std::make_shared<AnimalView>(definition<Block>(CHICKEN));
                        // The record is attached before the window opens, because the view is all
                        // that the window is handed.
                        chicken->setAnimalLog(game().localPlayer().animalLogger().findAs<AnimalLog>(CHICKEN_RECORD));
                        windows().openAnimalWindow(chicken);
                    })});
    list.push_back({"monument", fresh([] {
                        auto plot = std::make_shared<BlockView>(definition<Block>(RENT_PLOT));
                        // The plot is given a preset from the definitions, where the pet house was
                        // given a log, so this screen does not depend on the player's records.
                        plot->setHasBlock(definition<MapPreset>(RENT_PRESET));
                        windows().openMonumentWindow(plot);
                    })});
    // The salesman stands on the farm; the map's own tap zooms to him and opens his offer.
    list.push_back({"salesman", fresh([] {
                        MapView* map = game().mapView();
                        if (!map || !map->salesman()) return platform::logWarning("HUD demo: the farm has no salesman");
                        // He is added before the finder is asked, since the finder looks for a
                        // view of his block on the map. If it finds none, nothing is selected and
                        // the picture shows the farm without an offer.
                        map->addSalesman(map->salesman());
                        if (const auto salesman = map->finder().getChildByBlock(*map->salesman()))
                            map->mapViewHelper().selectView(salesman);
                    })});
    // The guests waiting with their balloons; the map's own taps open a guest's bar and the shop.
    list.push_back({"shop-line", fresh([] { ShopScreens::showLine(); })});
    list.push_back({"shop-guest", fresh([] { ShopScreens::openFirstGuestBar(); })});
    list.push_back({"shop", fresh([] { ShopScreens::openShopWindow(); })});
    list.push_back({"level-up", fresh([] {
                        // The level is looked up when the screen opens, from the player's level at
                        // that time cut to a whole number. The window is built to the game's width
                        // and height, also as whole numbers, and gets 3.5 s in place of the usual
                        // 1.5 s before its picture.
                        const auto level = DataManager::current().getLevel(int(game().localPlayer().lv()));
                        windows().openWindow(std::make_shared<LevelUpWindow>(int(game().gameWidth()),
                                                                             int(game().gameHeight()), level));
                    }),
                    LEVEL_UP_SECONDS});
    return list;
}

}  // namespace orvo
