/*
 * Keeps a line of dialogue as ids and resolves owner, speaker and text through the current data
 * manager at each call, so a line can be created before the records it names. icon goes through
 * npc and content through localString, each turning a missing record into an empty result. The
 * short name for display is cut by characters, not bytes.
 */
#include "data/meta/Word.h"

#include "data/DataManager.h"
#include "data/RowValue.h"
#include "data/block/Npc.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Icon.h"

namespace orvo {

namespace {

constexpr std::size_t kShownCharacters = 12;

// The byte length of the first `count` characters of a UTF-8 text, so that Korean names are cut
// between characters, not inside one.
std::size_t prefixBytes(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    std::size_t characters = 0;
    while (bytes < text.size() && characters < count) {
        // Takes the first byte of a character; the inner loop then adds its continuation bytes,
        // those of the form 10xxxxxx. A Hangul syllable has three bytes, so twelve of them give
        // 36, while twelve ASCII letters give 12.
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
        ++characters;
    }
    return bytes;
}

}  // namespace

std::shared_ptr<Word> Word::create(const nlohmann::json& row) {
    auto record = std::make_shared<Word>();
    record->readBaseRow(row);
    record->stringID_ = RowValue::toInt(row, "stringID");
    record->ocID_ = RowValue::toInt(row, "ocID");
    record->omID_ = RowValue::toInt(row, "omID");
    record->npcID_ = RowValue::toInt(row, "npcID");
    record->assetID_ = RowValue::toInt(row, "assetID");
    record->seq_ = RowValue::toInt(row, "seq");
    return record;
}

DataPtr Word::belongTo() const { return DataManager::current().getDataByKey(belongToKey()); }

std::shared_ptr<Npc> Word::npc() const { return DataManager::current().getData<Npc>(npcID_); }

std::shared_ptr<Icon> Word::icon() const {
    auto speaker = npc();
    return speaker ? speaker->icon() : nullptr;
}

std::shared_ptr<ALocalString> Word::localString() const {
    return DataManager::current().getData<ALocalString>(stringID_);
}

std::string Word::content() const {
    auto text = localString();
    return text ? text->getRealName() : "";
}

// A name of twelve characters or fewer comes back whole, because prefixBytes stops at the end of
// the text.
std::string Word::showingName() const { return name().substr(0, prefixBytes(name(), kShownCharacters)); }

nlohmann::json Word::toJSON() const {
    nlohmann::json json = Data::toJSON();
    json["ocID"] = ocID_;
    json["omID"] = omID_;
    json["npcID"] = npcID_;
    json["assetID"] = assetID_;
    json["seq"] = seq_;
    json["stringID"] = stringID_;
    return json;
}

}  // namespace orvo
