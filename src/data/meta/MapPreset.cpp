/*
 * Builds map presets from table rows or from values given in code, and resolves their block and
 * text through the DataManager. Only the block key and string id are stored, so each lookup
 * follows the current values, even after setBlockKey or setStringID. The opening costs are not
 * filled or written here.
 */
#include "data/meta/MapPreset.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Block.h"
#include "data/meta/ALocalString.h"

namespace orvo {

namespace {

// A missing text and an empty one are treated alike: both give the fallback.
std::string textOr(const std::optional<std::string>& text, const char* fallback) {
    return text && !text->empty() ? *text : std::string(fallback);
}

}  // namespace

std::shared_ptr<MapPreset> MapPreset::create(const nlohmann::json& row) {
    auto record = std::make_shared<MapPreset>();
    record->readBaseRow(row);
    // Set after readBaseRow so that this name stands whatever the base row stored.
    record->setName(textOr(RowValue::toText(row, "name"), "no name"));
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->blockKey_ = textOr(RowValue::toText(row, "blockKey"), "");
    record->gridX_ = RowValue::toInt(row, "gridX");
    record->gridY_ = RowValue::toInt(row, "gridY");
    // Assigned even when the column is absent, so the member default of 1 does not survive a row
    // without it; the same goes for dirX.
    record->scaleX_ = RowValue::toReal(row, "scaleX");
    record->dirX_ = RowValue::toInt(row, "dirX");
    record->lv_ = RowValue::toInt(row, "lv");
    return record;
}

std::shared_ptr<MapPreset> MapPreset::make(int id, std::string name, int ava, int stringID, std::string blockKey,
                                           int gridX, int gridY, int scaleX, int dirX, int lv) {
    auto record = std::make_shared<MapPreset>();
    record->setId(id);
    record->setName(std::move(name));
    record->setAva(ava);
    record->stringID_ = stringID;
    record->blockKey_ = std::move(blockKey);
    record->gridX_ = gridX;
    record->gridY_ = gridY;
    // The int widens to the double member; a scale such as 1.5 has to be set afterwards with
    // setScaleX.
    record->scaleX_ = scaleX;
    record->dirX_ = dirX;
    record->lv_ = lv;
    return record;
}

std::shared_ptr<Block> MapPreset::block() const { return DataManager::current().getDataByKeyAs<Block>(blockKey_); }

std::string MapPreset::blockName() const {
    auto placed = block();
    return placed ? placed->name() : "NONE";
}

// A preset named Home on a block named Barn shows as 'Home' (Barn), and as 'Home' (NONE) when the
// block is not found.
std::string MapPreset::showingName() const { return "'" + name() + "' (" + blockName() + ")"; }

std::shared_ptr<ALocalString> MapPreset::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

nlohmann::json MapPreset::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["stringID"] = stringID_;
    json["blockKey"] = blockKey_;
    json["gridX"] = gridX_;
    json["gridY"] = gridY_;
    json["scaleX"] = scaleX_;
    json["dirX"] = dirX_;
    json["lv"] = lv_;
    return json;
}

}  // namespace orvo
