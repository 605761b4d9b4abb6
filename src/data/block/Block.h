#pragma once

#include "data/Data.h"
#include "data/IHasIcon.h"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ALocalString;

// Base of everything that stands on the farm map: its footprint, how the map draws it (view kind,
// picture set, picture name), its icon and text, and whether it takes its cells as their occupant.
class Block : public Data, public IHasIcon {
public:
    // View kinds of `helperType` for classes without a view of their own.
    static constexpr int IMAGE = 1;
    static constexpr int FRAME_CLIP = 2;
    static constexpr int ARMATURE = 3;
    static constexpr int ANIMATABLE_ARMATURE = 4;
    static constexpr int MAP_TILE = 5;

    Block() = default;
    // A none asset name becomes "a"; these defaults matter only for blocks made in code.
    Block(int id, std::optional<std::string> name, int ava, int stringID, int iconID, int w = 0, int h = 0,
          int helperType = 0, int assetHelperKey = 0, std::optional<std::string> assetName = std::string(),
          int occupying = 1);

    // The building under construction that the map shows in place of a block being built.
    static std::shared_ptr<Block> makeConstructionSite();

    virtual bool occupyNode() const { return true; }

    int iconID() const { return iconID_; }
    void setIconID(int iconID) { iconID_ = iconID; }
    std::shared_ptr<Icon> icon() const override;
    const std::string& assetName() const { return assetName_; }
    void setAssetName(std::string assetName) { assetName_ = std::move(assetName); }
    int occupying() const { return occupying_; }
    void setOccupying(int occupying) { occupying_ = occupying; }
    int helperType() const { return helperType_; }
    void setHelperType(int helperType) { helperType_ = helperType; }
    int assetHelperKey() const { return assetHelperKey_; }
    void setAssetHelperKey(int assetHelperKey) { assetHelperKey_ = assetHelperKey; }
    int w() const { return w_; }
    void setW(int w) { w_ = w; }
    int h() const { return h_; }
    void setH(int h) { h_ = h; }
    int stringID() const { return stringID_; }
    void setStringID(int stringID) { stringID_ = stringID; }

    // The string-table record of stringID; nullptr when there is none.
    std::shared_ptr<ALocalString> localString() const;
    // Only exactly 1 occupies: some classes carry their row's lv here, and a lv of 2 does not.
    bool isOccupying() const { return occupying_ == 1; }
    // The movement code a view of this kind starts with ("" for kinds that do not move).
    virtual std::string defaultMovementID() const { return ""; }

    nlohmann::json toJSON() const override;

protected:
    // Reads the base row keys; `occupying` comes from the class. Walkers have no footprint in their
    // rows and stay 1 by 1 (readSize false).
    void readBlockRow(const nlohmann::json& row, int occupying, bool readSize = true);
    // For the classes whose row's lv doubles as the occupying value. The lv is also kept, and written
    // back under its own name, so that a row sent back to the server does not lose it.
    void readBlockRowCarryingLv(const nlohmann::json& row, bool readSize = true);
    int carriedLv() const { return carriedLv_.value_or(0); }
    static std::string assetNameOrDefault(const std::optional<std::string>& assetName);

private:
    int stringID_ = 0;
    int iconID_ = 0;
    int w_ = 0;
    int h_ = 0;
    int helperType_ = 0;
    int assetHelperKey_ = 0;
    std::string assetName_;
    int occupying_ = 1;
    std::optional<int> carriedLv_;
};

using BlockPtr = std::shared_ptr<Block>;

}  // namespace orvo
