#pragma once

#include <cstdint>
#include <string>

#include "IsoCanvas.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// Growing things: the crops of a field in their three stages, fruit trees, the ginseng beds and the
// flowers and bushes of decorations.
class PlantPainter {
public:
    enum class CropForm { Grain, Paddy, Cob, Root, Tuber, Bush, Pod, Pepper, Staked, Berry, Head, Vine, Fluff, Tea, Stalk };
    struct CropLook {
        CropForm form = CropForm::Bush;
        std::uint32_t produce = 0;
    };

    // The look of a crop by its asset name ("crop_corn"); unknown crops are bushes in a colour of their name.
    static CropLook cropLook(const std::string& assetName);
    // The height of a crop's picture at a stage, so that pictures of small plants stay small.
    static int cropHeight(const CropLook& look, int stage);
    // One plant standing on the picture's bottom centre: stage 1 a sprout, 2 a young plant, 3 ripe.
    static void crop(platform::BitmapData& picture, const CropLook& look, int stage);

    // How a tree's fruit looks: its colour and shape, so that apples, pears, peaches, persimmons,
    // tangerines and cherries are told apart on the tree.
    enum class FruitShape { Apple, Pear, Peach, Persimmon, Tangerine, Cherry };
    struct FruitLook {
        FruitShape shape = FruitShape::Apple;
        std::uint32_t colour = 0;
        std::uint32_t crown = 0xFF4C9A3C;
    };
    // The fruit of a tree by its asset name ("tree_apple"); unknown trees bear apples in a colour of their name.
    static FruitLook fruitOf(const std::string& assetName);
    // A fruit tree in the middle of its w x h footprint with fruitCount fruits in its crown.
    static void tree(IsoCanvas& iso, int w, int h, const FruitLook& fruit, int fruitCount);

    // Ginseng beds with straw under a shade screen; stage 1 bare, 2 sprouts, 3 leafy, 4 with red berries.
    static void ginsengField(IsoCanvas& iso, int w, int h, int stage);

    static void leaf(platform::BitmapData& picture, PointD base, PointD tip, double width, std::uint32_t argb);
    // A flower head of petals round a heart.
    static void flower(platform::BitmapData& picture, PointD centre, double radius, std::uint32_t petals,
                       std::uint32_t heart);
};

}  // namespace orvo::assets
