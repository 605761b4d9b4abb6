#pragma once

#include <cstdint>
#include <string>

#include "PlaceholderPainter.h"
#include "platform/media/BitmapData.h"

namespace orvo::assets {

// Farm animals and pets seen from the side, facing left (the way they walk towards the viewer): a body,
// a head and legs, each its own picture so that their armatures move them apart.
class CreaturePainter {
public:
    enum class Head { Bird, Duck, Cow, Pig, Sheep, Goat, Dog, Cat, Rabbit };

    struct Species {
        Head head = Head::Dog;
        int bodyWidth = 50;
        int bodyHeight = 28;
        int legHeight = 14;
        int legs = 4;
        std::uint32_t coat = 0xFFFFFFFF;
        std::uint32_t patch = 0;  // spots or ears in this colour; 0: none
        std::uint32_t leg = 0xFF6B4B2A;
    };

    // By asset name ("animal_cow", "pet_cat"); unknown kinds are dogs in a colour of their name.
    static Species speciesOf(const std::string& assetName);
    static int headSize(const Species& species) { return species.bodyHeight + 6; }
    // Rabbits' ears and cows' horns need room above the head.
    static int headHeight(const Species& species) {
        return headSize(species) * (species.head == Head::Rabbit ? 2 : species.head == Head::Cow ? 1.3 : 1.0);
    }

    // The body, its pivot in its centre.
    static void body(platform::BitmapData& picture, const Species& species);
    // The head facing left with its neck, its pivot at the neck's lower end (lower right).
    // Drawn from the picture's top left corner at its map size times `scale`; an icon's head has no neck.
    static void head(platform::BitmapData& picture, const Species& species, double scale = 1, bool withNeck = true);
    // Where the head picture's pivot lies in it, and where the armature hangs it from the body's
    // centre: inside the body's front, so that the neck overlaps the body.
    static PointD neckOf(const Species& species);
    static PointD shoulderOf(const Species& species);
    // Half the neck's thickness; the head's picture ends that far past the neck's end.
    static double neckRadius(const Species& species);
    // One leg hanging from its top centre.
    static void leg(platform::BitmapData& picture, const Species& species);
};

}  // namespace orvo::assets
