#pragma once

#include <string>

#include "AssetCatalog.h"
#include "TableRow.h"

namespace orvo::assets {

// The farm map's standing art, collected from the content tables into the start-up atlases: block
// pictures by each row's asset name ("image_1"), with crop stages, tree states and upgrades; the ground
// ("mapTile_3"); and the armatures of the producing buildings, and the construction site
// ("armature_0"); the sparkle "effect_1" is drawn with the pointer art. The walkers are WalkerArtCatalog's.
class MapArtCatalog {
public:
    static void collect(AssetCatalog& catalog, const TableRow::Tables& tables);

private:
    MapArtCatalog(AssetCatalog& catalog, const TableRow::Tables& tables) : catalog_(catalog), tables_(tables) {}

    void collectBlockImages();
    void collectUpgrades();
    void collectGround();
    void collectFactories(const std::string& assetName, int upgrade);
    void collectGinsengFields();
    void collectCoop(const std::string& assetName, int w, int h, int workers, int upgrade);
    void collectSite();

    void addBlockImage(const std::string& table, const std::string& name, const std::string& kind, int w, int h,
                       int upgrade);
    const TableRow::Table& rows(const std::string& table) const { return TableRow::rowsOf(tables_, table); }

    AssetCatalog& catalog_;
    const TableRow::Tables& tables_;
};

}  // namespace orvo::assets
