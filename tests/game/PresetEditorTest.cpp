// The map-preset editor in a developer run of the whole game, against farm-server's gateway on a copy
// of the content: copies offered under the screen's centre and then just beyond the last one, each
// confirmed copy created on the server with its cell, facing and a scale of 1 and appended to the
// preset table, refusals and withdrawn copies taken off the map, the category buttons and the tile
// mode, and the player's own views given back when the editor closes.
#include <algorithm>
#include <cmath>

#include "GameSession.h"
#include "MapFinger.h"
#include "data/DataDef.h"
#include "data/block/Deco.h"
#include "data/block/House.h"
#include "data/block/Tile.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/object/MapLog.h"
#include "map/BlockViewContainerStack.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "tests/support/ContentCopy.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/MovingPanel.h"
#include "ui/symbol/BlockSymbol.h"
#include "ui/window/PresetWindow.h"

namespace orvo::test {
namespace {

constexpr const char* kCredential = "credential-of-the-editor-tests";

// The content copy stands before the server that serves and changes it.
struct EditedContent {
    ContentCopy content;
};

FarmServerOptions gatewayOn(const ContentCopy& content) {
    FarmServerOptions options;
    options.contentDir = content.folder().string();
    options.extraArgs = {"--developer-credential", kCredential};
    return options;
}

class PresetEditorTest : private EditedContent, public GameServerTest {
protected:
    PresetEditorTest() : GameServerTest(gatewayOn(content)) {}

    // A developer run in free play that knows the gateway's credential (or another one).
    GameSession& startEditorRun(const std::string& credential = kCredential) {
        GameSession::Options options;
        options.developer = true;
        options.developerCredential = credential;
        return startInFreePlay("game/free-play-farm.json", options);
    }

    PresetWindow& openEditor(GameSession& game, const std::string& mode = PresetWindow::PRESET_MODE) {
        EXPECT_TRUE(SuperManager::windowManager().openPresetWindow(mode));
        EXPECT_TRUE(game.runUntil([&] { return game.isStarted<PresetWindow>(); }, 5));
        return *game.top<PresetWindow>();
    }

    MapView& map() { return *session->game().mapView(); }
    MovingPanel& panel() { return *map().movingPanel(); }

    // Takes whatever stands on the cells off the map, so that copies may be put down there.
    void clearCells(int gridX, int gridY, int w, int h) {
        for (int y = gridY; y < gridY + h; ++y) {
            for (int x = gridX; x < gridX + w; ++x) {
                if (const auto occupant = map().mapGrid().getOccupant(x, y)) map().removeBlockView(occupant);
            }
        }
    }

    // A finger drags the offered copy to the cell, where it must be allowed down.
    void dragOfferedTo(PresetWindow& editor, int gridX, int gridY) {
        const auto copy = editor.offeredView();
        ASSERT_TRUE(copy);
        MapFinger(*session).dragMovedViewTo(*copy, {gridX, gridY});
        ASSERT_EQ(std::make_pair(copy->gridX(), copy->gridY()), std::make_pair(gridX, gridY)) << "the copy follows the finger";
        ASSERT_TRUE(panel().okBtn()->enabled()) << "cell " << gridX << ", " << gridY << " is not buildable";
    }

    // The rows of the preset table as the server serves it now.
    nlohmann::json servedPresets() {
        const TestHttpResponse answer = testHttp("GET", server.baseUrl() + "/0.1/json/mapPresets.json");
        return nlohmann::json::parse(answer.body, nullptr, false);
    }
    // The served row at the cell that the server numbered after firstNewId - 1.
    static nlohmann::json newRowAt(const nlohmann::json& rows, int firstNewId, int gridX, int gridY) {
        for (const auto& row : rows) {
            if (std::stoi(row.value("id", "0")) >= firstNewId && row.value("gridX", "") == std::to_string(gridX) &&
                row.value("gridY", "") == std::to_string(gridY))
                return row;
        }
        return nullptr;
    }
    int nextFreeId() {
        int highest = 0;
        for (const auto& row : servedPresets()) highest = std::max(highest, std::stoi(row.value("id", "0")));
        return highest + 1;
    }
    static std::size_t presetCount() { return DataManager::current().getAllDataAs<MapPreset>().size(); }

    // The views of the player's own map records.
    std::vector<std::shared_ptr<BlockView>> ownViews() {
        std::vector<std::shared_ptr<BlockView>> views;
        map().viewStack().forEachView([&](BlockView& view) {
            if (std::dynamic_pointer_cast<MapLog>(view.hasBlock()))
                views.push_back(std::static_pointer_cast<BlockView>(view.shared_from_this()));
        });
        return views;
    }

    static std::vector<std::string> cellNames(const PresetWindow& editor) {
        std::vector<std::string> names;
        for (const auto& symbol : editor.grid()->symbols()) {
            if (const auto* cell = dynamic_cast<const BlockSymbol*>(symbol.get())) names.push_back(cell->block()->key());
        }
        return names;
    }
    static std::vector<std::string> shownButtons(const PresetWindow& editor, const std::vector<std::string>& labels) {
        std::vector<std::string> shown;
        for (const auto& label : labels) {
            if (const platform::Button* button = editor.button(label); button && button->visible()) shown.push_back(label);
        }
        return shown;
    }
};

TEST_F(PresetEditorTest, CopiesFollowOneAnotherAndEachConfirmedCopyBecomesAServedRow) {
    GameSession& game = startEditorRun();
    // Room for three factories, one below the other.
    clearCells(10, 20, 3, 9);
    PresetWindow& editor = openEditor(game);
    game.runFor(0.2);
    game.screenshot("preset-editor");
    const std::size_t presetsBefore = presetCount();
    const int firstNewId = nextFreeId();

    // The strip starts with the factories; the first one is 3 cells high.
    ASSERT_FALSE(editor.grid()->symbols().empty());
    const auto& firstCell = *editor.grid()->symbols()[0];
    const std::string factoryKey = dynamic_cast<const BlockSymbol&>(firstCell).block()->key();
    game.tap(firstCell);
    game.screenshot("preset-editor-placing");
    auto first = editor.offeredView();
    ASSERT_TRUE(first);
    EXPECT_FALSE(editor.visible());
    EXPECT_FALSE(editor.black()->visible());
    ASSERT_EQ(first->h(), 3);

    // Offered on the cell under the middle of the screen: the copy's anchor stands within a cell
    // of the stage's centre.
    const platform::Point anchor = first->localToGlobal({0, 0});
    const platform::Point cellTop = map().localToGlobal(map().mapData().toViewPoint(0, 0));
    const platform::Point nextTop = map().localToGlobal(map().mapData().toViewPoint(1, 0));
    const double cellWidth = 2 * std::hypot(nextTop.x - cellTop.x, nextTop.y - cellTop.y);
    EXPECT_LT(std::hypot(anchor.x - 640, anchor.y - 360), cellWidth) << anchor.x << ", " << anchor.y;

    dragOfferedTo(editor, 10, 20);
    game.tap(*panel().okBtn());
    auto second = editor.offeredView();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gridX(), 10);
    EXPECT_EQ(second->gridY(), 23);
    EXPECT_EQ(map().mapGrid().getOccupant(10, 20), first) << "the confirmed copy occupies its cells";

    // The second copy turned before it is confirmed.
    game.tap(*panel().flipBtn());
    ASSERT_TRUE(panel().okBtn()->enabled());
    game.tap(*panel().okBtn());
    ASSERT_TRUE(game.runUntil([&] { return presetCount() == presetsBefore + 2; }, 5));

    const nlohmann::json rows = servedPresets();
    const nlohmann::json straight = newRowAt(rows, firstNewId, 10, 20);
    const nlohmann::json turned = newRowAt(rows, firstNewId, 10, 23);
    ASSERT_TRUE(straight.is_object());
    ASSERT_TRUE(turned.is_object());
    EXPECT_EQ(straight["blockKey"], factoryKey);
    EXPECT_EQ(straight["dirX"], "1");
    EXPECT_EQ(turned["dirX"], "-1");
    for (const auto& row : {straight, turned}) {
        EXPECT_EQ(row["scaleX"], "1");
        EXPECT_EQ(row["lv"], "0");
        EXPECT_EQ(row["ava"], "1");
    }
    // The table holds both under the server's ids, found by their keys.
    for (const auto& row : {straight, turned}) {
        const std::string key = "16_" + row["id"].get<std::string>();
        const auto preset = DataManager::current().getDataByKeyAs<MapPreset>(key);
        ASSERT_TRUE(preset) << key;
        EXPECT_EQ(preset->scaleX(), 1);
    }
    EXPECT_EQ(DataManager::current().getDataByKeyAs<MapPreset>("16_" + turned["id"].get<std::string>())->dirX(), -1);

    // A block picked later also starts beyond the last confirmed copy; cancel takes it off.
    auto third = editor.offeredView();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->gridY(), 26);
    game.tap(*panel().stopBuyBlockBtn());
    EXPECT_EQ(third->parent(), nullptr) << "the cancelled copy left the map";
    EXPECT_TRUE(editor.visible());
    EXPECT_TRUE(editor.black()->visible());
    game.tap(*editor.grid()->symbols()[1]);
    ASSERT_TRUE(editor.offeredView());
    EXPECT_EQ(editor.offeredView()->gridX(), 10);
    EXPECT_EQ(editor.offeredView()->gridY(), 26);
    EXPECT_EQ(presetCount(), presetsBefore + 2);
}

TEST_F(PresetEditorTest, ARefusedCreateTakesTheCopyOffTheMapWithAnAlert) {
    GameSession& game = startEditorRun("not-the-gateways-credential");
    clearCells(10, 20, 3, 3);
    PresetWindow& editor = openEditor(game);
    const std::size_t presetsBefore = presetCount();
    const int firstNewId = nextFreeId();
    game.tap(*editor.grid()->symbols()[0]);
    const std::weak_ptr<BlockView> refused = editor.offeredView();
    dragOfferedTo(editor, 10, 20);
    game.tap(*panel().okBtn());

    ASSERT_TRUE(game.runUntil([&] { return game.top<AlertWindow>() != nullptr; }, 5));
    EXPECT_TRUE(refused.expired() || refused.lock()->parent() == nullptr);
    EXPECT_EQ(map().mapGrid().getOccupant(10, 20), nullptr);
    EXPECT_EQ(presetCount(), presetsBefore);
    EXPECT_TRUE(newRowAt(servedPresets(), firstNewId, 10, 20).is_null());
}

TEST_F(PresetEditorTest, DeleteWhilePlacingAndClosingLeaveTheMapAsItWas) {
    GameSession& game = startEditorRun();
    PresetWindow& editor = openEditor(game);
    const auto own = ownViews();
    ASSERT_FALSE(own.empty());
    EXPECT_DOUBLE_EQ(own.front()->alpha(), 0.5) << "the player's own views are dimmed while the editor is up";
    EXPECT_FALSE(own.front()->touchable());

    game.tap(*editor.grid()->symbols()[0]);
    const std::weak_ptr<BlockView> deleted = editor.offeredView();
    ASSERT_TRUE(panel().removeBtn()->visible());
    game.tap(*panel().removeBtn());
    EXPECT_TRUE(deleted.expired() || deleted.lock()->parent() == nullptr);
    EXPECT_TRUE(editor.visible());

    // Closing while a copy is on offer takes it off too, and the views come back.
    const std::size_t presetsBefore = presetCount();
    game.tap(*editor.grid()->symbols()[0]);
    const std::weak_ptr<BlockView> offered = editor.offeredView();
    SuperManager::windowManager().closeAll();
    ASSERT_TRUE(game.runUntil([&] { return game.top<PresetWindow>() == nullptr; }, 5));
    EXPECT_TRUE(offered.expired() || offered.lock()->parent() == nullptr);
    EXPECT_EQ(map().movingPanel(), nullptr);
    for (const auto& view : ownViews()) {
        EXPECT_DOUBLE_EQ(view->alpha(), 1) << view->hasBlockKey();
        EXPECT_TRUE(view->touchable()) << view->hasBlockKey();
    }
    EXPECT_EQ(presetCount(), presetsBefore);
}

TEST_F(PresetEditorTest, CategoryButtonsFillTheStripAndTheTileModePlacesNothing) {
    GameSession& game = startEditorRun();
    PresetWindow& editor = openEditor(game);
    const auto tableKeys = [](const DataList& records) {
        std::vector<std::string> keys;
        for (const auto& record : records) keys.push_back(record->key());
        return keys;
    };
    const auto decos = tableKeys(DataManager::current().getAllData<Deco>());
    ASSERT_FALSE(decos.empty());

    struct Press {
        const char* label;
        std::vector<std::string> shows;
    };
    const std::vector<Press> presses = {
        {"데코", decos},
        {"데코", decos},  // pressed again: the same cells
        {"바이어", decos},  // no table of its own: the current one again
        {"방해물", decos},
        {"프리셋타일", decos},
        {"프리셋블록", decos},
        {"집", tableKeys(DataManager::current().getAllData<House>())},
    };
    for (const Press& press : presses) {
        game.tap(*editor.button(press.label));
        EXPECT_EQ(cellNames(editor), press.shows) << press.label;
    }
    SuperManager::windowManager().closeAll();
    ASSERT_TRUE(game.runUntil([&] { return game.top<PresetWindow>() == nullptr; }, 5));

    PresetWindow& tiles = openEditor(game, PresetWindow::TILE_MODE);
    const std::vector<std::string> labels = {"동물", "데코", "팩토리", "타일", "펫", "프리셋블록", "닫기"};
    EXPECT_EQ(shownButtons(tiles, labels), (std::vector<std::string>{"타일", "닫기"}));
    EXPECT_EQ(cellNames(tiles), tableKeys(DataManager::current().getAllData<Tile>()));
    ASSERT_FALSE(tiles.grid()->symbols().empty());
    game.tap(*tiles.grid()->symbols()[0]);
    EXPECT_EQ(tiles.offeredView(), nullptr);
    EXPECT_EQ(map().movingPanel(), nullptr);
    EXPECT_TRUE(tiles.visible());

    game.tap(*tiles.button(PresetWindow::CLOSE));
    EXPECT_TRUE(game.runUntil([&] { return game.top<PresetWindow>() == nullptr; }, 5));
}

// The editor lies over the HUD; its buttons and its strip of cells keep clear of the HUD's gauges
// (coin, diamonds, silo, experience) and its settings button, which show under the dimmed backdrop.
TEST_F(PresetEditorTest, TheEditorsControlsKeepClearOfTheHudsGauges) {
    GameSession& game = startEditorRun();
    PresetWindow& editor = openEditor(game);
    GNBContainer& hud = *game.game().gnbContainer();
    const std::vector<std::pair<const char*, const platform::DisplayObject*>> gauges = {
        {"coin", &hud.coinGageBody()},    {"diamonds", &hud.diaGageBody()}, {"silo", &hud.invenGageBody()},
        {"experience", &hud.xpGage()}, {"settings", hud.settingBtn().get()}};
    std::vector<std::pair<std::string, const platform::DisplayObject*>> controls;
    for (const char* label : {"동물", "바이어", "협력건물", "데코", "팩토리", "펜스", "밭", "과실수", "집", "타일", "나무",
                              "작동기구", "열차역", "방해물", "펫", "차고", "프리셋타일", "프리셋블록", PresetWindow::CLOSE})
        controls.emplace_back(label, editor.button(label));
    ASSERT_FALSE(editor.grid()->symbols().empty());
    for (const auto& cell : editor.grid()->symbols()) {
        if (cell->getBounds(nullptr).x < 1280) controls.emplace_back("strip cell", cell.get());
    }
    for (const auto& [label, control] : controls) {
        ASSERT_NE(control, nullptr) << label;
        const platform::Rectangle area = control->getBounds(nullptr);
        for (const auto& [gauge, body] : gauges) {
            const platform::Rectangle covered = body->getBounds(nullptr);
            EXPECT_TRUE(area.intersection(covered).isEmpty()) << label << " lies over the HUD's " << gauge;
        }
    }
}

// Move mode in a developer run with the administrator switch on: a preset moved there is written back
// to its row, one thrown away loses its row, and a refusal is said on screen.
class PresetMoveTest : public PresetEditorTest {
protected:
    // A preset's view standing on the farm, its row served.
    std::shared_ptr<BlockView> presetView() {
        std::shared_ptr<BlockView> found;
        const nlohmann::json rows = servedPresets();
        map().viewStack().forEachView([&](BlockView& view) {
            const auto preset = std::dynamic_pointer_cast<MapPreset>(view.hasBlock());
            if (found || !preset || view.w() != 1 || view.h() != 1) return;
            for (const auto& row : rows) {
                if (row.value("id", "") == std::to_string(preset->id()))
                    found = std::static_pointer_cast<BlockView>(view.shared_from_this());
            }
        });
        return found;
    }
    // A long press lifts the view and the finger drags it to the nearest cell where it may be put
    // down.
    GridPoint liftToFreeCell(const std::shared_ptr<BlockView>& view) {
        MapFinger finger(*session);
        finger.liftByLongPress(*view);
        return finger.dragMovedViewToAFreeCell(*view);
    }
    nlohmann::json servedRow(int id) {
        for (const auto& row : servedPresets()) {
            if (row.value("id", "") == std::to_string(id)) return row;
        }
        return nullptr;
    }
};

TEST_F(PresetMoveTest, AMovedPresetIsWrittenBackAndARemovedOneLosesItsRow) {
    GameSession& game = startEditorRun();
    game.game().localPlayer().setIsAdmin(true);
    const auto view = presetView();
    ASSERT_TRUE(view);
    const int id = view->hasBlock() ? std::dynamic_pointer_cast<MapPreset>(view->hasBlock())->id() : 0;

    const GridPoint moved = liftToFreeCell(view);
    game.tap(*panel().okBtn());
    game.step();
    EXPECT_EQ(servedRow(id)["gridX"], std::to_string(moved.x));
    EXPECT_EQ(servedRow(id)["gridY"], std::to_string(moved.y));

    MapFinger finger(game);
    finger.liftByLongPress(*view);
    finger.lift();
    game.tap(*panel().removeBtn());
    game.step();
    EXPECT_TRUE(servedRow(id).is_null());
    EXPECT_EQ(game.top<AlertWindow>(), nullptr);
}

TEST_F(PresetMoveTest, ARefusedChangeIsSaidOnScreenAndTheRowStays) {
    GameSession& game = startEditorRun("not-the-gateways-credential");
    game.game().localPlayer().setIsAdmin(true);
    const auto view = presetView();
    ASSERT_TRUE(view);
    const int id = std::dynamic_pointer_cast<MapPreset>(view->hasBlock())->id();
    const nlohmann::json before = servedRow(id);

    liftToFreeCell(view);
    game.tap(*panel().okBtn());
    ASSERT_TRUE(game.runUntil([&] { return game.top<AlertWindow>() != nullptr; }, 5));
    EXPECT_EQ(servedRow(id), before);
}

}  // namespace
}  // namespace orvo::test
