/*
 * Turns content table rows into picture and armature drafts and files them in the catalog under
 * three atlas names. collect() is the way in: it sets up a short-lived object over the caller's
 * catalog and tables, declares the skeletal set, then runs one pass after another. A pass settles
 * names, sizes and a look, wraps the painter call in a closure, and lets MapDraft put that closure
 * into a draft. The upgrade pass comes after the base passes and goes through the same helpers,
 * taking footprints from the base rows and passing the upgrade's own name and step.
 */
#include "MapArtCatalog.h"

#include <algorithm>
#include <cctype>

#include "BuildingPainter.h"
#include "EffectPainter.h"
#include "GroundPainter.h"
#include "MapDraft.h"
#include "PlantPainter.h"
#include "PropPainter.h"
#include "TableRow.h"

namespace orvo::assets {
namespace {

// The atlas names. An armature's slots refer to pictures by name, and both the armatures and the
// pictures made for them are added under ARMATURES.
const std::string IMAGES = "image_1";
const std::string TILES = "mapTile_3";
const std::string ARMATURES = "armature_0";

// The tables whose rows are drawn as one picture each in the image atlas.
const char* const IMAGE_TABLES[] = {"fields.json", "houses.json",    "garages.json", "stations.json",
                                    "petHouses.json", "rents.json",  "decos.json",   "obstacles.json",
                                    "chests.json",  "fences.json",   "lockedAreas.json"};

// Each entry is both the ending of the picture's name and the argument given to the road painter,
// so "_lt" and "_lt_" are two different pictures.
const char* const ROAD_EDGES[] = {"_c", "_t", "_r", "_b", "_l", "_lt", "_tr", "_rb", "_bl", "_lt_", "_tr_", "_rb_", "_bl_"};
// Shares its index with FRUITS_OF_STATE: "_3" is drawn with 0 fruits, "_4" with 4 and "_5" with
// 11. A new state needs an entry in both arrays and a longer loop in collectBlockImages.
const char* const FRUIT_TREE_STATES[] = {"_3", "_4", "_5"};
constexpr int FRUITS_OF_STATE[] = {0, 4, 11};
constexpr int CROP_WIDTH = 48;

// Maps a path tile's asset name to the look its painter takes; collectGround uses "stone" for
// names that are not listed.
const std::map<std::string, std::string> PATH_TILES = {
    {"tile_1", "grass"}, {"tile_2", "stone"}, {"tile_3", "brick"}, {"tile_4", "deck"}};

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The block an upgrade belongs to and its step: "factory_4_up1" is step 1 of "factory_4", "h_244_3"
// step 2 of "h_244" (its first upgrade is "_2").
std::pair<std::string, int> upgradeOf(const std::string& assetName) {
    // Tested before the numeric ending, because "up1" is not all digits and would otherwise count
    // as no upgrade. A missing or zero number after "_up" still gives step 1.
    if (const auto up = assetName.find("_up"); up != std::string::npos)
        return {assetName.substr(0, up), std::max(1, std::atoi(assetName.c_str() + up + 3))};
    const auto cut = assetName.find_last_of('_');
    // An ending must have at least one character, since all_of is true for an empty range and
    // "house_" would pass as numbered. Taking unsigned char keeps isdigit defined for bytes above
    // 127. Names that fail come back whole with step 0.
    if (cut == std::string::npos || cut + 1 == assetName.size() ||
        !std::all_of(assetName.begin() + long(cut) + 1, assetName.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {assetName, 0};
    // The number is one ahead of the step, so "_2" gives 1 and "_3" gives 2; "_1" is held at 1. A
    // base name such as "h_244" would itself be split into "h" and 243, so pass in only names from
    // the upgrade table.
    return {assetName.substr(0, cut), std::max(1, std::atoi(assetName.c_str() + cut + 1) - 1)};
}

// The pivot is the picture's top left corner, and the painter gets the bare bitmap, without an
// isometric canvas.
PictureDraft flatTexture(const std::string& name, int width, int height, std::function<void(platform::BitmapData&)> paint) {
    return MapDraft::around(name, width, height, 0, 0, std::move(paint));
}

}  // namespace

void MapArtCatalog::collect(AssetCatalog& catalog, const TableRow::Tables& tables) {
    MapArtCatalog map(catalog, tables);
    // The skeletal sets come first, so that their pictures land in their own atlases.
    catalog.skeletonSet(ARMATURES);
    map.collectBlockImages();
    map.collectGround();
    // Step 0 marks the base look. Rows with an empty name are dropped inside collectFactories, and
    // collectCoop does the same for the loop below.
    for (const auto& row : map.rows("factories.json")) map.collectFactories(TableRow::text(row, "assetName"), 0);
    map.collectGinsengFields();
    for (const auto& row : map.rows("coops.json"))
        map.collectCoop(TableRow::text(row, "assetName"), TableRow::number(row, "w", 4), TableRow::number(row, "h", 4),
                        std::clamp(TableRow::number(row, "maxNpcNum", 1), 1, 8), 0);
    map.collectUpgrades();
    map.collectSite();
}

void MapArtCatalog::collectBlockImages() {
    for (const char* table : IMAGE_TABLES)
        for (const auto& row : rows(table)) {
            const std::string name = TableRow::text(row, "assetName");
            // For a base picture the name and the kind are the same; they differ only when
            // collectUpgrades calls addBlockImage.
            if (!name.empty())
                addBlockImage(table, name, name, TableRow::number(row, "w", 1), TableRow::number(row, "h", 1), 0);
        }
    for (const auto& row : rows("fruitFields.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        const PlantPainter::CropLook look = PlantPainter::cropLook(name);
        // A crop stands on its picture's bottom centre, raised onto the field's soil.
        for (int stage = 1; stage <= 3; ++stage) {
            // The height changes with the stage, so the pivot is worked out anew for each one to
            // keep the crop's foot at the same spot on the field.
            const int height = PlantPainter::cropHeight(look, stage);
            catalog_.addPicture(IMAGES, MapDraft::around(name + "_" + std::to_string(stage), CROP_WIDTH, height,
                                                         CROP_WIDTH / 2.0, height - 2 + GroundPainter::FIELD_BED,
                                                         [look, stage](auto& picture) { PlantPainter::crop(picture, look, stage); }));
        }
    }
    for (const auto& row : rows("fruitTrees.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        const int w = TableRow::number(row, "w", 2);
        const int h = TableRow::number(row, "h", 2);
        const PlantPainter::FruitLook fruit = PlantPainter::fruitOf(name);
        // The rise counts from the footprint's top corner, while the tree's height is reckoned
        // from the footprint's centre, 25 * (w + h) / 2 lower. For 2 x 2 cells that is 190 - 50 +
        // 6 = 146 pixels.
        for (int state = 0; state < 3; ++state)
            catalog_.addPicture(IMAGES, MapDraft::standing(name + FRUIT_TREE_STATES[state], w, h, 190 * std::sqrt(w * h) / 2 - 25 * (w + h) / 2.0 + 6,
                                                           [=](IsoCanvas& iso) { PlantPainter::tree(iso, w, h, fruit, FRUITS_OF_STATE[state]); }));
    }
}

// Files the picture under name but chooses the painter by table and kind, so "h_244_3" is drawn
// from kind "h_244". Only the closing building branch uses upgrade; the other branches draw every
// step alike.
void MapArtCatalog::addBlockImage(const std::string& table, const std::string& name, const std::string& kind, int w,
                                  int h, int upgrade) {
    PictureDraft draft;
    // The table decides first and the name prefixes count only for the tables left over, so a
    // decoration whose name starts with "market" is still drawn as a decoration.
    if (table == "fields.json") {
        draft = MapDraft::standing(name, w, h, GroundPainter::FIELD_BED, [=](IsoCanvas& iso) { GroundPainter::field(iso, w, h); });
    } else if (table == "decos.json") {
        draft = MapDraft::standing(name, w, h, PropPainter::riseOf(kind), [=](IsoCanvas& iso) { PropPainter::decoration(iso, kind, w, h); });
    } else if (table == "obstacles.json") {
        draft = MapDraft::standing(name, w, h, PropPainter::riseOf(kind), [=](IsoCanvas& iso) { PropPainter::obstacle(iso, kind, w, h); });
    } else if (table == "chests.json") {
        draft = MapDraft::standing(name, w, h, PropPainter::riseOf(kind), [=](IsoCanvas& iso) { PropPainter::chest(iso, kind); });
    } else if (table == "fences.json") {
        // A fence has a fixed footprint of 1 x 2 cells, whatever the row's w and h say.
        draft = MapDraft::standing(name, 1, 2, PropPainter::riseOf(kind), [=](IsoCanvas& iso) { PropPainter::fence(iso, kind); });
    } else if (table == "lockedAreas.json") {
        // The cover is laid as one tile on every second cell, so its picture is a two-cell square.
        draft = MapDraft::standing(name, 2, 2, 40, [](IsoCanvas& iso) { GroundPainter::thicket(iso); });
    } else if (startsWith(kind, "post_box")) {
        // From here on the longer prefix has to come first: "market_stall" also starts with
        // "market" and would end up as a notice board if the two tests were swapped.
        draft = MapDraft::standing(name, w, h, 100, [](IsoCanvas& iso) { BuildingPainter::postBox(iso); });
    } else if (startsWith(kind, "market_stall")) {
        draft = MapDraft::standing(name, w, h, 100, [=](IsoCanvas& iso) { BuildingPainter::marketStall(iso, w, h); });
    } else if (startsWith(kind, "market")) {
        draft = MapDraft::standing(name, w, h, 100, [=](IsoCanvas& iso) { BuildingPainter::noticeBoard(iso, w, h); });
    } else if (startsWith(kind, "rent")) {
        draft = MapDraft::standing(name, w, h, 40, [=](IsoCanvas& iso) { BuildingPainter::plot(iso, w, h); });
    } else {
        const BuildingPainter::Look look = BuildingPainter::lookOf(kind, upgrade);
        draft = MapDraft::standing(name, w, h, BuildingPainter::riseOf(look, w),
                                   [=](IsoCanvas& iso) { BuildingPainter::building(iso, w, h, look); });
    }
    catalog_.addPicture(IMAGES, std::move(draft));
}

void MapArtCatalog::collectUpgrades() {
    // Only the name is read from an upgrade row; footprint and worker count come from the base row
    // whose asset name equals the stem. "h_244_3" looks for "h_244" and draws it at step 2. A stem
    // found in none of the searched tables adds nothing.
    for (const auto& upgradeRow : rows("upgrades.json")) {
        const std::string name = TableRow::text(upgradeRow, "assetName");
        if (name.empty()) continue;
        const auto [stem, step] = upgradeOf(name);
        for (const char* table : IMAGE_TABLES)
            for (const auto& row : rows(table))
                if (TableRow::text(row, "assetName") == stem)
                    addBlockImage(table, name, stem, TableRow::number(row, "w", 1), TableRow::number(row, "h", 1), step);
        for (const auto& row : rows("factories.json"))
            if (TableRow::text(row, "assetName") == stem) collectFactories(name, step);
        for (const auto& row : rows("coops.json"))
            if (TableRow::text(row, "assetName") == stem)
                collectCoop(name, TableRow::number(row, "w", 4), TableRow::number(row, "h", 4),
                            std::clamp(TableRow::number(row, "maxNpcNum", 1), 1, 8), step);
    }
}

void MapArtCatalog::collectGround() {
    catalog_.addPicture(TILES, flatTexture("grass", 200, 200, GroundPainter::grass));
    // The closure keeps just the pointer, which stays valid because it points to a string literal.
    for (const char* edges : ROAD_EDGES)
        catalog_.addPicture(TILES, flatTexture(std::string("land") + edges, 100, 100,
                                               [edges](auto& picture) { GroundPainter::road(picture, edges); }));
    catalog_.addPicture(TILES, flatTexture("brow", 104, 202, GroundPainter::brow));
    catalog_.addPicture(TILES, flatTexture("map_mountain.png", 1280, 360, GroundPainter::mountain));
    // Laid flat over five cells square by the tile view.
    catalog_.addPicture(TILES, flatTexture("big_road", 300, 300, GroundPainter::plaza));
    for (const auto& row : rows("tiles.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        const auto kind = PATH_TILES.find(name);
        const std::string look = kind != PATH_TILES.end() ? kind->second : "stone";
        // The pivot is the middle of the top edge, where a cell's top corner lies: a cell is 100
        // pixels wide and 50 high, and the picture has two more rows below.
        catalog_.addPicture(TILES, MapDraft::around(name, 100, 52, 50, 0, [look](auto& picture) { GroundPainter::pathTile(picture, look); }));
    }
}

// A factory stands idle ("", "_1") or works ("_2"): then smoke rises from its stack.
void MapArtCatalog::collectFactories(const std::string& assetName, int upgrade) {
    if (assetName.empty()) return;
    // Factories have a fixed footprint of 3 x 3 cells; no size is read from their rows.
    const int w = 3, h = 3;
    const BuildingPainter::Look look = BuildingPainter::lookOf(assetName, upgrade);
    const std::string body = assetName + "_body";
    catalog_.addPicture(ARMATURES, MapDraft::standing(body, w, h, BuildingPainter::riseOf(look, w),
                                                      [=](IsoCanvas& iso) { BuildingPainter::building(iso, w, h, look); }));
    // The pivot is centred and two pixels above the bottom edge, so a puff sits on the point where
    // its slot is placed.
    catalog_.addPicture(ARMATURES, MapDraft::around("smoke_puff", 40, 32, 20, 30, EffectPainter::smokePuff));
    platform::BitmapData none;
    // Nothing is painted here. The canvas has its origin at (0, 0), so the outlet comes out
    // relative to the footprint's top corner, which is also the body picture's pivot and so fits
    // the slot's offset.
    const PointD stack = BuildingPainter::smokeOutlet(IsoCanvas(none, {0, 0}), w, h, look);
    for (const char* suffix : {"", "_1"})
        catalog_.addArmature(ARMATURES, {assetName + suffix, {SlotSpec{"body", 0, 0, {body}, {}}}, {{"1", Motion::Rest}}});
    catalog_.addArmature(ARMATURES, {assetName + "_2",
                            {SlotSpec{"body", 0, 0, {body}, {}}, SlotSpec{"smoke", stack.x, stack.y, {"smoke_puff"}, {}}},
                            {{"1", Motion::Puff}}});
}

void MapArtCatalog::collectGinsengFields() {
    for (const auto& row : rows("ginsengFields.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        const int w = TableRow::number(row, "w", 3);
        const int h = TableRow::number(row, "h", 3);
        // Picture and armature have separate names: stage 2 gives the picture "<name>_stage_2" and
        // the armature "<name>_2".
        for (int stage = 1; stage <= 4; ++stage) {
            const std::string picture = name + "_stage_" + std::to_string(stage);
            catalog_.addPicture(ARMATURES, MapDraft::standing(picture, w, h, 50,
                                                              [=](IsoCanvas& iso) { PlantPainter::ginsengField(iso, w, h, stage); }));
            catalog_.addArmature(ARMATURES, {name + "_" + std::to_string(stage), {SlotSpec{"body", 0, 0, {picture}, {}}}, {{"1", Motion::Rest}}});
        }
        // Until its first tick a field shows its bare beds.
        catalog_.addArmature(ARMATURES, {name, {SlotSpec{"body", 0, 0, {name + "_stage_1"}, {}}}, {{"1", Motion::Rest}}});
    }
}

// A co-op building at the back of its footprint with a yard in front, where a worker stands at each
// villager place; a worker's head shows the face of the villager whose id its animation names.
void MapArtCatalog::collectCoop(const std::string& assetName, int w, int h, int workers, int upgrade) {
    if (assetName.empty()) return;
    // Without "_up" find returns npos and substr keeps the whole name, so base and "_up" names
    // lead to the same look, told apart by the step.
    const BuildingPainter::Look look = BuildingPainter::lookOf(assetName.substr(0, assetName.find("_up")), upgrade);
    // The building takes the back half of the rows, rounded down but at least one: h = 4 gives 2,
    // h = 3 gives 1. The yard runs from depth to h.
    const int depth = std::max(1, h / 2);
    const std::string body = assetName + "_body";
    catalog_.addPicture(ARMATURES, MapDraft::standing(body, w, h, BuildingPainter::riseOf(look, w), [=](IsoCanvas& iso) {
        iso.fill(iso.flat(0.05, depth, w - 0.05, h - 0.05), 0xFFD8C49A);
        BuildingPainter::coopYard(iso, assetName, w, depth, h);
        // Five posts stand evenly along the front edge; for w = 4 they are 0.95 cells apart, from
        // 0.1 to 3.9.
        for (int post = 0; post <= 4; ++post) {
            const double gx = 0.1 + post * (w - 0.2) / 4;
            iso.box(gx - 0.04, h - 0.14, gx + 0.04, h - 0.06, 0, 22, 0xFF9A6A3C);
        }
        BuildingPainter::building(iso, w, depth, look);
        // The rail is painted after the posts, so it lies over them where they cross.
        iso.face(iso.leftFace(h - 0.1, 0.1, w - 0.1, 12, 16), 0xFF9A6A3C);
    }));
    ArmatureDraft coop{assetName, {SlotSpec{"body", 0, 0, {body}, {}}}, {{"1", Motion::Rest}}};
    for (int i = 1; i <= workers; ++i) {
        // Dividing by workers + 1 leaves a gap at both ends. With w = h = 4 and 3 workers, gx is
        // 1, 2 and 3 and gy is 3, so the first slot lies at (-100, 100) from the pivot.
        const double gx = w * double(i) / (workers + 1);
        const double gy = depth + (h - depth) * 0.5;
        coop.slots.push_back(SlotSpec{"npc_" + std::to_string(i), 50 * (gx - gy), 25 * (gx + gy), {}, {"coop_worker"}});
    }
    catalog_.addArmature(ARMATURES, std::move(coop));
}

// The site depends on no table: there is one, for 3 x 3 cells, matching the footprint used for
// factories.
void MapArtCatalog::collectSite() {
    catalog_.addPicture(ARMATURES, MapDraft::standing("br_3x3_site", 3, 3, BuildingPainter::SITE_RISE,
                                                      [](IsoCanvas& iso) { BuildingPainter::constructionSite(iso, 3, 3); }));
    catalog_.addArmature(ARMATURES, {"br_3x3", {SlotSpec{"body", 0, 0, {"br_3x3_site"}, {}}}, {{"1", Motion::Rest}}});
}

}  // namespace orvo::assets
