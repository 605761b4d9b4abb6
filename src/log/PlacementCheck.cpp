/*
 * Turns placed records, construction sites, remaining map presets and the villagers' row into
 * named cell ranges, then compares them two by two and returns a line of text for each overlap.
 * The collecting methods feed sharedCells, which takes either a player or ready lists, so objects
 * that belong to no player can be compared too. An object whose block has no definition drops out
 * while collecting and can cause no overlap.
 */
#include "log/PlacementCheck.h"

#include <algorithm>
#include <sstream>

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "data/block/House.h"
#include "data/block/Npc.h"
#include "data/meta/MapPreset.h"
#include "log/Player.h"
#include "log/object/BuildLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PresetLog.h"

namespace orvo {
namespace {

using CellRange = PlacementCheck::CellRange;
using Occupant = PlacementCheck::Occupant;

// A block of no definition takes no cells that anyone could name; the restore reports it apart.
bool addOccupant(std::vector<Occupant>& occupants, const std::string& name, const std::string& blockKey, int gridX,
                 int gridY) {
    const auto block = DataManager::current().getDataByKeyAs<Block>(blockKey);
    if (!block) return false;
    // A size below 1 counts as 1, so an object covers at least its own cell. Both ends of a range
    // are included, hence the minus one: a block 2 wide and 3 high at (5, 4) covers (5, 4) to (6,
    // 6).
    const int w = std::max(block->w(), 1);
    const int h = std::max(block->h(), 1);
    occupants.push_back({name + " (" + blockKey + ")", {gridX, gridY, gridX + w - 1, gridY + h - 1}});
    return true;
}

// Takes the first preset whose block is the home; villagerRow turns the null for none into an
// empty list.
std::shared_ptr<MapPreset> homePreset() {
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        if (preset->blockKey() == House::HOME) return preset;
    }
    return nullptr;
}

}  // namespace

// Takes the larger start and the smaller end on each axis: (0, 0) to (3, 3) with (2, 1) to (5, 2)
// gives (2, 1) to (3, 2). Ranges that do not meet come out with an end before the start, which is
// what empty() tests.
CellRange CellRange::overlap(const CellRange& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

std::string CellRange::text() const {
    std::ostringstream out;
    out << '(' << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ')';
    return out.str();
}

std::vector<Occupant> PlacementCheck::placedOn(Player& player) {
    std::vector<Occupant> occupants;
    for (const auto& record : player.mapLogger().allAs<MapLog>())
        addOccupant(occupants, "placed " + record->key(), record->blockKey(), record->gridX(), record->gridY());
    for (const auto& site : player.buildLogger().allAs<BuildLog>())
        addOccupant(occupants, "construction site " + site->key(), site->blockKey(), site->gridX(), site->gridY());
    // The loggers hold no order: the report names the objects in one.
    std::sort(occupants.begin(), occupants.end(), [](const Occupant& a, const Occupant& b) { return a.name < b.name; });
    return occupants;
}

std::vector<Occupant> PlacementCheck::presetsKept(Player& player) {
    std::vector<Occupant> occupants;
    for (const auto& preset : DataManager::current().getAllDataAs<MapPreset>()) {
        // A preset without a record still stands; only a record whose ava is 0 takes it away.
        const auto record = player.presetLogger().findAs<PresetLog>(preset->key());
        if (record && record->ava() == 0) continue;
        addOccupant(occupants, "preset " + preset->key(), preset->blockKey(), preset->gridX(), preset->gridY());
    }
    return occupants;
}

std::vector<Occupant> PlacementCheck::villagerRow(int villagers) {
    const auto home = villagers > 0 ? homePreset() : nullptr;
    const auto block = home ? home->block() : nullptr;
    if (!block) return {};
    // The row leaves one free line of cells after the home: a home at (10, 10) that is 4 high ends
    // at y 13, so three villagers stand at (12, 15) to (14, 15).
    const int x = home->gridX() + 2;
    const int y = home->gridY() + block->h() + 1;
    return {{"the villagers' row", {x, y, x + villagers - 1, y}}};
}

int PlacementCheck::villagersInRow(Player& player) {
    int villagers = 0;
    for (const auto& record : player.npcLogger().allAs<NpcLog>()) {
        const auto npc = record->npc();
        // A record counts only when its definition is found and names no stick block.
        if (npc && npc->stickBlockKey().empty()) ++villagers;
    }
    return villagers;
}

std::vector<std::string> PlacementCheck::sharedCells(Player& player) {
    std::vector<Occupant> objects = placedOn(player);
    for (auto& row : villagerRow(villagersInRow(player))) objects.push_back(std::move(row));
    return sharedCells(objects, presetsKept(player));
}

std::vector<std::string> PlacementCheck::sharedCells(const std::vector<Occupant>& objects,
                                                     const std::vector<Occupant>& presets) {
    std::vector<std::string> lines;
    const auto report = [&lines](const Occupant& first, const Occupant& second) {
        const CellRange shared = first.cells.overlap(second.cells);
        if (!shared.empty()) lines.push_back(first.name + " and " + second.name + " share the cells " + shared.text());
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Starting after i compares each pair once and no object with itself.
        for (std::size_t j = i + 1; j < objects.size(); ++j) report(objects[i], objects[j]);
        for (const Occupant& preset : presets) report(objects[i], preset);
    }
    return lines;
}

}  // namespace orvo
