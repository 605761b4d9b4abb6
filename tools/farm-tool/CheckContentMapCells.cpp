#include "CheckContentMapCells.h"

#include "RowName.h"
#include "data/LockedArea.h"
#include "data/block/Block.h"
#include "data/block/Npc.h"
#include "data/meta/MapPreset.h"
#include "log/Me.h"
#include "log/PlacementCheck.h"

namespace farmtool {

namespace {

constexpr int kLockedAreaSize = 8;

using CellRange = orvo::PlacementCheck::CellRange;

CellRange cellsOf(const orvo::MapPreset& preset, const orvo::Block& block) {
    return {preset.gridX(), preset.gridY(), preset.gridX() + block.w() - 1, preset.gridY() + block.h() - 1};
}

// The villagers the map stands in the row in front of the home: those without a building of their own.
int villagersInRow(orvo::DataManager& manager) {
    int villagers = 0;
    for (const auto& npc : manager.getAllDataAs<orvo::Npc>()) villagers += npc->stickBlockKey().empty();
    return villagers;
}

}  // namespace

std::vector<std::string> CheckContentMapCells::check() {
    problems_.clear();
    checkSharedCells();
    checkStartingFarm();
    checkLockedAreaSizes();
    return problems_;
}

void CheckContentMapCells::checkSharedCells() {
    auto def = manager_.getDataDefByClass<orvo::MapPreset>();
    if (!def) return;
    auto presets = manager_.getAllDataAs<orvo::MapPreset>();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        auto first = presets[i]->block();
        if (!first) continue;  // reported with the presets' blocks
        for (std::size_t j = i + 1; j < presets.size(); ++j) {
            auto second = presets[j]->block();
            if (!second) continue;
            CellRange shared = cellsOf(*presets[i], *first).overlap(cellsOf(*presets[j], *second));
            if (shared.empty()) continue;
            problems_.push_back(def->tableName() + " rows " + std::to_string(presets[i]->id()) + " and " +
                                std::to_string(presets[j]->id()) + " share the cells " + shared.text());
        }
    }
}

// What a new player's farm is made of stands on the cells of no preset, and the villagers who come
// later find their row free. A starting farm the tables cannot make is reported by the new-save tool.
void CheckContentMapCells::checkStartingFarm() {
    orvo::Me farm;
    if (!farm.initStartingValues().empty()) return;
    std::vector<orvo::PlacementCheck::Occupant> objects = orvo::PlacementCheck::placedOn(farm);
    for (auto& row : orvo::PlacementCheck::villagerRow(villagersInRow(manager_))) objects.push_back(std::move(row));
    for (auto& line : orvo::PlacementCheck::sharedCells(objects, orvo::PlacementCheck::presetsKept(farm)))
        problems_.push_back("the starting farm: " + line);
}

void CheckContentMapCells::checkLockedAreaSizes() {
    auto def = manager_.getDataDefByClass<orvo::LockedArea>();
    for (const auto& area : manager_.getAllDataAs<orvo::LockedArea>()) {
        if (area->w() == kLockedAreaSize && area->h() == kLockedAreaSize) continue;
        problems_.push_back(RowName::of(*def, *area) + ": a locked area must be " + std::to_string(kLockedAreaSize) +
                            " x " + std::to_string(kLockedAreaSize) + " cells, is " + std::to_string(area->w()) +
                            " x " + std::to_string(area->h()));
    }
}

}  // namespace farmtool
