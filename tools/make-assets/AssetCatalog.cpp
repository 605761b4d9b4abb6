#include "AssetCatalog.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "FigurePainter.h"
#include "MapArtCatalog.h"
#include "PlaceholderPainter.h"
#include "TableRow.h"
#include "WalkerArtCatalog.h"

namespace orvo::assets {
namespace {

using Rows = std::vector<nlohmann::json>;

const std::string IMAGES = "image_1";
const std::string MAIN = "main";
const std::string ICONS = "icon";

const char* const MAIN_PANELS[] = {"btn_ok", "btn_cancel", "btn_close", "panel_1", "gauge_back", "gauge_bar"};
// Pictures of the shared dialogs, celebrations and tutorial: the main atlas's buttons and effects and
// each window's own atlas. Backs and text buttons carry no label, since the windows write their texts on
// them; the picture buttons and the badge carry their own.
struct WindowPicture {
    const char* set;
    PictureDraft draft;
};

constexpr std::uint32_t PAPER = 0xFFF7F1E3;
constexpr std::uint32_t BUTTON = 0xFFE8772E;

const WindowPicture WINDOW_PICTURES[] = {
    {"main", {"window_close_btn", 72, 72, Shape::Close, "", 36, 36, 0xFFD9473C}},
    // The button back stretches through its nine-slice middle (21, 21, 80, 20): corners of 21 pixels
    // all round, with the rounding well inside them.
    {"main", {"btnBackSelected", 122, 62, Shape::Panel, "", 61, 31, BUTTON}},
    // The plain look of a text button: the switch that is off, the language not chosen.
    {"main", {"btnBack", 122, 62, Shape::Panel, "", 61, 31, 0xFF9C8B78}},
    // The friends screen's back and its cells' backs, stretched through a nine-slice middle.
    {"main", {"dummyWindowBack", 60, 60, Shape::Panel, "", 0, 0, PAPER}},
    {"main", {"dummyContentBack", 60, 60, Shape::Panel, "", 0, 0, 0xFFFFFFFF}},
    {"main", {"yesBtn", 180, 70, Shape::Panel, "확인", 90, 35, 0xFF5DBB63}},
    {"main", {"skipWithDiaBtn", 64, 64, Shape::Diamond, "", 32, 32, 0xFF38C8E8}},
    {"main", {"blackCircle", 360, 360, Shape::Spotlight, "", 180, 180}},
    // The rays of the celebration turn about their bottom ends.
    {"main", {"longLine", 20, 380, Shape::Ray, "", 10, 380, 0xFFFFF3B0}},
    {"main", {"levelUpNew.png", 72, 36, Shape::Panel, "NEW", 36, 18, 0xFFFFD54F}},
    // As wide as the 640-wide dialogs it backs: the alert sets it 40 right of its middle, and its
    // message, a line that may fill the field of 512 centred on the window, still lies inside. Its
    // height leaves the cost dialog's white title, set above the dialog, on the dark backdrop.
    {"alertWindow", {"alertBack.png", 640, 300, Shape::Panel, "", 320, 150, PAPER}},
    {"confirmWindow", {"confirmWindowBack.png", 640, 360, Shape::Panel, "", 320, 180, PAPER}},
    {"wordWindow", {"wordBalloon", 500, 150, Shape::Balloon, "", 250, 75, 0xFFFFFFFF}},
    // A shop guest's order bubble; the guest's view draws it at 0.4 and mirrors it on one side.
    {"main", {"guestOrderBalloon", 240, 160, Shape::Balloon, "", 120, 80, 0xFFFFFFFF}},
    // The salesman's question; the window places it by its top left corner.
    {"main", {"salesmanBalloon", 460, 200, Shape::Balloon, "", 0, 0, 0xFFFFFFFF}},
    // The monologue's line is centred on this picture's pivot, so the description gives the centre.
    {"wordWindow", {"monolog", 600, 130, Shape::Panel, "", 300, 65, 0xFFFDFBF4}},
    {"levelUp", {"levelUpBack", 748, 590, Shape::Panel, "", 374, 295, 0xFFFFF4D6}},
    {"levelUp", {"levelUpSymbolBack.png", 150, 150, Shape::Panel, "", 75, 75, 0xFFFFFFFF}},
    {"deedOfLand", {"deedOfLand.png", 720, 460, Shape::Sheet, "계약서", 360, 230, 0xFFF3E2B8}},
};

// The tutorial pointer's clip: frames "pointer0000", "pointer0001", ... bobbing towards what it shows.
constexpr int POINTER_FRAMES = 6;
const std::string LEVEL_UP_TITLE = "levelUpTitle";

constexpr auto text = TableRow::text;
constexpr auto number = TableRow::number;

Rows readTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read table " + file.string());
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_array()) throw std::runtime_error("table " + file.string() + " is not a list of rows");
    Rows rows;
    for (auto& row : document)
        if (row.is_object()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

AssetCatalog AssetCatalog::fromTables(const std::filesystem::path& tableDir) {
    std::map<std::string, Rows> tables;
    for (const auto& entry : std::filesystem::directory_iterator(tableDir))
        if (entry.path().extension() == ".json") tables[entry.path().filename().string()] = readTable(entry.path());
    AssetCatalog catalog;
    catalog.collectCellArt(tables);
    catalog.collectImages(tables);
    MapArtCatalog::collect(catalog, tables);
    WalkerArtCatalog::collect(catalog, tables);
    catalog.collectGachaSymbols(tables);
    catalog.collectVillagers(tables);
    // Drawn icons first: the first picture of a name is the one kept, the rest get placeholders.
    catalog.collectFactoryIcons();
    catalog.collectDragPanelArt();
    catalog.collectMapPanelArt();
    catalog.collectDeliveryArt(tables);
    catalog.collectCropIcons();
    catalog.collectGoodsIcons();
    catalog.collectToolIcons();
    catalog.collectGroundIcons();
    catalog.collectAnimalIcons();
    catalog.collectIcons(tables);
    catalog.collectFixedNames();
    catalog.collectWindowArt();
    catalog.collectPointerArt();
    catalog.collectHudArt();
    catalog.collectProgressionArt();
    catalog.collectBlockSaleArt(tables);
    catalog.collectProgressArt();
    catalog.collectMoveModeArt();
    catalog.collectFactoryArt();
    catalog.collectVillagerArt();
    catalog.collectHudButtonArt();
    catalog.collectMarketArt();
    catalog.collectShopArt();
    catalog.drawContentIcons(tables);
    return catalog;
}

TextureSet& AssetCatalog::textureSet(const std::string& file) {
    for (auto& set : textureSets_)
        if (set.file == file) return set;
    return textureSets_.emplace_back(TextureSet{file, {}});
}

SkeletonSet& AssetCatalog::skeletonSet(const std::string& file) {
    for (auto& set : skeletonSets_)
        if (set.file == file) return set;
    return skeletonSets_.emplace_back(SkeletonSet{file, {}, {}});
}

void AssetCatalog::addPicture(const std::string& set, PictureDraft draft) {
    auto& names = pictureNames_[set];
    if (std::find(names.begin(), names.end(), draft.name) != names.end()) return;
    names.push_back(draft.name);
    for (auto& skeleton : skeletonSets_)
        if (skeleton.file == set) {
            skeleton.pictures.push_back(std::move(draft));
            return;
        }
    textureSet(set).pictures.push_back(std::move(draft));
}

void AssetCatalog::addArmature(const std::string& set, ArmatureDraft armature) {
    auto& armatures = skeletonSet(set).armatures;
    const bool known = std::any_of(armatures.begin(), armatures.end(), [&](const auto& a) { return a.name == armature.name; });
    if (!known) armatures.push_back(std::move(armature));
}

// The truck customers standing, as the image set names them by their asset names.
void AssetCatalog::collectImages(const std::map<std::string, Rows>& tables) {
    const auto guests = tables.find("truckGuests.json");
    if (guests == tables.end()) return;
    for (const auto& row : guests->second) {
        const std::string assetName = text(row, "assetName");
        if (assetName.empty()) continue;
        FigurePainter::Look look = FigurePainter::customerLook(assetName);
        look.height = 100;
        PictureDraft draft{assetName, FigurePainter::widthOf(look) + 8, FigurePainter::heightOf(look), Shape::Figure, ""};
        draft.drawing = [look](platform::BitmapData& picture) { FigurePainter::figure(picture, look, FigurePainter::Pose::Stand, false); };
        addPicture(IMAGES, std::move(draft));
    }
}

void AssetCatalog::collectGachaSymbols(const std::map<std::string, Rows>& tables) {
    if (const auto machines = tables.find("gachaMachines.json"); machines != tables.end())
        for (const auto& row : machines->second)
            addGachaMachine("gachaSymbol_" + text(row, "id"), PlaceholderPainter::colorOf(text(row, "id")));
}

void AssetCatalog::collectVillagers(const std::map<std::string, Rows>& tables) {
    std::map<std::string, nlohmann::json> villagers;
    if (const auto npcs = tables.find("npcs.json"); npcs != tables.end())
        for (const auto& row : npcs->second)
            if (!text(row, "assetName").empty()) {
                addVillagerLooks(row);
                villagers[text(row, "id")] = row;
            }
    // Dialogue speakers: "npc_<N>_word" holds the armature "npc_<N>_<assetID>" of each line's speaker,
    // the villager in that line's pose; a speaker missing from the villager table is still drawn.
    if (const auto words = tables.find("words.json"); words != tables.end())
        for (const auto& row : words->second) {
            const std::string npc = text(row, "npcID");
            if (npc.empty() || npc == "0") continue;
            const auto villager = villagers.find(npc);
            const nlohmann::json speaker =
                villager != villagers.end() ? villager->second : nlohmann::json{{"id", npc}, {"assetName", "npc_" + npc}};
            addSpeaker(speaker, number(row, "assetID", 1));
        }
}

void AssetCatalog::collectIcons(const std::map<std::string, Rows>& tables) {
    std::set<std::string> withRegion;
    if (const auto icons = tables.find("icons.json"); icons != tables.end())
        for (const auto& row : icons->second) {
            const std::string name = text(row, "assetName").empty() ? text(row, "name") : text(row, "assetName");
            const std::string id = text(row, "id");
            if (id.empty()) continue;
            // The game finds an icon by "<id>_", so the region must start with it whatever the row says.
            const std::string region = name.rfind(id + "_", 0) == 0 ? name : id + "_icon";
            withRegion.insert(id);
            addPicture(ICONS, PictureDraft{region, 80, 80, Shape::Icon, region, 40, 40});
        }
    for (const auto& [table, rows] : tables)
        for (const auto& row : rows) {
            const std::string id = text(row, "iconID");
            if (id.empty() || id == "0" || !withRegion.insert(id).second) continue;
            addPicture(ICONS, PictureDraft{id + "_icon", 80, 80, Shape::Icon, id + "_icon", 40, 40});
        }
}

void AssetCatalog::collectFixedNames() {
    // Buttons carry their own text, so their pictures stay unlabelled.
    for (const char* panel : MAIN_PANELS) addPicture(MAIN, PictureDraft{panel, 140, 56, Shape::Panel, "", 70, 28});
}

void AssetCatalog::collectWindowArt() {
    for (const WindowPicture& picture : WINDOW_PICTURES) addPicture(picture.set, picture.draft);
    // The mark of a cost cell whose need is covered; cells take it from the HUD's atlas.
    hudPictures_.push_back(PictureDraft{"quest_check", 40, 40, Shape::Check, "", 20, 20, 0xFF43A047});
    for (int frame = 0; frame < POINTER_FRAMES; ++frame) {
        const std::string number = std::to_string(frame);
        const std::string name = "pointer" + std::string(4 - number.size(), '0') + number;
        addPicture(MAIN, PictureDraft{name, 80, 120, Shape::Pointer, "", 40, 0, 0xFFFFB300, frame});
    }
    // The level-up title: a swaying star over a soft glow; the window writes the level on it.
    SkeletonSet& title = skeletonSet(LEVEL_UP_TITLE);
    addPicture(LEVEL_UP_TITLE, PictureDraft{"levelUp_glow", 300, 300, Shape::Round, "", 150, 150, 0xFFFFF7D0});
    addPicture(LEVEL_UP_TITLE, PictureDraft{"levelUp_star", 260, 250, Shape::Star, "", 130, 125, 0xFFFFC83C});
    title.armatures.push_back(ArmatureDraft{"levelUp",
                                            {SlotSpec{"glow", 0, 0, {"levelUp_glow"}, {}},
                                             SlotSpec{"body", 0, 0, {"levelUp_star"}, {}}},
                                            {{"1", Motion::Sway, -1}}});
}

}  // namespace orvo::assets
