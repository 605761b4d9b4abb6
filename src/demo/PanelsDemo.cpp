/*
 * Runs a chain of timed pictures over one saved farm, driven by a table of named openers. tour()
 * reads the farm, sets the clock, adds the records that must still be running, shows the farm and
 * takes shot 0; takeShot() then opens, waits, captures, clears and calls itself with the next
 * index. The farm is not reloaded between shots, so what one opener changes in the signed-in
 * player's records or on the map is still there for the later ones. Openers return the object for
 * the camera, or null to leave the camera where it is.
 */
#include "demo/PanelsDemo.h"

#include <fstream>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "demo/DemoGnbContainer.h"
#include "log/object/BuildLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/PetLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/IMapViewHelper.h"
#include "map/MapViewContainer.h"
#include "map/blockView/GinsengFieldView.h"
#include "map/blockView/PetHouseView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "ui/panel/BuildProgressPanel.h"
#include "ui/panel/MovingPanel.h"

namespace orvo {
namespace {

// The demo farm's objects.
constexpr const char* RIPE_FIELD = "m_1";
constexpr const char* GROWING_FIELD = "m_2";
constexpr const char* EMPTY_FIELD = "m_3";
constexpr const char* TREE = "m_5";
constexpr const char* HUNGRY_CHICKEN = "m_6";
constexpr const char* FED_CHICKEN = "m_7";
constexpr const char* PET_HOUSE = "m_11";
constexpr const char* GINSENG_FIELD = "m_13";
constexpr const char* CLOSED_GARAGE = "16_765";
constexpr const char* OBSTACLE = "16_900";
constexpr const char* PET = "15_11";
// A factory under construction on free grass beside the fields.
constexpr const char* SITE_BLOCK = "6_1";
// The site has no record key of its own in this list; siteKey() builds it from these two numbers
// as "8_9", so moving the site moves the key with it.
constexpr int SITE_X = 8;
constexpr int SITE_Y = 9;
constexpr int SITE_SECONDS = 600;
constexpr int GINSENG_SECONDS = 3600;

// Gives the first construction panel in the map's panel container, or null when none is open; the
// cast skips children of other kinds.
std::shared_ptr<BuildProgressPanel> constructionPanel(MapView& map) {
    for (const auto& child : map.panelContainer().children()) {
        if (auto panel = std::dynamic_pointer_cast<BuildProgressPanel>(child)) return panel;
    }
    return nullptr;
}

std::string siteKey() { return std::to_string(SITE_X) + "_" + std::to_string(SITE_Y); }

}  // namespace

const std::vector<PanelsDemo::Shot>& PanelsDemo::shots() {
    // Built once, on the first call. The order matters: "pet-house" adds a pet record and builds
    // the farm again, so it follows "pet-feed", which needs the house as saved, and the shots
    // after it run on the rebuilt farm.
    static const std::vector<Shot> table = {
        {"field-bar", [](PanelsDemo& demo) { return demo.tap(GROWING_FIELD); }},
        {"ripe-field-bar", [](PanelsDemo& demo) { return demo.tap(RIPE_FIELD); }},
        {"tree-bar", [](PanelsDemo& demo) { return demo.tap(TREE); }},
        {"animal-bar", [](PanelsDemo& demo) { return demo.tap(FED_CHICKEN); }},
        {"sow", [](PanelsDemo& demo) { return demo.tap(EMPTY_FIELD); }},
        {"animal-feed", [](PanelsDemo& demo) { return demo.tap(HUNGRY_CHICKEN); }},
        {"construction", [](PanelsDemo& demo) { return demo.viewOf(siteKey()); }},
        {"skip-construction",
         [](PanelsDemo& demo) {
             // The button's own event is dispatched, so the panel's listeners run as for a press.
             // With no panel open, the shot just shows the site.
             if (const auto panel = constructionPanel(demo.map())) {
                 panel->ingBtn()->dispatchEventWith(platform::Button::kTriggered);
             }
             return demo.viewOf(siteKey());
         }},
        {"skip-ginseng", [](PanelsDemo& demo) { return demo.tap(GINSENG_FIELD); }},
        {"repair", [](PanelsDemo& demo) { return demo.tap(CLOSED_GARAGE); }},
        {"obstacle", [](PanelsDemo& demo) { return demo.tap(OBSTACLE); }},
        {"pet-feed", [](PanelsDemo& demo) { return demo.tap(PET_HOUSE); }},
        {"pet-house",
         [](PanelsDemo& demo) {
             const std::int64_t now = SuperManager::ticker().currentTime();
             demo.signedIn().petLogger().add(std::make_shared<PetLog>(PET_HOUSE, now - 10, 60, PET));
             // Built again, the farm puts the kept pet in front of its house, as a restart does; the
             // pet shares its house's record key, so the house is looked up by its kind.
             demo.showFarm(demo.signedIn());
             for (const auto& house : demo.map().finder().getChildrenByClass<PetHouseView>()) {
                 if (house->hasBlockKey() != PET_HOUSE) continue;
                 demo.map().mapViewHelper().selectView(house);
                 return std::static_pointer_cast<BlockView>(house);
             }
             // Reached only when no pet house view carries the key; tap() then falls back to the
             // plain key lookup, which logs a warning if that finds nothing either.
             return demo.tap(PET_HOUSE);
         }},
        {"moving",
         [](PanelsDemo& demo) {
             const auto field = demo.viewOf(GROWING_FIELD);
             demo.map().startMoving(field);
             if (const auto panel = demo.map().movingPanel()) panel->stickAndResize();
             return field;
         }},
        {"floating-text",
         [](PanelsDemo& demo) {
             const auto field = demo.viewOf(RIPE_FIELD);
             // The text is placed at the field's own coordinates, so a missing field shows none
             // and the null return leaves the camera still.
             if (field) demo.map().showAlert("수확을 하기에 창고 공간이 부족합니다.", field->x(), field->y());
             return field;
         }},
    };
    return table;
}

PanelsDemo::PanelsDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::Scheduler& juggler,
                       platform::HttpClient& http, Options options, std::filesystem::path farm)
    : MapDemo(display, pictures, juggler, http, std::move(options)), farm_(std::move(farm)) {}

// The main layer shares ownership of the HUD through addChild(), so dropping hud_ alone would
// leave it on the scene. It is null when tour() never got as far as making it.
PanelsDemo::~PanelsDemo() {
    if (hud_) hud_->removeFromParent();
}

// Null until tour() has read the farm and made the HUD.
IGnbContainer* PanelsDemo::gnbContainer() { return hud_.get(); }

std::shared_ptr<BlockView> PanelsDemo::viewOf(const std::string& hasBlockKey) {
    auto view = map().finder().getChildByHasBlockKey(hasBlockKey);
    if (!view) platform::logWarning("the demo farm has no object " + hasBlockKey);
    return view;
}

// The view is returned even though the tap is already done, so that an opener can pass it straight
// on as the camera's target.
std::shared_ptr<BlockView> PanelsDemo::tap(const std::string& hasBlockKey) {
    auto view = viewOf(hasBlockKey);
    if (view) map().mapViewHelper().selectView(view);
    return view;
}

void PanelsDemo::tour() {
    std::ifstream in(farm_);
    // With exceptions turned off, a missing, empty or malformed file gives a discarded value,
    // which the next check turns into a logged error and an early finish.
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (!in || saved.is_discarded()) {
        platform::logError("the demo farm " + farm_.string() + " cannot be read; no panel is shown");
        finish();
        return;
    }
    // The clock is set before addGrowingRecords(), which counts its start times back from the
    // current time.
    Ticker::setInitialTime(FARM_TIME);
    hud_ = std::make_shared<DemoGnbContainer>(juggler());
    mainLayer().addChild(hud_);
    // The saved game goes in first, then the extra records, and only then is the farm shown, so
    // that it is built with the construction site already among the player's records.
    signedIn().reset(saved);
    addGrowingRecords();
    showFarm(signedIn());
    if (const auto ginseng = std::dynamic_pointer_cast<GinsengFieldView>(viewOf(GINSENG_FIELD))) ginseng->tick();
    takeShot(0);
}

// A construction a third done and ginseng a quarter grown, so that their speed-ups can be shown.
void PanelsDemo::addGrowingRecords() {
    // With the clock at 100000, the construction starts at 99800 and has 400 of its 600 seconds
    // left; the ginseng starts at 99100 and has 2700 of 3600 left.
    const std::int64_t now = SuperManager::ticker().currentTime();
    signedIn().buildLogger().add(BuildLog::make(now - SITE_SECONDS / 3, SITE_SECONDS, SITE_BLOCK, SITE_X, SITE_Y, 50));
    signedIn().ginsengLogger().add(std::make_shared<GinsengLog>(GINSENG_FIELD, now - GINSENG_SECONDS / 4, GINSENG_SECONDS));
}

// An index past the end of the table ends the run. The next shot is started from the delayed call,
// not from inside this one, so the calls do not nest.
void PanelsDemo::takeShot(std::size_t index) {
    if (index >= shots().size()) {
        finish();
        return;
    }
    const Shot& shot = shots()[index];
    if (const auto view = shot.open(*this)) camera().moveToCenter(view->x(), view->y());
    juggler().delayCall(
        [this, index] {
            capture(shots()[index].name);
            // Without a screenshot base the first panel stays open and the chain stops here;
            // finish() is not called, so finished() stays false.
            if (options().screenshotBase.empty()) return;
            clearShot();
            takeShot(index + 1);
        },
        PANEL_SECONDS);
}

// Back to the bare farm: no panel, no detail bar, no move mode, no window.
void PanelsDemo::clearShot() {
    // Move mode is left through its panel's own stop button, before the panels are hidden.
    if (const auto panel = map().movingPanel()) panel->stopBuyBlockBtn()->dispatchEventWith(platform::Button::kTriggered);
    map().hidePanels();
    if (hud_) hud_->removeDetailPanel();
    WindowManager::current().removeAllWindows();
}

}  // namespace orvo
