#include "CheckContentMapCells.h"

#include <algorithm>
#include <sstream>

#include "RowName.h"
#include "data/LockedArea.h"
#include "data/block/Block.h"
#include "data/meta/MapPreset.h"

namespace farmtool {

namespace {

constexpr int kLockedAreaSize = 8;

// The cells from (x0, y0) to (x1, y1), both included.
struct CellRange {
    int x0, y0, x1, y1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    CellRange overlap(const CellRange& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    std::string text() const {
        std::ostringstream out;
        out << '(' << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ')';
        return out.str();
    }
};

CellRange cellsOf(const orvo::MapPreset& preset, const orvo::Block& block) {
    return {preset.gridX(), preset.gridY(), preset.gridX() + block.w() - 1, preset.gridY() + block.h() - 1};
}

}  // namespace

std::vector<std::string> CheckContentMapCells::check() {
    problems_.clear();
    checkSharedCells();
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
