/*
 * Sorts the flat table of BlockSale entries into what the shop's tabs need. The tab list is built
 * once and kept, while the entry lists are gathered from the whole table at each call, so callers
 * should hold on to a result they use repeatedly.
 */
#include "ui/blockSale/BlockSaleCatalog.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"

namespace orvo {

namespace {

// A type missing from BlockSale::types() gets an empty name, and its tab would then ask for
// "shop_menu__icon.png".
std::string typeName(int type) {
    for (const auto& kind : BlockSale::types())
        if (kind.value == type) return kind.name;
    return {};
}

BlockSaleTab tab(int type, std::string caption) { return {type, typeName(type), std::move(caption)}; }

}  // namespace

const std::vector<BlockSaleTab>& BlockSaleCatalog::tabs() {
    // The order here is the index that tabIndexOf() returns: FIELD is 0, FACTORY 1, CAGE 8.
    static const std::vector<BlockSaleTab> kTabs{
        tab(BlockSale::FIELD, "밭/과수"), tab(BlockSale::FACTORY, "생산기계"), tab(BlockSale::ANIMAL, "가축"),
        tab(BlockSale::TILE, "바닥장식"), tab(BlockSale::FENCE, "울타리"),    tab(BlockSale::FLOWER, "화초"),
        tab(BlockSale::TREE, "나무"),     tab(BlockSale::FURNI, "가구"),       tab(BlockSale::CAGE, "펫집"),
    };
    return kTabs;
}

std::size_t BlockSaleCatalog::tabIndexOf(int type) {
    const auto& all = tabs();
    const auto at = std::find_if(all.begin(), all.end(), [type](const auto& tab) { return tab.type == type; });
    // A result of 0 can mean FIELD or a type without a tab; the caller cannot tell them apart.
    return at == all.end() ? 0 : std::size_t(at - all.begin());
}

// An entry without a tier could neither be priced nor checked against a prerequisite, so it is left
// out like an entry whose block does not exist.
std::vector<std::shared_ptr<BlockSale>> BlockSaleCatalog::salesOfType(int type) {
    std::vector<std::shared_ptr<BlockSale>> sales;
    for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>())
        if (sale->type() == type && sale->block() && !sale->options().empty()) sales.push_back(sale);
    // Level 3 with seq 9 comes before level 5 with seq 1; entries equal in both keep their table
    // order.
    std::stable_sort(sales.begin(), sales.end(), [](const auto& a, const auto& b) {
        return a->lv() != b->lv() ? a->lv() < b->lv() : a->seq() < b->seq();
    });
    return sales;
}

std::map<int, std::vector<std::shared_ptr<BlockSale>>> BlockSaleCatalog::newSalesByType(Me& me) {
    std::map<int, std::vector<std::shared_ptr<BlockSale>>> byType;
    if (!me.myInfo().isNewShop(me.lv())) return byType;
    // Only types with a new entry get a key, so a missing key means nothing new in that tab.
    for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>())
        if (isNewOpened(*sale, me)) byType[sale->type()].push_back(sale);
    return byType;
}

bool BlockSaleCatalog::isNewOpened(const BlockSale& blockSale, Me& me) {
    return blockSale.isNewOpenedAt(me.myInfo().shopLv(), me.lv());
}

}  // namespace orvo
