#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArmatureDraft.h"
#include "PictureDraft.h"

namespace orvo::assets {

// Pictures packed into one atlas "png/<file>.png" + "xml/<file>.xml".
struct TextureSet {
    std::string file;
    std::vector<PictureDraft> pictures;
};

// A skeletal asset: "png/<file>_texture.png", "xml/<file>_texture.xml" and "xml/<file>_skeleton.xml".
struct SkeletonSet {
    std::string file;
    std::vector<PictureDraft> pictures;
    std::vector<ArmatureDraft> armatures;
};

// Everything the generator draws, collected from the content tables (so the art follows the content)
// and from the fixed names the game's code asks for.
class AssetCatalog {
public:
    // Throws std::runtime_error naming the table when a table cannot be read or is not a list of rows.
    static AssetCatalog fromTables(const std::filesystem::path& tableDir);

    const std::vector<TextureSet>& textureSets() const { return textureSets_; }
    const std::vector<SkeletonSet>& skeletonSets() const { return skeletonSets_; }
    const std::vector<PictureDraft>& hudPictures() const { return hudPictures_; }

    // The skeletal set of that file, made on first use; make it before adding its pictures, so that
    // they land in its own atlas.
    SkeletonSet& skeletonSet(const std::string& file);
    // Adds a picture to a set unless the set has one of that name.
    void addPicture(const std::string& set, PictureDraft draft);
    // Adds an armature to a skeletal set unless the set has one of that name.
    void addArmature(const std::string& set, ArmatureDraft armature);

private:
    using Rows = std::vector<nlohmann::json>;

    // Defined in CellArt.cpp: the backs of the grid cells and the truck customers' pictures.
    void collectCellArt(const std::map<std::string, Rows>& tables);
    TextureSet& textureSet(const std::string& file);

    void collectImages(const std::map<std::string, Rows>& tables);
    void collectGachaSymbols(const std::map<std::string, Rows>& tables);
    void collectVillagers(const std::map<std::string, Rows>& tables);
    void collectIcons(const std::map<std::string, Rows>& tables);
    void collectFixedNames();
    void collectWindowArt();
    // Defined in PointerArt.cpp: the guide picture, the badge back and the one-shot effect.
    void collectPointerArt();
    // Defined in HudArt.cpp: the gauges, icons and buttons of the HUD.
    void collectHudArt();
    // Defined in ProgressionArt.cpp: the silo window, the bonus wheel's board, the monument card, the
    // ginseng roots, and one capsule machine of the gacha house per call.
    void collectProgressionArt();
    // The build shop's awning, shelf, tabs and marks, and its entries' icons drawn from their blocks.
    void collectBlockSaleArt(const std::map<std::string, Rows>& tables);
    void drawBlockSaleIcons(const std::map<std::string, Rows>& tables);
    // Gives the icon of that name, while it is a stand-in, the drawn picture of that name shrunk into it
    // (an animal's head over its body); false when either picture is missing or not drawn.
    bool showPictureInIcon(const std::string& iconName, const std::string& pictureName);
    // The picture of that name in any set, else the first whose name continues it after "_".
    PictureDraft* findPicture(const std::string& name);
    std::vector<std::vector<PictureDraft>*> allPictureLists();
    void addGachaMachine(const std::string& armatureName, std::uint32_t tint);
    // Defined in ProgressArt.cpp: the quest column, quest window, attendance and achievement art.
    void collectProgressArt();
    void collectMoveModeArt();
    // Defined in FactoryArt.cpp: the factory window's recipe cards, lock, make and add-slot buttons.
    void collectFactoryArt();
    // Defined in BakeryIconArt.cpp: the bakery's product icons and the speed-up coupon's.
    void collectFactoryIcons();
    // Defined in DragPanelArt.cpp: the sowing fan and its paging buttons, the tools' white back and
    // the dragged tools' icons (before the icon table's stand-ins).
    void collectDragPanelArt();
    // Defined in MapPanelArt.cpp: the detail bars' and object panels' pictures and tool icons. It
    // runs before the icon table's placeholders, so its tool icons take their regions.
    void collectMapPanelArt();
    // Defined in DeliveryArt.cpp: the garage order window, the station windows, the truck shop and the
    // trucks' icons.
    void collectDeliveryArt(const std::map<std::string, Rows>& tables);
    // Defined in CropIconArt.cpp: the crops, fruits and ginseng of the fields and trees.
    void collectCropIcons();
    // Defined in GoodsIconArt.cpp: the animals' goods, the feeds and the factories' products.
    void collectGoodsIcons();
    // Defined in ToolIconArt.cpp: the currencies and counters, the tools, the shop's papers and parcels.
    void collectToolIcons();
    // Defined in GroundIconArt.cpp: the fruit trees, paths, fences, flowers, obstacles and treasure chests.
    void collectGroundIcons();
    // Defined in AnimalIconArt.cpp: the farm animals' and pets' faces.
    void collectAnimalIcons();
    // Defined in VillagerArt.cpp: the villagers' order, wheel and list screens and the co-op set-up.
    void collectVillagerArt();
    // A villager's face (the HUD's, also its icon's) and its large standing figure for the order window.
    void addVillagerLooks(const nlohmann::json& villager);
    // The armature "npc_<id>_<pose>" of the speaker set "npc_<id>_word": the villager in a dialogue
    // pose (1 talking, 2 cheering, 3 pointing at the balloon), standing clear of the screen's edge.
    void addSpeaker(const nlohmann::json& villager, int pose);
    // Defined in ContentIconArt.cpp: the icons of buildings, villagers, shop guests, achievements and
    // capsule toys, drawn from their own pictures once every other picture is there.
    void drawContentIcons(const std::map<std::string, Rows>& tables);
    // Defined in HudButtonArt.cpp: the HUD's villager list, guild list and my-guild buttons.
    void collectHudButtonArt();
    // Defined in MarketArt.cpp: the slot market's stall behind a seller's slots.
    void collectMarketArt();
    // Defined in ShopArt.cpp: the shop window's card backs.
    void collectShopArt();

    std::vector<TextureSet> textureSets_;
    std::vector<SkeletonSet> skeletonSets_;
    std::vector<PictureDraft> hudPictures_;
    std::map<std::string, std::vector<std::string>> pictureNames_;  // per set, to keep names unique
};

}  // namespace orvo::assets
