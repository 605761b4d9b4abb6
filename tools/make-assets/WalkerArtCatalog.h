#pragma once

#include <string>
#include <vector>

#include "AssetCatalog.h"
#include "CreaturePainter.h"
#include "FigurePainter.h"
#include "TableRow.h"

namespace orvo::assets {

// The farm map's walkers: the animals, pets, trucks, the train and the salesman ("armature_0"), the
// shop guests ("shop_guest"), the villagers' frame clips with their request bubble ("npc_ani_1",
// "npc_ani_2") and the co-op workers who wear the villagers' faces. Every walker stands with its feet on
// its armature's origin, or its clip's pivot.
class WalkerArtCatalog {
public:
    static void collect(AssetCatalog& catalog, const TableRow::Tables& tables);

private:
    // A movement: the armature name's suffix, how it moves, and whether it walks away from the viewer.
    struct Movement {
        std::string suffix;
        Motion motion;
        bool away = false;
    };

    WalkerArtCatalog(AssetCatalog& catalog, const TableRow::Tables& tables) : catalog_(catalog), tables_(tables) {}

    void collectCreatures(const std::string& table, const std::vector<Movement>& movements);
    void collectTrucks();
    void collectTrain();
    void collectShopGuests();
    void collectVillagers();
    void collectCoopWorker(const std::vector<std::pair<std::string, FigurePainter::Look>>& villagers);

    void addCreature(const std::string& assetName, const std::vector<Movement>& movements);
    // The pictures of a figure's parts and its armatures, one per movement.
    void addFigure(const std::string& set, const std::string& assetName, const FigurePainter::Look& look,
                   const std::vector<Movement>& movements);
    // Front-facing armatures whose faces show a mood: "_1" pleased, "_2" plain, "_3" angry.
    void addMoodFigure(const std::string& set, const std::string& assetName, const FigurePainter::Look& look);
    void addVillagerClips(const std::string& set, const std::string& assetName, const FigurePainter::Look& look);
    ArmatureDraft figureArmature(const std::string& name, const std::string& assetName, const FigurePainter::Look& look,
                                 const std::string& head, const Movement& movement) const;
    const TableRow::Table& rows(const std::string& table) const { return TableRow::rowsOf(tables_, table); }

    AssetCatalog& catalog_;
    const TableRow::Tables& tables_;
};

}  // namespace orvo::assets
