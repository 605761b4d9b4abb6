#include "CheckContentArt.h"

#include <filesystem>
#include <set>
#include <typeindex>

#include "CheckContentAssets.h"
#include "RowName.h"
#include "data/block/Block.h"
#include "data/block/FruitField.h"
#include "data/block/Npc.h"
#include "data/block/ShopGuest.h"
#include "data/block/Station.h"
#include "data/block/Train.h"
#include "data/meta/GachaMachine.h"
#include "data/meta/Icon.h"
#include "data/meta/TruckGuest.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"
#include "manager/AssetHelperKey.h"
#include "toolkit/sound/SoundObject.h"
#include "ui/npc/NpcWindow.h"

namespace farmtool {

namespace {

using orvo::AssetHelperKey;

// Ties an asset key from a block row to the name under which the set is indexed in the asset tree.
struct PictureSet {
    int assetHelperKey;
    const char* name;
    // True for a set of armatures, false for an atlas. Picture and Frames views both need false
    // here; checkBlockArt() compares this with the view's body before it looks up names.
    bool skeletal;
};

// The shared loaders the game starts with, by the asset key a block names them with.
const PictureSet kPictureSets[] = {
    {AssetHelperKey::IMAGE, "image_1", false},        {AssetHelperKey::ARMATURE_1, "armature_0", true},
    {AssetHelperKey::NPC_1, "npc_ani_1", false},      {AssetHelperKey::MAIN, "main", false},
    {AssetHelperKey::MAP, "mapTile_3", false},        {AssetHelperKey::ARMATURE_2, "armature_0", true},
    {AssetHelperKey::SHOP_GUEST, "shop_guest", true}, {AssetHelperKey::NPC_2, "npc_ani_2", false},
};

// Returns null for a key without an entry, which checkBlockArt() reports as a problem. Two keys
// may lead to one set, as ARMATURE_1 and ARMATURE_2 both lead to armature_0, so a set's name does
// not tell which key was used.
const PictureSet* pictureSetOf(int assetHelperKey) {
    for (const auto& set : kPictureSets) {
        if (set.assetHelperKey == assetHelperKey) return &set;
    }
    return nullptr;
}

constexpr const char* kIconAtlas = "icon";
// Crop stages are drawn by the field, which takes them from the image set.
constexpr const char* kCropAtlas = "image_1";
constexpr const char* kGachaSet = "armature_3";
constexpr const char* kTruckGuestAtlas = "truck_guest";
// Appended to a line's asset name to form its speaker set, so "anna" gives "anna_word".
constexpr const char* kSpeakerSetSuffix = "_word";
constexpr const char* kHudFolder = "gnb";
constexpr const char* kFaceSuffix = "_face";
constexpr const char* kShopGuestSet = "shop_guest";
constexpr const char* kTrainSet = "armature_0";
constexpr const char* kSoundFolder = "sound";

// Sets of screens still to come, which make-assets does not draw yet. While the tree lacks such a set,
// the names in it are art not drawn yet rather than problems; once drawn, they are checked in full.
struct UndrawnSet {
    // Must equal the set name that is passed to need(), because that string is what gets compared.
    const char* set;
    // Printed in brackets after the set's name by undrawn().
    const char* use;
};

// Being listed here only excuses a set that is wholly absent. A set that is missing but not listed
// makes each name needed from it a problem.
const UndrawnSet kUndrawnSets[] = {
    {kTruckGuestAtlas, "the truck order window's customer pictures"},
};

// Serves both as the membership test and as the source of the printed text: null means the set is
// not on the list. The comparison is by content, since one side is a std::string.
const char* useOfUndrawnSet(const std::string& set) {
    for (const auto& undrawn : kUndrawnSets) {
        if (set == undrawn.set) return undrawn.use;
    }
    return nullptr;
}

// Classes whose view is their own, with the names it draws after the asset name (its movements,
// stages or states).
using Body = CheckContentArt::Body;

// One class's own view. Each suffix is added to the asset name to make a name to look up: "" asks
// for the bare asset name, while an empty list asks for nothing.
struct ViewArt {
    const char* path;
    Body body;
    std::vector<std::string> suffixes;
};

// The table is built on the first call and shared afterwards. artOf() consults it before the
// helper type, so an entry here overrides whatever helperType the row holds.
const std::vector<ViewArt>& viewArtByClass() {
    static const std::vector<ViewArt> views = {
        {"data.block.Animal", Body::Armature, {"_1", "_2", "_3", "_4", "_5"}},
        {"data.block.Pet", Body::Armature, {"", "_1", "_2", "_3", "_4", "_5"}},
        {"data.block.Truck", Body::Armature, {"_1", "_2"}},
        {"data.block.ShopGuest", Body::Armature, {"_1", "_2", "_4"}},
        {"data.block.Factory", Body::Armature, {"_1", "_2"}},
        // Shown by its bare name until first sown, then by its four growth stages.
        {"data.block.GinsengField", Body::Armature, {"", "_1", "_2", "_3", "_4"}},
        {"data.block.Coop", Body::Armature, {""}},
        {"data.block.Ware", Body::Armature, {""}},
        {"data.block.Npc", Body::Frames, {".1", ".2", ".3", ".4", ".5"}},
        {"data.block.FruitTree", Body::Picture, {"_3", "_4", "_5"}},
        {"data.block.Field", Body::Picture, {""}},
        {"data.block.Fence", Body::Picture, {""}},
        {"data.block.Garage", Body::Picture, {""}},
        {"data.block.PetHouse", Body::Picture, {""}},
        {"data.block.Station", Body::Picture, {""}},
        {"data.LockedArea", Body::Picture, {""}},
        // Sown on fields and never placed itself: its pictures are the field's crop stages.
        {"data.block.FruitField", Body::Picture, {}},
    };
    return views;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "truckGuests rows 1, 2, 3" for the row names "truckGuests row 1", "truckGuests row 2", ...: the ids
// of neighbouring rows of one table share the table's name.
std::string rowList(const std::vector<std::string>& rows) {
    const std::string rowWord = " row ";
    // A vector rather than a map, so that tables keep the order in which their rows were recorded.
    std::vector<std::pair<std::string, std::vector<std::string>>> byTable;
    for (const auto& row : rows) {
        // A row name without " row " in it is kept whole as the table name and gets no id, so it
        // is printed as it stands.
        auto split = row.find(rowWord);
        std::string table = split == std::string::npos ? row : row.substr(0, split);
        std::string id = split == std::string::npos ? "" : row.substr(split + rowWord.size());
        // Only the last group is compared, so a table that comes back after another one starts a
        // second group.
        if (byTable.empty() || byTable.back().first != table) byTable.push_back({table, {}});
        if (!id.empty()) byTable.back().second.push_back(id);
    }
    std::string list;
    for (const auto& [table, ids] : byTable) {
        if (!list.empty()) list += "; ";
        // The word follows the number of ids: "truckGuests row 1", "truckGuests row 2" and "icons
        // row 7" become "truckGuests rows 1, 2; icons row 7".
        list += table + (ids.size() > 1 ? " rows " : ids.empty() ? "" : " row ");
        for (std::size_t i = 0; i < ids.size(); ++i) list += (i ? ", " : "") + ids[i];
    }
    return list;
}

}  // namespace

// Keeps references to all three arguments, so they must outlive the checker.
CheckContentArt::CheckContentArt(orvo::DataManager& manager, const orvo::DataClassRegistry& registry,
                                 const CheckContentAssets& assets)
    : manager_(manager), registry_(registry), assets_(assets) {}

void CheckContentArt::check() {
    // Assignment, not appending: the findings start afresh from the files that could not be read,
    // so a second check() does not repeat the first one's lines.
    problems_ = assets_.problems();
    undrawn_.clear();
    checkBlocks();
    checkUpgrades();
    checkCrops();
    checkIcons();
    checkSpeakers();
    checkVillagers();
    checkShopGuests();
    checkTrains();
    checkGachaMachines();
    checkTruckGuests();
    checkSounds();
}

std::vector<std::string> CheckContentArt::undrawn() const {
    std::vector<std::string> lines;
    // The map is ordered by set name, so the lines come out in the same order on each run.
    for (const auto& [set, rows] : undrawn_) {
        // useOfUndrawnSet() cannot be null here, because need() adds a set to undrawn_ only after
        // isUndrawnSet() has found it on the list. Keep that condition if rows are ever added
        // elsewhere, as a null would be appended to a string.
        std::string line = set + " (" + useOfUndrawnSet(set) + ") is not drawn yet; " + std::to_string(rows.size()) +
                           " name(s) wait for it: " + rowList(rows);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Looks for the block's class in the table of own views first and falls back to the row's
// helperType. The drawer text goes along so that a mismatch can say what chose the view.
std::optional<CheckContentArt::BlockArt> CheckContentArt::artOf(const orvo::Block& block) const {
    for (const auto& view : viewArtByClass()) {
        const orvo::RecordClass* cls = registry_.findByPath(view.path);
        // Compares the exact runtime type, so a class derived from a listed one does not match and
        // needs its own entry. A path the registry does not know is passed over, and the block is
        // then judged by its helperType.
        if (!cls || std::type_index(typeid(block)) != cls->type) continue;
        return BlockArt{view.body, view.suffixes, "its view"};
    }
    const std::string drawer = "helperType " + std::to_string(block.helperType());
    switch (block.helperType()) {
        case orvo::Block::IMAGE:
        case orvo::Block::MAP_TILE: return BlockArt{Body::Picture, {""}, drawer};
        // The dot closes the asset name in the prefix search: "cat." matches "cat.1" but not
        // "cat2.1".
        case orvo::Block::FRAME_CLIP: return BlockArt{Body::Frames, {"."}, drawer};
        case orvo::Block::ARMATURE:
        case orvo::Block::ANIMATABLE_ARMATURE: return BlockArt{Body::Armature, {""}, drawer};
        default: return std::nullopt;  // no view kind: the map shows nothing for it
    }
}

void CheckContentArt::checkBlocks() {
    for (const auto& def : manager_.dataDefs()) {
        for (const auto& record : def->all()) {
            // Blocks are spread over several tables, so all of them are walked; the cast gives
            // null for records of other kinds, which are skipped.
            auto block = std::dynamic_pointer_cast<orvo::Block>(record);
            if (block) checkBlockArt(RowName::of(*def, *block), *block, block->assetName());
        }
    }
}

void CheckContentArt::checkUpgrades() {
    // An upgraded object is drawn by its block's view with the upgrade's asset name in place of its own.
    auto def = manager_.getDataDefByClass<orvo::Upgrade>();
    for (const auto& upgrade : manager_.getAllDataAs<orvo::Upgrade>()) {
        // Null when the upgrade belongs to something other than a block; such an upgrade has no
        // block view to check.
        auto block = std::dynamic_pointer_cast<orvo::Block>(upgrade->belongTo());
        // An upgrade with an empty asset name brings no picture name of its own to look up.
        if (block && !upgrade->assetName().empty()) {
            checkBlockArt(RowName::of(*def, *upgrade), *block, upgrade->assetName());
        }
    }
}

// Takes the asset name apart from the block because an upgrade passes its own name with its
// block's view and asset key. Stops at the first finding about the set, since looking up names in
// a wrong set would only add misleading lines.
void CheckContentArt::checkBlockArt(const std::string& where, const orvo::Block& block, const std::string& assetName) {
    auto art = artOf(block);
    // Leaves before the asset key is looked at, so a FruitField row, whose suffix list is empty,
    // is not faulted for its key.
    if (!art || art->suffixes.empty()) return;
    const PictureSet* set = pictureSetOf(block.assetHelperKey());
    if (!set) {
        report(where + ": assetHelperKey " + std::to_string(block.assetHelperKey()) + " names no picture set");
        return;
    }
    // An armature view needs a skeletal set and the other two bodies need an atlas. An Animal row
    // whose key is MAIN is reported as drawing from a skeletal set while its key names the atlas
    // main.
    if (set->skeletal != (art->body == Body::Armature)) {
        report(where + ": " + art->drawer + " draws from " +
               (art->body == Body::Armature ? "a skeletal set" : "a texture atlas") + ", but assetHelperKey " +
               std::to_string(block.assetHelperKey()) + " names the " + (set->skeletal ? "skeletal set " : "atlas ") +
               set->name);
        return;
    }
    // An Animal row named "cow" asks for "cow_1" to "cow_5", so one row can add up to five problem
    // lines.
    for (const auto& suffix : art->suffixes) need(where, art->body, set->name, assetName + suffix);
}

void CheckContentArt::checkCrops() {
    auto def = manager_.getDataDefByClass<orvo::FruitField>();
    for (const auto& crop : manager_.getAllDataAs<orvo::FruitField>()) {
        for (const char* stage : {"_1", "_2", "_3"}) {
            if (!assets_.hasRegion(kCropAtlas, crop->assetName() + stage)) {
                report(RowName::of(*def, *crop) + ": the art has no crop picture " + quoted(crop->assetName() + stage));
            }
        }
    }
}

void CheckContentArt::checkIcons() {
    auto def = manager_.getDataDefByClass<orvo::Icon>();
    for (const auto& icon : manager_.getAllDataAs<orvo::Icon>()) {
        // Matches by prefix: one region that starts with the icon's asset name is enough.
        if (!assets_.hasRegionWithPrefix(kIconAtlas, icon->assetName())) {
            report(RowName::of(*def, *icon) + ": the icon atlas has no region " + quoted(icon->assetName() + "..."));
        }
    }
}

void CheckContentArt::checkSpeakers() {
    // A dialogue window waits until its speaker's skeletal set has loaded, so a missing one hangs it.
    auto def = manager_.getDataDefByClass<orvo::Word>();
    // Speakers whose set was already reported, by npcID, so that a speaker with many lines yields
    // one problem instead of one for each line.
    std::set<int> missingSets;
    for (const auto& word : manager_.getAllDataAs<orvo::Word>()) {
        if (word->npcID() == 0 || missingSets.count(word->npcID())) continue;
        const std::string set = word->assetName() + kSpeakerSetSuffix;
        const std::string where = RowName::of(*def, *word);
        // A speaker needs both halves: for "anna_word", a skeleton of that name and the atlas
        // "anna_word_texture". The pose is looked up only when both are there.
        if (!assets_.hasSkeleton(set) || !assets_.hasAtlas(set + "_texture")) {
            report(where + ": the art has no speaker set " + quoted(set));
            missingSets.insert(word->npcID());
        } else {
            // The pose comes from the line itself: "anna" with assetID 3 needs the armature
            // "anna_3". This runs for each line, as lines of one speaker can name different poses.
            need(where, Body::Armature, set, word->assetName() + "_" + std::to_string(word->assetID()));
        }
    }
}

void CheckContentArt::checkVillagers() {
    // A villager's face in the HUD's folder (also the lists' and its icon's), and the large figure
    // of its order window.
    auto def = manager_.getDataDefByClass<orvo::Npc>();
    for (const auto& villager : manager_.getAllDataAs<orvo::Npc>()) {
        const std::string where = RowName::of(*def, *villager);
        const std::string face = "npc_" + std::to_string(villager->id()) + kFaceSuffix;
        if (!assets_.hasFile(face + ".png")) report(where + ": the art has no face " + quoted(face) + " in " + kHudFolder);
        else if (assets_.isStandInPicture(kHudFolder, face)) report(where + ": the face " + quoted(face) + " is still a stand-in");
        const std::string large = std::string(orvo::NpcWindow::FIGURE_ASSET_PREFIX) + std::to_string(villager->id());
        // Set and armature are both built from the villager's id, with prefixes taken from
        // NpcWindow so that the check follows the window if they change.
        need(where, Body::Armature, large, orvo::NpcWindow::FIGURE_ARMATURE_PREFIX + std::to_string(villager->id()));
    }
}

void CheckContentArt::checkShopGuests() {
    // The guest's detail bar and shop window show it by mood; its walks are checked with its view.
    auto def = manager_.getDataDefByClass<orvo::ShopGuest>();
    for (const auto& guest : manager_.getAllDataAs<orvo::ShopGuest>())
        for (const char* mood : {orvo::ShopGuest::PLEASED, orvo::ShopGuest::DEFAULT, orvo::ShopGuest::ANGRY})
            need(RowName::of(*def, *guest), Body::Armature, kShopGuestSet, "s_" + guest->assetName() + "_" + mood);
}

void CheckContentArt::checkTrains() {
    // The map draws every station's train with one armature; a station row may name its own.
    auto def = manager_.getDataDefByClass<orvo::Station>();
    for (const auto& station : manager_.getAllDataAs<orvo::Station>()) {
        const std::string where = RowName::of(*def, *station);
        // Asked for once per station, so if the shared armature is missing, each station row
        // reports it.
        need(where, Body::Armature, kTrainSet, orvo::Train::make()->assetName());
        // Checked in addition to the shared train, not in its place; an absent or empty name means
        // the station has none of its own.
        const auto& own = station->trainAssetName();
        if (own && !own->empty()) need(where, Body::Armature, kTrainSet, *own);
    }
}

void CheckContentArt::checkGachaMachines() {
    auto def = manager_.getDataDefByClass<orvo::GachaMachine>();
    for (const auto& machine : manager_.getAllDataAs<orvo::GachaMachine>()) {
        // The name comes from the id, not from an asset name: machine 3 needs "gachaSymbol_3".
        need(RowName::of(*def, *machine), Body::Armature, kGachaSet, "gachaSymbol_" + std::to_string(machine->id()));
    }
}

void CheckContentArt::checkTruckGuests() {
    auto def = manager_.getDataDefByClass<orvo::TruckGuest>();
    for (const auto& guest : manager_.getAllDataAs<orvo::TruckGuest>()) {
        // The atlas is on the list of undrawn sets, so while it is absent these rows gather in
        // undrawn_; once it exists, a name missing from it is a problem.
        need(RowName::of(*def, *guest), Body::Picture, kTruckGuestAtlas, guest->assetName());
    }
}

void CheckContentArt::checkSounds() {
    // The game names its shipped sounds; a placeholder under the same base name as WAV serves too.
    for (const orvo::SoundObject* sound : orvo::SoundObject::all()) {
        // Only the extension is swapped, so "tap.mp3" may also be served by "tap.wav".
        const std::string wave = std::filesystem::path(sound->url()).replace_extension(".wav").string();
        if (!assets_.hasFile(sound->url()) && !assets_.hasFile(wave)) {
            const std::string named = quoted(sound->url()) + " (nor " + wave + ")";
            report(std::string(kSoundFolder) + ": the art has no sound " + named);
        }
    }
}

void CheckContentArt::need(const std::string& where, Body body, const std::string& set, const std::string& name) {
    if (has(body, set, name)) {
        if (isStandIn(body, set, name)) {
            const char* what = body == Body::Armature ? "armature " : body == Body::Frames ? "frames " : "picture ";
            report(where + ": the " + what + quoted(body == Body::Frames ? name + "..." : name) + " in " + set +
                   " is still a stand-in, not drawn");
        }
        return;
    }
    if (isUndrawnSet(set)) {
        // Stores the row and not the name, so a row that needs two names from the set is counted
        // twice.
        undrawn_[set].push_back(where);
        return;
    }
    const char* what = body == Body::Armature ? "armature " : body == Body::Frames ? "frames " : "picture ";
    report(where + ": the art has no " + what + quoted(body == Body::Frames ? name + "..." : name) + " in " + set);
}

// Frames need only one region with the prefix, while the other two bodies need the exact name.
bool CheckContentArt::has(Body body, const std::string& set, const std::string& name) const {
    switch (body) {
        case Body::Armature: return assets_.hasArmature(set, name);
        case Body::Frames: return assets_.hasRegionWithPrefix(set, name);
        case Body::Picture: return assets_.hasRegion(set, name);
    }
    return false;
}

bool CheckContentArt::isStandIn(Body body, const std::string& set, const std::string& name) const {
    switch (body) {
        case Body::Armature: return assets_.isStandInArmature(set, name);
        case Body::Frames: return assets_.isStandInFrames(set, name);
        case Body::Picture: return assets_.isStandInPicture(set, name);
    }
    return false;
}

// Holds only while the tree has neither an atlas nor a skeleton under that name; as soon as one
// appears, names missing from the set become problems.
bool CheckContentArt::isUndrawnSet(const std::string& set) const {
    return useOfUndrawnSet(set) && !assets_.hasAtlas(set) && !assets_.hasSkeleton(set);
}

}  // namespace farmtool
