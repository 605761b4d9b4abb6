// The icons of the content's own things, drawn from the pictures those things already have: a
// building's icon is its farm picture shrunk, a villager's its face, a shop guest's its head. An
// achievement's icon is a medal holding the icon of what its first goal counts, and a capsule toy's is
// the animal or villager it portrays sitting in its open capsule.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ArtBrush.h"
#include "AssetCatalog.h"
#include "IconPainter.h"
#include "TableRow.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;
using Rows = std::vector<nlohmann::json>;

constexpr auto text = TableRow::text;

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t GOLD = 0xFFFFC83C;
constexpr std::uint32_t GOLD_DARK = 0xFFC8871A;
constexpr std::uint32_t CREAM = 0xFFFFF8E1;
// The ribbon tails' colours by the kind of achievement, so neighbouring kinds stand apart.
constexpr std::uint32_t RIBBON_COLOURS[][2] = {{0xFFD32F2F, 0xFF1E88E5}, {0xFF43A047, 0xFFFDD835},
                                               {0xFF8E24AA, 0xFFFF7043}, {0xFF00897B, 0xFFEC407A}};
// The goal kind of selling: its medal carries a coin, so "sell eggs" is not "gather eggs".
const std::string SELLING = "3";
// A capsule's colour by the toy's rarity (its stars, 1 to 3).
constexpr std::uint32_t CAPSULE_COLOURS[] = {0xFF42A5F5, 0xFF66BB6A, 0xFFEC407A};

// The rows of a table by their ids, and the tables by the class numbers other rows name them with.
class ContentLinks {
public:
    explicit ContentLinks(const TableRow::Tables& tables) : tables_(tables) {
        for (const auto& def : TableRow::rowsOf(tables, "dataDefs.json"))
            tableOfClass_[text(def, "id")] = text(def, "tableName") + ".json";
    }

    const nlohmann::json* row(const std::string& table, const std::string& id) const {
        for (const auto& candidate : TableRow::rowsOf(tables_, table))
            if (text(candidate, "id") == id) return &candidate;
        return nullptr;
    }

    // The icon id of the thing a class and id name; a map preset stands for the block it places.
    std::string iconIdOf(const std::string& classId, const std::string& id, int depth = 0) const {
        const auto table = tableOfClass_.find(classId);
        const nlohmann::json* target = table == tableOfClass_.end() ? nullptr : row(table->second, id);
        if (!target || depth > 2) return "";
        if (const std::string icon = text(*target, "iconID"); !icon.empty() && icon != "0") return icon;
        const std::string blockKey = text(*target, "blockKey");
        const auto split = blockKey.find('_');
        if (split == std::string::npos) return "";
        return iconIdOf(blockKey.substr(0, split), blockKey.substr(split + 1), depth + 1);
    }

    // The goal of the group that comes first.
    const nlohmann::json* firstGoalOf(const std::string& groupId) const {
        const nlohmann::json* first = nullptr;
        for (const auto& goal : TableRow::rowsOf(tables_, "gameGoals.json"))
            if (text(goal, "gameGoalGroupID") == groupId &&
                (!first || TableRow::number(goal, "seq", 0) < TableRow::number(*first, "seq", 0)))
                first = &goal;
        return first;
    }

    // The icon id of what a capsule toy portrays: its villager, else the animal its name begins with.
    std::string portrayedIconId(const nlohmann::json& toy) const {
        if (const std::string npc = text(toy, "npcID"); !npc.empty() && npc != "0") {
            const nlohmann::json* villager = row("npcs.json", npc);
            return villager ? text(*villager, "iconID") : "";
        }
        const std::string name = text(toy, "name");
        for (const auto& animal : TableRow::rowsOf(tables_, "animals.json"))
            if (name.rfind(text(animal, "name") + " ", 0) == 0) return text(animal, "iconID");
        return "";
    }

private:
    const TableRow::Tables& tables_;
    std::map<std::string, std::string> tableOfClass_;
};

// The icon of that id in the icon atlas: the game finds it by the prefix "<id>_".
PictureDraft* iconWithId(std::vector<PictureDraft>& icons, const std::string& id) {
    if (id.empty()) return nullptr;
    const auto found = std::find_if(icons.begin(), icons.end(),
                                    [&](const PictureDraft& icon) { return icon.name.rfind(id + "_", 0) == 0; });
    return found == icons.end() ? nullptr : &*found;
}

// What a medal shows: the icon of what it counts, its kind's ribbon and whether it counts sales.
struct Medal {
    std::optional<PictureDraft> inner;
    int kind = 0;
    bool selling = false;
};

// A gold medal on two ribbon tails with what the achievement counts in its middle (a star for the
// player's own level, which no table row stands for), and a coin when it counts sales.
void medal(BitmapData& picture, const Medal& look) {
    IconPainter painter(picture);
    ArtBrush& brush = painter.brush();
    const auto& ribbon = RIBBON_COLOURS[look.kind % std::size(RIBBON_COLOURS)];
    brush.polygon({{26, 50}, {38, 54}, {30, 78}, {24, 70}, {16, 74}}, ribbon[0]);
    brush.polygon({{54, 50}, {42, 54}, {50, 78}, {56, 70}, {64, 74}}, ribbon[1]);
    brush.circle(40, 34, 31, GOLD_DARK);
    brush.circle(40, 33, 28, GOLD);
    brush.circle(40, 34, 22, CREAM);
    if (look.inner) {
        IconPainter::pasteShrunk(*look.inner, picture, 21, 15, 38);
    } else {
        brush.polygon(IconPainter::star(40, 35, 17, 7.5), GOLD);
    }
    painter.shine(28, 18, 6, 3);
    if (look.selling) {
        brush.circle(60, 52, 12, GOLD_DARK);
        brush.circle(60, 51, 10, GOLD);
        brush.fill(picture.rect(), ArtBrush::roundRect(57, 48, 6, 6, 1), GOLD_DARK);
    }
}

// A toy sitting in the lower half of its opened capsule, under the clear upper half.
void capsuleToy(BitmapData& picture, const PictureDraft& toy, int stars) {
    IconPainter painter(picture);
    ArtBrush& brush = painter.brush();
    const std::uint32_t colour = CAPSULE_COLOURS[std::clamp(stars, 1, 3) - 1];
    brush.circle(40, 40, 35, 0x50B3E5FC);
    IconPainter::pasteShrunk(toy, picture, 13, 6, 54);
    brush.fill(picture.rect(), [](double x, double y) { return y >= 52 && (x - 40) * (x - 40) + (y - 40) * (y - 40) <= 35 * 35; },
               ArtBrush::mix(colour, 0xFF000000, 0.25));
    brush.fill(picture.rect(), [](double x, double y) { return y >= 55 && (x - 40) * (x - 40) + (y - 40) * (y - 40) <= 33 * 33; },
               colour);
    for (int star = 0; star < stars; ++star)
        brush.polygon(IconPainter::star(40 + (star - (stars - 1) / 2.0) * 14, 64, 5.5, 2.4), WHITE);
    painter.shine(22, 24, 4, 8);
}

}  // namespace

void AssetCatalog::drawContentIcons(const std::map<std::string, Rows>& tables) {
    const ContentLinks links(tables);
    auto& icons = textureSet(IconPainter::ATLAS).pictures;
    const auto standIn = [&icons](const std::string& id) {
        PictureDraft* icon = iconWithId(icons, id);
        return icon && !icon->drawing ? icon : nullptr;
    };
    const auto drawnIcon = [&icons](const std::string& id) {
        PictureDraft* icon = iconWithId(icons, id);
        return icon && icon->drawing ? icon : nullptr;
    };

    // What stands on the farm or walks it: a villager by its face, a guest by its head, the rest by
    // their farm pictures.
    for (const auto& [table, rows] : tables)
        for (const auto& row : rows) {
            PictureDraft* icon = standIn(text(row, "iconID"));
            const std::string asset = text(row, "assetName");
            if (!icon || asset.empty() || table == "icons.json") continue;
            const auto face = std::find_if(hudPictures_.begin(), hudPictures_.end(),
                                           [&](const PictureDraft& p) { return p.name == asset + "_face"; });
            if (face != hudPictures_.end() && face->drawing)
                icon->drawing = face->drawing;
            else if (!showPictureInIcon(icon->name, asset + "_head"))
                showPictureInIcon(icon->name, asset);
        }

    for (const auto& group : TableRow::rowsOf(tables, "gameGoalGroups.json")) {
        PictureDraft* icon = standIn(text(group, "iconID"));
        const nlohmann::json* goal = links.firstGoalOf(text(group, "id"));
        if (!icon || !goal) continue;
        const PictureDraft* counted = drawnIcon(links.iconIdOf(text(*goal, "cID"), text(*goal, "mID")));
        Medal look{counted ? std::optional<PictureDraft>(*counted) : std::nullopt, TableRow::number(group, "kind", 0),
                   text(*goal, "logType") == SELLING};
        icon->drawing = [look = std::move(look)](BitmapData& picture) { medal(picture, look); };
    }

    for (const auto& toy : TableRow::rowsOf(tables, "gachas.json")) {
        PictureDraft* icon = standIn(text(toy, "iconID"));
        const PictureDraft* portrayed = drawnIcon(links.portrayedIconId(toy));
        if (!icon || !portrayed) continue;
        icon->drawing = [inner = *portrayed, stars = TableRow::number(toy, "star", 1)](BitmapData& picture) {
            capsuleToy(picture, inner, stars);
        };
    }
}

}  // namespace orvo::assets
