/*
 * Fills the part of a record that the block classes share, and writes it back as JSON. A class's
 * create calls one of the two row readers: the plain one takes the occupying value from the class,
 * the other takes it from the row's lv and also remembers that lv. Icon and text are kept as ids
 * and looked up on demand.
 */
#include "data/block/Block.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"

namespace orvo {

Block::Block(int id, std::optional<std::string> name, int ava, int stringID, int iconID, int w, int h,
             int helperType, int assetHelperKey, std::optional<std::string> assetName, int occupying)
    : Data(id, std::move(name), ava),
      stringID_(stringID),
      iconID_(iconID),
      w_(w),
      h_(h),
      helperType_(helperType),
      assetHelperKey_(assetHelperKey),
      assetName_(assetNameOrDefault(assetName)),
      occupying_(occupying) {}

std::shared_ptr<Block> Block::makeConstructionSite() {
    return std::make_shared<Block>(0, std::string(), 1, 1, 0, 3, 3, ARMATURE, 6, std::string("br_3x3"), 1);
}

// Only a missing name is replaced; an empty text stays empty.
std::string Block::assetNameOrDefault(const std::optional<std::string>& assetName) {
    return assetName ? *assetName : std::string("a");
}

// Asks the current DataManager on every call, so the answer follows whichever tables are loaded
// then.
std::shared_ptr<Icon> Block::icon() const { return DataManager::current().getData<Icon>(iconID_); }

std::shared_ptr<ALocalString> Block::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

void Block::readBlockRow(const nlohmann::json& row, int occupying, bool readSize) {
    readBaseRow(row);
    stringID_ = RowValue::toInt(row, "stringID");
    iconID_ = RowValue::toInt(row, "iconID");
    // With readSize true a missing "w" gives 0, not 1.
    w_ = readSize ? RowValue::toInt(row, "w") : 1;
    h_ = readSize ? RowValue::toInt(row, "h") : 1;
    helperType_ = RowValue::toInt(row, "helperType");
    assetHelperKey_ = RowValue::toInt(row, "assetHelperKey");
    assetName_ = assetNameOrDefault(RowValue::toText(row, "assetName"));
    occupying_ = occupying;
}

// A row with lv 2 gives occupying 2, so isOccupying is false while carriedLv still returns 2. A
// later setOccupying leaves the carried lv as it was.
void Block::readBlockRowCarryingLv(const nlohmann::json& row, bool readSize) {
    const int lv = RowValue::toInt(row, "lv");
    readBlockRow(row, lv, readSize);
    carriedLv_ = lv;
}

nlohmann::json Block::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["stringID"] = stringID_;
    json["w"] = w_;
    json["h"] = h_;
    json["iconID"] = iconID_;
    json["helperType"] = helperType_;
    json["assetHelperKey"] = assetHelperKey_;
    json["occupying"] = occupying_;
    json["assetName"] = assetName_;
    // Written only after readBlockRowCarryingLv has run; other blocks get no "lv" key from here.
    if (carriedLv_) json["lv"] = *carriedLv_;
    return json;
}

}  // namespace orvo
