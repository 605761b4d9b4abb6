#pragma once

#include "data/IHasBlock.h"
#include "data/IHasWords.h"
#include "data/block/Block.h"
#include "data/block/NewBlock.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class Coop;
class NpcLevel;

// A villager: family and neighbours who place orders, help in co-op buildings, speak in dialogues and
// offer a lucky wheel. Villagers walk, so they take no cell; the row has no footprint (1 by 1) and
// its lv is carried as the occupying value.
class Npc : public Block, public IHasWords, public IHasBlock, public std::enable_shared_from_this<Npc> {
public:
    static constexpr const char* ORVO_KEY = "8_1";
    static constexpr const char* MOTHER_KEY = "8_2";
    static constexpr const char* FATHER_KEY = "8_3";
    static constexpr const char* AGI_KEY = "8_4";
    static constexpr const char* DURE_KEY = "8_5";
    static constexpr const char* MAYOR_KEY = "8_6";
    static constexpr const char* MAC_KEY = "8_7";
    static constexpr const char* JEOMSOON_KEY = "8_8";
    static constexpr const char* MINJI_KEY = "8_10";
    static constexpr const char* YOONSEOK_KEY = "8_11";
    static constexpr const char* SEONGHOON_KEY = "8_12";
    static constexpr const char* EUNHEE_KEY = "8_14";
    static constexpr const char* DOLDOL_KEY = "8_15";
    static constexpr const char* DDALGI_KEY = "8_16";
    static constexpr const char* FATHER_GRANDMA_KEY = "8_17";
    static constexpr const char* TEACHER_KEY = "8_18";
    static constexpr const char* MOTHER_GRANMA_KEY = "8_19";
    static constexpr const char* WOOMAN_KEY = "8_20";
    // The villager that walks over a bought locked area to clean it.
    static constexpr int CLEANER_ID = 19;
    // Only villagers of this age or younger can help in co-op buildings.
    static constexpr int MAX_COOP_HELPER_AGE = 15;

    static std::shared_ptr<Npc> create(const nlohmann::json& row);

    // The friendship level of a favour value: the first level whose threshold is above it, else the
    // last level; nullptr when no level is defined.
    static const NpcLevel* findLv(int favor);

    int lv() const { return carriedLv(); }
    int seq() const { return seq_; }
    int age() const { return age_; }
    int tall() const { return tall_; }
    const std::string& mapPresetKey() const { return mapPresetKey_; }
    const std::string& nick() const { return nick_; }
    const std::string& hobby() const { return hobby_; }
    // The nickname's and hobby's texts in the string tables of every language (0: none), beside the
    // row's own Korean texts that the villager list shows.
    int nickStringID() const { return nickStringID_; }
    int hobbyStringID() const { return hobbyStringID_; }
    int luckyDelay() const { return luckyDelay_; }
    const std::string& coopKeys_1() const { return coopKeys_1_; }
    const std::string& coopKeys_2() const { return coopKeys_2_; }
    const std::string& playerID() const { return playerID_; }
    const std::string& stickBlockKey() const { return stickBlockKey_; }

    // Villagers all walk at the same pace, whatever their row says.
    double speed() const { return 0.5; }
    bool occupyNode() const override { return false; }
    std::string defaultMovementID() const override { return "4"; }
    NewBlock newBlock() const { return NewBlock(assetName(), 0); }

    // A villager places itself: it is its own block, keyed by its record key.
    std::shared_ptr<Block> block() const override;
    const std::string& key() const override { return Data::key(); }
    const std::string& blockKey() const { return Data::key(); }
    void setBlockKey(std::string blockKey) { setKey(std::move(blockKey)); }
    // A villager has no cell of its own; writes are ignored.
    int gridX() const { return 0; }
    int gridY() const { return 0; }
    void setGridX(int) {}
    void setGridY(int) {}

    WordList& words() override { return words_; }
    std::vector<DataPtr>& actions() { return actions_; }

    // The co-op buildings the villager is good at (coopKeys_1) and best at (coopKeys_2), built anew
    // at each reading; keys that name no co-op building are skipped.
    std::vector<std::shared_ptr<Coop>> coops_1() const { return coopsOf(coopKeys_1_); }
    std::vector<std::shared_ptr<Coop>> coops_2() const { return coopsOf(coopKeys_2_); }
    std::string coopNames_1() const { return coopNamesOf(coopKeys_1_); }
    std::string coopNames_2() const { return coopNamesOf(coopKeys_2_); }

    std::string fileName() const { return assetFolder() + "/texture.png"; }
    std::string skeletonName() const { return assetFolder() + "/skeleton.xml"; }
    std::string textureName() const { return assetFolder() + "/texture.xml"; }

    nlohmann::json toJSON() const override;

private:
    static std::vector<std::shared_ptr<Coop>> coopsOf(const std::string& keys);
    static std::string coopNamesOf(const std::string& keys);
    std::string assetFolder() const { return "png/s_npc_" + std::to_string(id()); }

    int seq_ = 0;
    int age_ = 0;
    int tall_ = 0;
    std::string mapPresetKey_;
    std::string nick_;
    std::string hobby_;
    int nickStringID_ = 0;
    int hobbyStringID_ = 0;
    int luckyDelay_ = 0;
    std::string coopKeys_1_;
    std::string coopKeys_2_;
    std::string playerID_;
    std::string stickBlockKey_;
    WordList words_;
    std::vector<DataPtr> actions_;
};

using NpcPtr = std::shared_ptr<Npc>;

}  // namespace orvo
