#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TradeScreenTest.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "log/DataLog.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "toolkit/widget/VerticalPriceTag.h"
#include "ui/adver/AdverLogSymbol.h"
#include "ui/adver/AdverLogWindow.h"
#include "ui/adver/AdverWindow.h"
#include "ui/adver/CreateAdverWindow.h"
#include "ui/adver/MyAdverPanel.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/selling/InvenSelectPanel.h"
#include "ui/selling/MySellingLogSymbol.h"
#include "ui/selling/MySellingWindow.h"
#include "ui/selling/SellingLogSymbol.h"
#include "ui/selling/TradeNotice.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/window/InvenWindow.h"

namespace orvo::test {

// The trade screens as a player reaches them: the stall, the silo's selector, the billboard, the
// advert form and another player's stall, each opened by its opener or by the control the player
// taps, and left to read and show.
class StallScreenTest : public TradeScreenTest {
protected:
    // A push key of the stored fixtures' kind, the index in its last digits.
    static std::string listingKey(std::size_t index) {
        std::string digits = std::to_string(index);
        return "-Nlisting" + std::string(11 - std::min<std::size_t>(11, digits.size()), '0') + digits;
    }
    // The keys of the goods a stall can sell, products first, then fruit and coupons, in table order:
    // as many as asked for (or all there are).
    static std::vector<std::string> tradeGoods(std::size_t count) {
        std::vector<std::string> keys;
        const DataManager& data = DataManager::current();
        for (const auto& product : data.getAllDataAs<Product>()) keys.push_back(product->key());
        for (const auto& fruit : data.getAllDataAs<Fruit>()) keys.push_back(fruit->key());
        for (const auto& coupon : data.getAllDataAs<Coupon>()) keys.push_back(coupon->key());
        if (keys.size() > count) keys.resize(count);
        return keys;
    }

    std::shared_ptr<MySellingWindow> openStall() {
        windows().openSellingWindow();
        settle();
        return topWindowOf<MySellingWindow>();
    }
    std::shared_ptr<InvenWindow> openSelector(MySellingWindow& stall) {
        tapOn(*stall.okBtn());
        settle();
        return stall.invenWindow();
    }
    // The selector's goods cell of that key, or null.
    static IconTextSymbol* goodsCell(InvenWindow& inven, const std::string& key) {
        for (const auto& symbol : inven.grid()->symbols()) {
            const auto record = SymbolHelper::refererAs<DataLog>(*symbol);
            if (record && record->key() == key) return dynamic_cast<IconTextSymbol*>(symbol.get());
        }
        return nullptr;
    }
    // Taps the selector's "-" or "+" until it reads qty.
    void setSelector(MinMaxQtySelector& selector, int qty) {
        for (int guard = 0; guard < 100 && selector.qty() != qty; ++guard)
            tapOn(selector.qty() > qty ? *selector.minusBtn() : *selector.plusBtn());
    }
    // Lists goods through the stall's selector as a player does; the listing posted, or null.
    SellingLogPtr listGoods(MySellingWindow& stall, const std::string& key, int qty, int unitPrice) {
        const auto inven = openSelector(stall);
        if (!inven) return nullptr;
        IconTextSymbol* cell = goodsCell(*inven, key);
        if (!cell) return nullptr;
        tapOn(*cell);
        const auto& panel = inven->invenSelectPanel();
        setSelector(*panel->qtySelector(), qty);
        setSelector(*panel->priceSelector(), unitPrice);
        const std::size_t before = stall.gridContainer()->symbols().size();
        tapOn(*panel->okBtn());
        settle();
        const auto& cells = stall.gridContainer()->symbols();
        if (cells.size() != before + 1) return nullptr;
        return dynamic_cast<SellingLogSymbol&>(*cells.back()).sellingLog();
    }

    template <class Cell>
    static std::vector<Cell*> cellsOf(const GridContainer& grid) {
        std::vector<Cell*> cells;
        for (const auto& symbol : grid.symbols())
            if (auto* cell = dynamic_cast<Cell*>(symbol.get())) cells.push_back(cell);
        return cells;
    }

    std::shared_ptr<AdverWindow> openBillboard() {
        windows().openAdverWindow();
        settle();
        return topWindowOf<AdverWindow>();
    }
    std::shared_ptr<AdverLogWindow> openStallOf(AdverWindow& board, const std::string& sellerId) {
        AdverLogSymbol* card = board.cardOf(sellerId);
        if (!card) return nullptr;
        bringIntoView(*board.scroller(), *card);
        tapOn(*card);
        settle();
        return topWindowOf<AdverLogWindow>();
    }
    // Buys the cell's listing as a player does: a tap on it, then the cost window's way to pay.
    void buyCell(SellingLogSymbol& cell) {
        tapOn(cell);
        settle();
        const auto cost = topWindowOf<CostWindow>();
        ASSERT_NE(cost, nullptr) << "the cost window opens";
        tapOn(cost->applyBtn()->visible() ? *cost->applyBtn() : *cost->diaBtn());
        settle();
    }
    // Closes the top alert as the player does, with a tap anywhere; its text.
    std::string dismissAlert() {
        const auto alert = topWindowOf<AlertWindow>();
        if (!alert) return "";
        const std::string text = alert->text();
        tap({640, 360});
        settle();
        return text;
    }

    // The view's rectangle on the stage.
    platform::Rectangle viewOf(const GridScroller& scroller) const {
        const platform::Point origin = scroller.localToGlobal({0, 0});
        return {origin.x, origin.y, double(scroller.pw()), double(scroller.ph())};
    }
    // Whether the cell's design box (what the grid lays out) lies inside the view.
    bool liesInView(const GridScroller& scroller, const GridSymbol& cell) const {
        const platform::Rectangle view = viewOf(scroller);
        const platform::Point origin = cell.localToGlobal({0, 0});
        return origin.x >= view.x - 1 && origin.x + cell.pw() <= view.right() + 1 && origin.y >= view.y - 1 &&
               origin.y + cell.ph() <= view.bottom() + 1;
    }
    // Swipes the strip with a finger until the cell lies in its view (or no swipe moves it on).
    void bringIntoView(GridScroller& scroller, const GridSymbol& cell) {
        const platform::Rectangle view = viewOf(scroller);
        for (int swipe = 0; swipe < 20 && !liesInView(scroller, cell); ++swipe) {
            const platform::Point origin = cell.localToGlobal({0, 0});
            const bool horizontal = scroller.direction() == "horizontal";
            const double ahead = horizontal ? origin.x - view.x : origin.y - view.y;
            const double step = ahead > 0 ? -300 : 300;
            const platform::Point from{view.x + view.width / 2, view.y + view.height / 2};
            drag(from, horizontal ? step : 0, horizontal ? 0 : step);
        }
    }
};

}  // namespace orvo::test
