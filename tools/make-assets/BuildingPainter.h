#pragma once

#include <cstdint>
#include <string>

#include "IsoCanvas.h"

namespace orvo::assets {

// Buildings of the farm standing on their footprint: walls, a gabled roof whose gable faces the lower
// left with the door under it, windows on the lower right face, and what sets each kind apart.
class BuildingPainter {
public:
    enum class Door { None, Plain, Wide, Arch, Counter };
    enum class Extra { None, Chimney, Smokestack, Awning, Platform, Capsule, Logs };
    // A picture on the round sign: what the building is for.
    enum class Emblem { None, Sprout, Hammer };

    struct Look {
        std::uint32_t wall = 0xFFF1E4C6;
        std::uint32_t roof = 0xFFC8453A;
        double wallHeight = 70;
        double roofHeight = 50;
        double inset = 0.18;  // cells of ground left free round the walls
        Door door = Door::Plain;
        int windows = 2;
        Extra extra = Extra::None;
        std::uint32_t sign = 0;  // a round sign over the door in this colour; 0: none
        Emblem emblem = Emblem::None;
        int upgrade = 0;         // upgrades stand taller and fly a flag
    };

    // The look of a building kind by its asset name, with the upgrade step of an upgrade's name.
    static Look lookOf(const std::string& assetName, int upgrade);
    // Pixels the picture needs above the footprint's top corner.
    static double riseOf(const Look& look, int w);

    static void building(IsoCanvas& iso, int w, int h, const Look& look);
    // Where smoke leaves a building's stack, in the picture's isometry.
    static PointD smokeOutlet(const IsoCanvas& iso, int w, int h, const Look& look);
    // A notice board under a little roof on two posts.
    static void noticeBoard(IsoCanvas& iso, int w, int h);
    // A red post box on a post.
    static void postBox(IsoCanvas& iso);
    // A striped awning on four posts over crates of produce.
    static void marketStall(IsoCanvas& iso, int w, int h);
    // A plot roped off between four stakes, with a sign.
    static void plot(IsoCanvas& iso, int w, int h);
    // What makes a co-op's yard its own, at both ends of the yard from gy0 to gy1 on a footprint w
    // wide, clear of its workers in the middle: the co-op farm keeps a crate of vegetables and hay,
    // the village workshop a pile of logs and a workbench.
    static void coopYard(IsoCanvas& iso, const std::string& assetName, int w, double gy0, double gy1);
    // Scaffolding round a half-built wall, with planks and bricks.
    static void constructionSite(IsoCanvas& iso, int w, int h);
    static constexpr double SITE_RISE = 150;
};

}  // namespace orvo::assets
