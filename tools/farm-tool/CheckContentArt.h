#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataClassRegistry.h"
#include "data/DataManager.h"

namespace orvo {
class Block;
}

namespace farmtool {

class CheckContentAssets;

// The art that the tables make the game ask for, looked up in an asset tree the way the game looks it
// up: the map views of blocks and their upgrades (by view kind, picture set and asset name), crop
// stages, icons, dialogue speakers in each pose a line names, villagers' faces and large figures,
// shop guests in each mood, trains, gacha machines, truck customers, and the game's sounds. Each
// missing name is one problem line naming the row, and so is each name whose picture is still a
// stand-in (the generator's list of shapes labelled with their names). Names in a set that belongs
// to a screen still to come, while the tree lacks that whole set, are kept apart as art not drawn yet.
class CheckContentArt {
public:
    // How a view draws: one picture of an atlas, a clip of frames sharing a name prefix, or an armature
    // of a skeletal set.
    enum class Body { Picture, Frames, Armature };

    CheckContentArt(orvo::DataManager& manager, const orvo::DataClassRegistry& registry,
                    const CheckContentAssets& assets);

    void check();
    const std::vector<std::string>& problems() const { return problems_; }
    // One line per set not drawn yet, naming the rows that wait for it.
    std::vector<std::string> undrawn() const;

private:
    struct BlockArt {
        Body body;
        std::vector<std::string> suffixes;
        std::string drawer;  // "helperType N" or "its view", for the findings
    };

    void checkBlocks();
    void checkUpgrades();
    void checkCrops();
    void checkIcons();
    void checkSpeakers();
    void checkVillagers();
    void checkShopGuests();
    void checkTrains();
    void checkGachaMachines();
    void checkTruckGuests();
    void checkSounds();

    // The art a block's view draws; none for a block that no view draws.
    std::optional<BlockArt> artOf(const orvo::Block& block) const;
    // Checks the names that a block's view draws with `assetName`, from the set its asset key names.
    void checkBlockArt(const std::string& where, const orvo::Block& block, const std::string& assetName);
    void need(const std::string& where, Body body, const std::string& set, const std::string& name);
    bool has(Body body, const std::string& set, const std::string& name) const;
    bool isStandIn(Body body, const std::string& set, const std::string& name) const;
    bool isUndrawnSet(const std::string& set) const;
    void report(std::string line) { problems_.push_back(std::move(line)); }

    orvo::DataManager& manager_;
    const orvo::DataClassRegistry& registry_;
    const CheckContentAssets& assets_;
    std::vector<std::string> problems_;
    std::map<std::string, std::vector<std::string>> undrawn_;  // set -> the rows waiting for it
};

}  // namespace farmtool
