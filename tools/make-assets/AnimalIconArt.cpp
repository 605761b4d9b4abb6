// Drawn icons of the farm animals and pets: the head each one has on the farm, drawn as large as the
// icon allows, so the shop and the pet window show the same face the player meets on the map.
#include <algorithm>
#include <string>

#include "AssetCatalog.h"
#include "CreaturePainter.h"
#include "IconPainter.h"

namespace orvo::assets {
namespace {

using platform::BitmapData;

// The tallest a head may be: ears and horns stay inside the icon.
constexpr int HEAD_ROOM = 78;

void portrait(BitmapData& picture, const std::string& assetName) {
    const auto species = CreaturePainter::speciesOf(assetName);
    const double tallness = double(CreaturePainter::headHeight(species)) / CreaturePainter::headSize(species);
    const int width = static_cast<int>(HEAD_ROOM / std::max(1.0, tallness));
    const int height = static_cast<int>(width * tallness);
    BitmapData head(width, height);
    CreaturePainter::head(head, species, double(width) / CreaturePainter::headSize(species), false);
    picture.draw(head, (IconPainter::SIZE - width) / 2, (IconPainter::SIZE - height) / 2);
}

}  // namespace

void AssetCatalog::collectAnimalIcons() {
    const char* const creatures[] = {"741_animal_cow",    "742_animal_chicken", "743_animal_pig",  "744_animal_sheep",
                                     "745_animal_goat",   "746_animal_duck",    "761_pet_white_dog", "762_pet_brown_dog",
                                     "763_pet_cat",       "764_pet_rabbit"};
    for (const std::string name : creatures) {
        // The icon's name after its id is the creature's asset name ("741_animal_cow": "animal_cow").
        const std::string assetName = name.substr(name.find('_') + 1);
        addPicture(IconPainter::ATLAS, IconPainter::icon(name, [assetName](BitmapData& p) { portrait(p, assetName); }));
    }
}

}  // namespace orvo::assets
