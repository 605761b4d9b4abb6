/*
 * Walks a running game through a chain of trading screens, tapping each one open from what the
 * step before left on display, and checks every result. The caller sends the market with
 * storeMarket before the tour; screens then pairs the names of screenNames with taps by position.
 * checkScreen judges a step by its name alone, first its content through shows, then its layout
 * through checkWindowWhole. The order matters because steps build on one another: the listing
 * posted in one is counted in the check, and the collected one is subtracted again in the next. A
 * tap that finds no target does nothing, and the check of that screen then fails.
 */
#include "demo/TradeDemo.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "data/block/House.h"
#include "demo/ShopScreens.h"
#include "log/DataLog.h"
#include "manager/WindowManager.h"
#include "map/IMapViewHelper.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "net/DatabaseKey.h"
#include "net/NetManager.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/ContainerHelper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/adver/AdverLogSymbol.h"
#include "ui/adver/AdverLogWindow.h"
#include "ui/adver/AdverWindow.h"
#include "ui/adver/CreateAdverWindow.h"
#include "ui/adver/GoodsLine.h"
#include "ui/adver/MyAdverPanel.h"
#include "ui/dialog/CostWindow.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/gage/TopGageBody.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/itemSale/ItemSaleWindow.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/selling/MySellingLogSymbol.h"
#include "ui/selling/MySellingWindow.h"
#include "ui/selling/SellingLogSymbol.h"
#include "ui/shop/ShopWindow.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/window/InvenWindow.h"

namespace orvo {
namespace {

// The goods the player lists from the silo: eggs, which the level-30 farm holds.
constexpr const char* LISTED_GOODS = "19_7";
// The stall and the purchase wait for the database as well as for the show.
constexpr double TRADE_SETTLE_SECONDS = 2.5;

GameManager& game() { return SuperManager::gameManager(); }

// Looks the window up by its class, not by its depth, among the window container's children.
// Callers test the result for null, which is how a window that did not open is noticed.
template <typename W>
W* topWindow() {
    return ContainerHelper(game().juggler()).getChildByClass<W>(game().windowContainer());
}

// "/sellingLogs/<id>" as the database's path, each key checked; empty when one is refused.
std::string checkedPath(const std::string& path) {
    std::string checked;
    std::istringstream parts(path);
    for (std::string key; std::getline(parts, key, '/');) {
        // Leading, doubled and trailing slashes give empty pieces, which are dropped: "/a//b/"
        // comes out as "/a/b.json".
        if (key.empty()) continue;
        // One refused key rejects the whole path, since a shortened path would write the value to
        // a different node.
        if (!DatabaseKey::isValid(key)) return "";
        checked.append("/").append(DatabaseKey::encode(key));
    }
    // A path with no keys at all, such as "/", also comes out empty instead of as a bare ".json",
    // so the caller skips it and the root of the database is never overwritten.
    return checked.empty() ? "" : checked + ".json";
}

// Every shown text of the object inside its box; the first that is not, named.
std::string textOutsideItsBox(platform::DisplayObject& object) {
    // A hidden object is passed over with everything under it.
    if (!object.visible()) return "";
    if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
        const platform::Rectangle text = field->textBounds();
        // Half a unit of slack on each side absorbs rounding: in a box 100 wide, text ending at
        // 100.4 passes and text ending at 101 is reported.
        const bool inside = text.x >= -0.5 && text.y >= -0.5 && text.right() <= field->boxWidth() + 0.5 &&
                            text.bottom() <= field->boxHeight() + 0.5;
        return inside ? "" : field->text();
    }
    // Descends depth first and stops at the first offender, so one call names one text even when
    // several run over.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children())
            if (std::string outside = textOutsideItsBox(*child); !outside.empty()) return outside;
    }
    return "";
}

// Allows one unit over each edge: on a game 800 wide a right edge at 801 still counts as on
// screen, one at 802 does not.
bool liesOnScreen(const platform::DisplayObject& object) {
    const platform::Rectangle bounds = object.getBounds(nullptr);
    return bounds.x >= -1 && bounds.y >= -1 && bounds.right() <= game().gameWidth() + 1 &&
           bounds.bottom() <= game().gameHeight() + 1;
}

// Symbols of another class are left out, so the result can be shorter than the grid's own list. A
// null grid gives an empty list, which lets callers pass the grid of a window that is not open.
// The pointers stay owned by the grid and are meant for use at once, not for keeping.
template <typename Cell>
std::vector<Cell*> cellsOf(const GridContainer* grid) {
    std::vector<Cell*> cells;
    if (!grid) return cells;
    for (const auto& symbol : grid->symbols())
        if (auto* cell = dynamic_cast<Cell*>(symbol.get())) cells.push_back(cell);
    return cells;
}

}  // namespace

TradeDemo::TradeDemo(platform::DisplayWindow& display, ScreenPictures& pictures, platform::MainLoop& loop,
                     Options options, std::filesystem::path market)
    : GameTour(display, pictures, loop, std::move(options), "trade demo", false), market_(std::move(market)) {}

// The position of a name here selects its tap in screens, and its spelling selects the checks in
// shows and checkWindowWhole. Renaming, adding or moving one means changing all of them together.
std::vector<std::string> TradeDemo::screenNames() {
    return {"guest",        "shop",        "item-shop",        "friends",     "stall",
            "stall-selector", "stall-goods", "stall-listed",   "stall-collected", "billboard",
            "advert-form",  "billboard-posted", "other-stall", "cost",        "bought"};
}

// Each node goes whole to its path, so the demo starts from the same market at every run.
bool TradeDemo::storeMarket() {
    std::ifstream in(market_);
    // With exceptions turned off, malformed text gives a discarded value. A missing file ends the
    // same way, so the one test for an object below covers both.
    const nlohmann::json nodes = nlohmann::json::parse(in, nullptr, false);
    if (!nodes.is_object()) {
        platform::logError("trade demo: the market " + market_.filename().string() + " cannot be read");
        return false;
    }
    FirebaseManager& database = NetManager::current().client();
    for (const auto& [path, value] : nodes.items()) {
        const std::string checked = checkedPath(path);
        // A refused node is not counted in storing_, so it causes its own warning but not the one
        // about an incomplete market.
        if (checked.empty()) {
            logWarning("the market's path " + path + " is no database path; left out");
            continue;
        }
        // Counted before the request goes out, so stored_ cannot run ahead even if the answer
        // comes at once.
        ++storing_;
        // Only a success raises stored_; a failed node leaves the two counts apart for good. The
        // path is copied into the error callback because the loop's binding is gone by the time an
        // answer arrives. Both callbacks hold this, so the demo has to outlive its pending
        // requests.
        database.callREST([this](const nlohmann::json&) { ++stored_; },
                          [this, path = path](const nlohmann::json& error) {
                              logWarning("the market's " + path + " was not stored: " +
                                         FirebaseManager::errorText(error));
                          },
                          checked, "PUT", value);
    }
    // True means the requests were sent, not that they were answered; screens compares the counts
    // later.
    return true;
}

std::vector<TradeDemo::Screen> TradeDemo::screens() {
    const auto after = [](std::function<void()> tap, double seconds = TRADE_SETTLE_SECONDS) {
        return std::make_pair(std::move(tap), seconds);
    };
    // One entry per name in screenNames, in the same order. Taps on the map or the HUD start from
    // a cleared screen, while taps inside a window rely on the window the previous step left open.
    const std::vector<std::pair<std::function<void()>, double>> taps = {
        after([this] {
            if (!ShopScreens::openFirstGuestBar()) logWarning("no shop guest waits in the line");
        }),
        after([this] {
            // The shop is tapped on the map, so whatever the guest step opened is cleared first;
            // tapHudButton and tapHouse do the same for their steps.
            SuperManager::windowManager().removeAllWindows();
            if (!ShopScreens::openShopWindow()) logWarning("the demo farm has no shop");
        }),
        after([this] { tapHudButton([](GNBContainer& hud) { return hud.coinGageBody().plusBtn().get(); }); }),
        after([this] { tapHudButton([](GNBContainer& hud) { return hud.friendBtn().get(); }); }),
        after([this] { tapHouse(House::POST_BOX); }),
        after([this] {
            // No warning here when the stall is missing: the check of "stall-selector" finds no
            // selector panel and reports it.
            if (auto* stall = topWindow<MySellingWindow>(); stall && stall->okBtn()) tapCentreOf(*stall->okBtn());
        }),
        after([this] { tapGoodsInSelector(); }, SETTLE_SECONDS),
        after([this] {
            if (auto* inven = topWindow<InvenWindow>(); inven && inven->invenSelectPanel())
                tapCentreOf(*inven->invenSelectPanel()->okBtn());
        }),
        after([this] { tapSoldListing(); }),
        after([this] { tapHouse(House::MARKET); }),
        after([this] {
            if (auto* board = topWindow<AdverWindow>(); board && board->myAdverPanel())
                tapCentreOf(*board->myAdverPanel()->postBtn());
        }),
        after([this] {
            if (auto* form = topWindow<CreateAdverWindow>(); form && form->okBtn()) tapCentreOf(*form->okBtn());
        }),
        after([this] { tapNeighbourCard(); }),
        after([this] { tapListingOnSale(); }, SETTLE_SECONDS),
        after([this] { payInCostWindow(); }),
    };
    std::vector<Screen> list;
    const std::vector<std::string> names = screenNames();
    // Stops at the shorter of the two lists, so a name without a tap is silently left out of the
    // tour.
    for (std::size_t i = 0; i < names.size() && i < taps.size(); ++i)
        list.push_back({names[i], taps[i].first, taps[i].second});
    // Looks at the counts at the moment the list is built. Requests still under way count as not
    // stored, and the tour goes ahead regardless.
    if (stored_ < storing_) logWarning("the market was not all stored before the tour");
    return list;
}

// The callback runs only when the HUD exists, and may return null for a button that is absent. The
// pointer it returns is borrowed for the one tap.
void TradeDemo::tapHudButton(const std::function<platform::DisplayObject*(GNBContainer&)>& button) {
    SuperManager::windowManager().removeAllWindows();
    GNBContainer* hud = game().gnbContainer();
    platform::DisplayObject* target = hud ? button(*hud) : nullptr;
    if (!target) return logWarning("the HUD lacks the button to tap");
    tapCentreOf(*target);
}

void TradeDemo::tapHouse(const char* houseKey) {
    SuperManager::windowManager().removeAllWindows();
    MapView* map = game().mapView();
    // A missing map also leaves view null, so the single test below covers both cases before map
    // is used again.
    const auto view = map ? map->finder().getChildByBlockKey(houseKey) : nullptr;
    if (!view) return logWarning(std::string("the demo farm has no house ") + houseKey);
    map->mapViewHelper().selectView(view);
}

void TradeDemo::tapGoodsInSelector() {
    auto* inven = topWindow<InvenWindow>();
    if (!inven || !inven->grid()) return logWarning("the silo's selector did not open");
    for (const auto& symbol : inven->grid()->symbols()) {
        // A symbol that refers to something other than a DataLog yields null here and is skipped.
        const auto record = SymbolHelper::refererAs<DataLog>(*symbol);
        if (record && record->key() == LISTED_GOODS) return tapCentreOf(*symbol);
    }
    logWarning(std::string("the selector offers no ") + LISTED_GOODS);
}

void TradeDemo::tapSoldListing() {
    auto* stall = topWindow<MySellingWindow>();
    // Takes the first sold listing only. Collecting it is what brings the stall from the three
    // cells of "stall-listed" back to the two that "stall-collected" expects.
    for (auto* cell : cellsOf<MySellingLogSymbol>(stall ? stall->gridContainer().get() : nullptr))
        if (cell->sellingLog()->isSold()) return tapCentreOf(*cell);
    logWarning("the stall shows no sold listing to collect");
}

void TradeDemo::tapNeighbourCard() {
    auto* board = topWindow<AdverWindow>();
    AdverLogSymbol* card = board ? board->cardOf(NEIGHBOUR_ID) : nullptr;
    if (!card) return logWarning("the billboard shows no card of the neighbour");
    tapCentreOf(*card);
}

void TradeDemo::tapListingOnSale() {
    auto* stall = topWindow<AdverLogWindow>();
    // Buying the first unsold listing must leave exactly two of the three cells sold, which is
    // what the check of "bought" counts.
    for (auto* cell : cellsOf<SellingLogSymbol>(stall ? stall->gridContainer().get() : nullptr))
        if (!cell->sellingLog()->isSold()) return tapCentreOf(*cell);
    logWarning("the neighbour's stall shows nothing on sale");
}

void TradeDemo::payInCostWindow() {
    auto* cost = topWindow<CostWindow>();
    if (!cost) return logWarning("the cost window did not open");
    // When the apply button is hidden, the window is paid through its other button instead, so the
    // purchase goes on either way.
    tapCentreOf(cost->applyBtn()->visible() ? *cost->applyBtn() : *cost->diaBtn());
}

bool TradeDemo::checkScreen(const std::string& name) {
    // Content comes first: with the wrong window up, or none, measuring its layout would say
    // nothing about this step.
    if (!shows(name)) {
        logWarning("the picture " + name + " does not show what it is about");
        return false;
    }
    return checkWindowWhole(name);
}

// The trade window of the step: on the stage, its texts inside their boxes.
bool TradeDemo::checkWindowWhole(const std::string& name) const {
    // Stays null for "guest", "shop", "item-shop", "friends" and "cost", which pass without a
    // layout check, and also when the expected window is not open; shows has already ruled on
    // that.
    platform::DisplayObject* window = nullptr;
    // These two names also begin with "stall", so they must be matched before the general "stall"
    // branch below, or the stall would be measured instead of the selector panel. A find at
    // position 0 is a prefix test.
    if (name.rfind("stall-selector", 0) == 0 || name == "stall-goods") {
        auto* inven = topWindow<InvenWindow>();
        window = inven ? inven->invenSelectPanel().get() : nullptr;
    } else if (name == "advert-form") {
        window = topWindow<CreateAdverWindow>();
    } else if (name == "other-stall" || name == "bought") {
        window = topWindow<AdverLogWindow>();
    } else if (name.rfind("billboard", 0) == 0) {
        window = topWindow<AdverWindow>();
    } else if (name.rfind("stall", 0) == 0) {
        window = topWindow<MySellingWindow>();
    }
    if (!window) return true;
    if (const std::string outside = textOutsideItsBox(*window); !outside.empty()) {
        logWarning("on " + name + " the text \"" + outside + "\" runs out of its box");
        return false;
    }
    // The billboard's back reaches beyond the screen on purpose; what lies on it must not.
    bool onScreen = true;
    if (auto* board = dynamic_cast<AdverWindow*>(window)) {
        // Child 0 is the back and is skipped; every later child must lie on screen by itself.
        for (int i = 1; i < board->numChildren(); ++i) onScreen = onScreen && liesOnScreen(*board->getChildAt(i));
    } else {
        onScreen = liesOnScreen(*window);
    }
    if (!onScreen) logWarning("on " + name + " the window runs off the screen");
    return onScreen;
}

// Gathers the windows first, each of which may be null, then applies the one rule that belongs to
// the name.
bool TradeDemo::shows(const std::string& name) const {
    auto* stall = topWindow<MySellingWindow>();
    const std::size_t stallCells = stall && stall->gridContainer() ? stall->gridContainer()->symbols().size() : 0;
    auto* inven = topWindow<InvenWindow>();
    const auto* panel = inven ? inven->invenSelectPanel().get() : nullptr;
    auto* board = topWindow<AdverWindow>();
    const MyAdverPanel* myAdvert = board ? board->myAdverPanel().get() : nullptr;
    auto* other = topWindow<AdverLogWindow>();
    const auto otherCells = cellsOf<SellingLogSymbol>(other ? other->gridContainer().get() : nullptr);

    if (name == "guest") return game().gnbContainer() && game().gnbContainer()->detailPanel() != nullptr;
    if (name == "shop") return topWindow<ShopWindow>() != nullptr;
    if (name == "item-shop") return topWindow<ItemSaleWindow>() != nullptr;
    if (name == "friends") return topWindow<FriendListWindow>() != nullptr;
    // The cell counts follow the fixture through the steps: two at first, three once the goods are
    // listed, two again after the sold one is collected. Changing the market file's stall means
    // changing these numbers.
    if (name == "stall") return stall && stall->isRead() && stallCells == 2;
    // The selector and goods steps show the same panel; what tells them apart is the OK button,
    // disabled until goods are picked.
    if (name == "stall-selector") return panel && !panel->okBtn()->enabled();
    if (name == "stall-goods") return panel && panel->okBtn()->enabled();
    if (name == "stall-listed") return stall && !stall->invenWindow() && stallCells == 3;
    if (name == "stall-collected") return stall && stallCells == 2;
    if (name == "billboard") return board && board->cardOf(NEIGHBOUR_ID) && myAdvert && myAdvert->postBtn()->visible();
    if (name == "advert-form") {
        auto* form = topWindow<CreateAdverWindow>();
        return form && form->goodsLine() && !form->goodsLine()->cells().empty();
    }
    // Posting has worked when the form is gone and the panel shows its video button, where
    // "billboard" required the post button.
    if (name == "billboard-posted") return !topWindow<CreateAdverWindow>() && myAdvert && myAdvert->videoBtn()->visible();
    if (name == "other-stall") return otherCells.size() == 3;
    if (name == "cost") return topWindow<CostWindow>() != nullptr;
    if (name == "bought") {
        int sold = 0;
        for (const auto* cell : otherCells) sold += cell->sellingLog()->isSold() ? 1 : 0;
        return !topWindow<CostWindow>() && sold == 2;
    }
    // Reached only by a name without a rule above, which passes unchecked.
    return true;
}

}  // namespace orvo
