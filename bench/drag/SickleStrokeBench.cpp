// One move of a sickle stroke over a farm of 120 ripe fields: the box tests against every field,
// the harvest of the field under the finger through the player's inventory, its journal writes
// into the local store's image, and its gains' pop-out icons started on the scene.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "ToolkitTestFrame.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "net/LocalStoreManager.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "tests/support/StoredTableFetcher.h"
#include "ui/panel/FieldGatherPanel.h"
#include "ui/symbol/NewDragSymbol.h"

namespace {

using namespace orvo;

constexpr int COLUMNS = 12;
constexpr int ROWS = 10;
constexpr std::int32_t GAME_TIME = 100000;
// The silo (25 places on this farm, filled by the crops and the lucky gains) is emptied, the fields made ripe again and the icons' flights
// run out every so many moves, outside the measurement.
constexpr int MOVES_PER_ROUND = 10;

void loadContent() {
    const std::string error = StoredTableFetcher::loadInto(DataManager::current(), FARM_SOURCE_DIR "/content/tables/");
    if (!error.empty()) throw std::runtime_error("content: " + error);
}

// A level-12 farm of ripe rice fields, two cells apart.
nlohmann::json ripeFarm() {
    nlohmann::json farm = {{"playerInfo", {{"lv", 12}, {"nick", ""}, {"intro", ""}, {"sellerID", ""}}},
                           {"itemLog", {{"18_1", 0}, {"18_2", 1000}}},
                           {"mapLog", nlohmann::json::object()},
                           {"fieldLog", nlohmann::json::object()}};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const std::string key = "m_" + std::to_string(row * COLUMNS + column + 1);
            farm["mapLog"][key] = {{"a", 1}, {"b", "11_1"}, {"d", 1}, {"x", 2 + 2 * column}, {"y", 16 + 2 * row}};
            farm["fieldLog"][key] = {{"d", 30}, {"f", "70_1"}, {"ff", "52_1"}, {"q", 2}, {"s", 1}, {"z", 0}};
        }
    }
    return farm;
}

class SickleStroke {
public:
    SickleStroke() {
        SuperManager::installGameFrame(&frame);
        loadContent();
        Ticker::setInitialTime(GAME_TIME);
        frame.player = &player;
        player.setLocalStore(&store);
        player.setSaveLocalStore(true);
        store.setMyID("p1");
        map = std::make_shared<MapView>(false);
        frame.root->addChildAt(map, 0);
        frame.map = map;
        map->start(MapData(100, 50, -10, -20, 48, 48));
        map->setPosition(640, -500);
        player.reset(ripeFarm());
        store.addAllLog(player.toJSON());
        map->show(&player);
        fields = map->finder().getChildrenByClass<FieldView>();
        if (fields.size() != std::size_t(COLUMNS * ROWS)) throw std::runtime_error("the farm lacks fields");
        for (const auto& field : fields) fingers.push_back(map->localToGlobal({field->x() + 20, field->y() + 60}));
        startStroke();
    }

    ~SickleStroke() {
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, platform::TouchPhase::Ended, fingers[0].x,
                                  fingers[0].y);
        player.setLocalStore(nullptr);
        SuperManager::installGameFrame(nullptr);
    }

    // The finger onto the next field, which is harvested.
    void move() {
        const platform::Point& at = fingers[next];
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, platform::TouchPhase::Moved, at.x, at.y);
        next = (next + 1) % fingers.size();
    }

    // The silo emptied, every field ripe again, the icons landed and gone.
    void newRound() {
        for (const auto& item : player.allItems()) {
            if (!Me::isParamKey(item->key())) player.costItem(item->key(), -item->qty(), false);
        }
        for (const auto& field : fields) {
            if (field->fieldLog()->hasSowed()) continue;
            field->fieldLog()->sow(1, 30, "52_1", "70_1", 2);
            field->tick();
        }
        frame.advance(5);
    }

    std::size_t harvestedFields() const { return std::size_t(player.gatherQty("70_1") / 2); }

private:
    // The sickle grabbed, dragged past the threshold and over the tapped field: the stroke is armed.
    void startStroke() {
        panel = std::make_shared<FieldGatherPanel>(10, 10, fields[0]);
        map->addPanel(panel);
        panel->setPosition(fields[0]->x(), fields[0]->y());
        const platform::Rectangle icon = panel->getSymbolByIdx(0)->icon()->getBounds(nullptr);
        const platform::Point grabbed{icon.x + icon.width / 2, icon.y + icon.height / 2};
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, platform::TouchPhase::Began, grabbed.x,
                                  grabbed.y);
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, platform::TouchPhase::Moved, grabbed.x + 30,
                                  grabbed.y);
        frame.touches.injectTouch(platform::TouchProcessor::kMouseId, platform::TouchPhase::Moved, fingers[0].x,
                                  fingers[0].y);
        if (!panel->hit()) throw std::runtime_error("the stroke did not arm");
    }

    test::ToolkitTestFrame frame;
    Me player{"p1"};
    LocalStoreManager store;
    std::shared_ptr<MapView> map;
    std::shared_ptr<FieldGatherPanel> panel;
    std::vector<std::shared_ptr<FieldView>> fields;
    std::vector<platform::Point> fingers;
    std::size_t next = 0;
};

void BM_SickleStrokeMove(benchmark::State& state) {
    SickleStroke stroke;
    int moves = 0;
    for (auto _ : state) {
        stroke.move();
        if (++moves % MOVES_PER_ROUND == 0) {
            state.PauseTiming();
            stroke.newRound();
            state.ResumeTiming();
        }
    }
    state.counters["harvests/move"] =
        benchmark::Counter(double(stroke.harvestedFields()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SickleStrokeMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
