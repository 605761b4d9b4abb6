/*
 * Fills an asset catalog with the figures that move on the map: creatures, trucks, a train, a
 * salesman, shop guests and villagers. A static entry point builds one short-lived collector
 * around the catalog and the data tables and runs it group by group; table rows without an asset
 * name are skipped. Apart from the villagers, the groups become jointed armatures whose slots
 * refer to pictures by name, so the names built from asset name and suffix must agree on both
 * sides. Slots other than the body are placed relative to it. Villagers become frame-by-frame
 * clips, and their looks are gathered on the way for the co-op worker's interchangeable head.
 */
#include "WalkerArtCatalog.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "EffectPainter.h"
#include "MapDraft.h"
#include "VehiclePainter.h"

namespace orvo::assets {
namespace {

using Pose = FigurePainter::Pose;
using Mood = FigurePainter::Mood;

const std::string ARMATURES = "armature_0";
const std::string SHOP_GUESTS = "shop_guest";
const std::string VILLAGER_CLIPS = "npc_ani_1";
const std::string SECOND_VILLAGER_CLIPS = "npc_ani_2";
const std::string SALESMAN = "guest_13";
const std::string TRAIN = "train_1";

// A frame clip plays 30 frames a second; each pose is held for a few frames.
struct ClipFrame {
    Pose pose;
    bool back;
    // How many consecutive frames hold this pose: 3 frames last a tenth of a second.
    int frames;
};

// The clips of a villager's movements "1" to "5": walking towards the viewer, walking away, laughing,
// standing (blinking now and then) and sitting.
const std::vector<std::pair<std::string, std::vector<ClipFrame>>> VILLAGER_MOVEMENTS = {
    {"1", {{Pose::StepLeft, false, 3}, {Pose::Stand, false, 3}, {Pose::StepRight, false, 3}, {Pose::Stand, false, 3}}},
    {"2", {{Pose::StepLeft, true, 3}, {Pose::Stand, true, 3}, {Pose::StepRight, true, 3}, {Pose::Stand, true, 3}}},
    {"3", {{Pose::Laugh, false, 5}, {Pose::Stand, false, 3}}},
    {"4", {{Pose::Stand, false, 40}, {Pose::Blink, false, 4}}},
    {"5", {{Pose::Sit, false, 1}}},
};

// Pads the number with zeros to four digits and joins it straight to the stem: stem "a.1" and
// frame 7 give "a.10007". The std::min keeps the unsigned subtraction from wrapping round, so a
// longer number is simply written out in full.
std::string frameName(const std::string& stem, int frame) {
    const std::string number = std::to_string(frame);
    return stem + std::string(4 - std::min<std::size_t>(4, number.size()), '0') + number;
}

}  // namespace

void WalkerArtCatalog::collect(AssetCatalog& catalog, const TableRow::Tables& tables) {
    // The skeletal sets come first, so that their pictures land in their own atlases.
    catalog.skeletonSet(ARMATURES);
    catalog.skeletonSet(SHOP_GUESTS);
    WalkerArtCatalog walkers(catalog, tables);
    // Each entry holds a name suffix, a motion and, optionally, whether the creature moves away
    // from the viewer. A creature "a" gets one armature per entry: the empty suffix gives "a"
    // itself, "_2" gives "a_2".
    walkers.collectCreatures("animals.json", {{"", Motion::Still}, {"_1", Motion::Walk}, {"_2", Motion::Walk, true},
                                              {"_3", Motion::Hungry}, {"_4", Motion::Still}, {"_5", Motion::Ready}});
    // Pets use the same suffixes as the animals but not all the same motions: "_3" is still
    // instead of hungry, and "_4" sways.
    walkers.collectCreatures("pets.json", {{"", Motion::Still}, {"_1", Motion::Walk}, {"_2", Motion::Walk, true},
                                           {"_3", Motion::Still}, {"_4", Motion::Sway}, {"_5", Motion::Ready}});
    walkers.collectTrucks();
    walkers.collectTrain();
    // The salesman is built from the same parts as a shop guest, but in the set of the creatures
    // and vehicles, and with an armature under his plain name as well.
    walkers.addFigure(ARMATURES, SALESMAN, FigurePainter::guestLook(SALESMAN),
                      {{"", Motion::Still}, {"_1", Motion::Walk}, {"_2", Motion::Walk, true}, {"_4", Motion::Still}});
    walkers.collectShopGuests();
    walkers.collectVillagers();
}

void WalkerArtCatalog::collectCreatures(const std::string& table, const std::vector<Movement>& movements) {
    for (const auto& row : rows(table))
        if (const std::string name = TableRow::text(row, "assetName"); !name.empty()) addCreature(name, movements);
}

// Legs behind the body, the body, the near legs and the head: facing left, walking towards the viewer;
// walking away the whole creature is mirrored. A creature ready to collect shows a star over its back.
void WalkerArtCatalog::addCreature(const std::string& assetName, const std::vector<Movement>& movements) {
    using Species = CreaturePainter::Species;
    const Species s = CreaturePainter::speciesOf(assetName);
    const std::string body = assetName + "_body";
    const std::string head = assetName + "_head";
    const std::string leg = assetName + "_leg";
    // Two-legged creatures get a fixed width; the others a ninth of the body's width, but at least
    // 6: a body 90 wide gives 10, one 45 wide gives 6.
    const int legWidth = s.legs == 2 ? 12 : std::max(6, s.bodyWidth / 9);
    catalog_.addPicture(ARMATURES, MapDraft::around(body, s.bodyWidth, s.bodyHeight, s.bodyWidth / 2.0, s.bodyHeight / 2.0,
                                                    [s](auto& picture) { CreaturePainter::body(picture, s); }));
    // The head's pivot is its neck, which the head slot puts on the body's shoulder. The picture
    // ends one pixel past the neck's radius on the right and below, rounded up: a neck at x 20
    // with radius 5 gives a width of 26.
    const PointD neck = CreaturePainter::neckOf(s);
    const double beyondNeck = CreaturePainter::neckRadius(s) + 1;
    catalog_.addPicture(ARMATURES, MapDraft::around(head, int(std::ceil(neck.x + beyondNeck)), int(std::ceil(neck.y + beyondNeck)),
                                                    neck.x, neck.y,
                                                    [s](auto& picture) { CreaturePainter::head(picture, s); }));
    // The pivot is the middle of the top edge, so the leg hangs down from its hip.
    catalog_.addPicture(ARMATURES, MapDraft::around(leg, legWidth, s.legHeight + 2, legWidth / 2.0, 0,
                                                    [s](auto& picture) { CreaturePainter::leg(picture, s); }));
    catalog_.addPicture(ARMATURES, MapDraft::around("ready_mark", 34, 40, 17, 40, EffectPainter::readyMark));
    const bool bird = s.legs == 2;
    // A bird's legs start at its belly, so that their pictures cover little of its body: a touch on
    // the body finds the body.
    const double hip = s.bodyHeight * (bird ? 0.45 : 0.4) - 1;
    // Leg positions are measured from the body's middle. The front is negative because the
    // creature faces left; a bird's two legs sit close together near the middle.
    const double front = -s.bodyWidth * (bird ? 0.08 : 0.3);
    const double rear = s.bodyWidth * (bird ? 0.12 : 0.28);
    // Lifts the body's middle so that the feet meet the ground at the armature's origin. With four
    // legs, a body 40 high and legs 20 high, hip is 15 and bodyY is -36: the legs start at -21 and
    // end at -1.
    const double bodyY = -(s.legHeight + hip + 1);
    const PointD shoulder = CreaturePainter::shoulderOf(s);
    const SlotSpec headSlot{"head", shoulder.x, shoulder.y, {head}, {}};
    for (const Movement& movement : movements) {
        ArmatureDraft armature{assetName + movement.suffix, {}, {{"1", movement.motion}}};
        if (!bird) {
            // The letters pair the legs diagonally: the far front leg is a "b" like the near rear
            // one, and the far rear leg an "a" like the near front one. The far legs go in before
            // the body so that they lie behind it, shifted 5 to the right to stay visible.
            armature.slots.push_back({"leg_b_far", front + 5, hip, {leg}, {}});
            armature.slots.push_back({"leg_a_far", rear + 5, hip, {leg}, {}});
        }
        SlotSpec bodySlot{"body", 0, bodyY, {body}, {}};
        // The legs and the head hang from the body slot, so flipping this one slot turns the whole
        // creature and no second set of pictures is needed.
        bodySlot.scaleX = movement.away ? -1 : 1;
        armature.slots.push_back(bodySlot);
        armature.slots.push_back({"leg_a", front, hip, {leg}, {}});
        armature.slots.push_back({"leg_b", rear, hip, {leg}, {}});
        armature.slots.push_back(headSlot);
        // A test for the prefix "animal": a creature with any other name still gets its ready
        // armature, but without the star.
        if (movement.motion == Motion::Ready && assetName.rfind("animal", 0) == 0)
            armature.slots.push_back({"mark", 0, -s.bodyHeight * 0.6 - 6, {"ready_mark"}, {}});
        catalog_.addArmature(ARMATURES, std::move(armature));
    }
}

// Trucks rest with their cab towards the viewer ("", "_1"), and drive towards or away from it.
void WalkerArtCatalog::collectTrucks() {
    for (const auto& row : rows("trucks.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        for (const bool away : {false, true}) {
            const std::string picture = name + (away ? "_away" : "_towards");
            // The truck is painted around its canvas's origin, so a second canvas on the same
            // bitmap moves the origin to the middle of the 1.6 by 1.6 cell square. Without it the
            // truck would be centred on the square's top corner.
            catalog_.addPicture(ARMATURES, MapDraft::standing(picture, 1.6, 1.6, 100, [name, away](IsoCanvas& iso) {
                IsoCanvas centred(iso.bitmap(), iso.at(0.8, 0.8));
                VehiclePainter::truck(centred, name, away);
            }));
        }
        // Of these six armatures "_2" alone shows the away picture; the resting ones share the
        // towards picture with "_1".
        const std::vector<Movement> movements = {{"", Motion::Rest}, {"_1", Motion::Walk}, {"_2", Motion::Walk, true},
                                                 {"_3", Motion::Rest}, {"_4", Motion::Rest}, {"_5", Motion::Rest}};
        for (const Movement& movement : movements) {
            // The truck's picture is centred on its cell: its footprint's top corner lies 0.8 cells up.
            const std::string picture = name + (movement.away ? "_away" : "_towards");
            // A cell along either axis goes down 25 pixels, so 0.8 cells along both make 25 * 1.6
            // = 40, while their sideways shifts cancel out.
            catalog_.addArmature(ARMATURES, {name + movement.suffix, {SlotSpec{"body", 0, -40, {picture}, {}}}, {{"1", movement.motion}}});
        }
    }
}

void WalkerArtCatalog::collectTrain() {
    const double length = VehiclePainter::TRAIN_LENGTH;
    // The picture runs past the train's ends for its track; the body slot moves it back by as much,
    // so that the train still starts at the armature's origin.
    const double beyond = VehiclePainter::TRACK_BEYOND;
    // The picture covers 4.6 + 2 * 0.8 = 6.2 cells along gx. The shifted canvas starts the train
    // 0.8 cells in, which leaves room for the track before it.
    catalog_.addPicture(ARMATURES, MapDraft::standing("train_1_body", length + 2 * beyond, 2, 80, [beyond](IsoCanvas& iso) {
        IsoCanvas shifted(iso.bitmap(), iso.at(beyond, 0));
        VehiclePainter::train(shifted);
    }));
    catalog_.addPicture(ARMATURES, MapDraft::around("smoke_puff", 40, 32, 20, 30, EffectPainter::smokePuff));
    // Smoke from the engine's chimney, near the front end; it hangs from the body, which is moved by
    // the track's stretch.
    const double gx = length - 0.25;
    const double gy = 1.0;
    // The body slot moves by (-40, -20), and the "+ beyond" in the smoke's place adds the same
    // (40, 20) back. The smoke is at (207.5, 77.75) from the body, which is (167.5, 57.75) from
    // the armature's origin. Change the two slots together, or the smoke leaves the chimney.
    catalog_.addArmature(ARMATURES, {TRAIN,
                                     {SlotSpec{"body", -50 * beyond, -25 * beyond, {"train_1_body"}, {}},
                                      SlotSpec{"smoke", 50 * (gx - gy + beyond), 25 * (gx + gy + beyond) - 76, {"smoke_puff"}, {}}},
                                     {{"1", Motion::Puff}}});
}

void WalkerArtCatalog::collectShopGuests() {
    for (const auto& row : rows("shopGuests.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        const FigurePainter::Look look = FigurePainter::guestLook(name);
        addFigure(SHOP_GUESTS, name, look, {{"_1", Motion::Walk}, {"_2", Motion::Walk, true}, {"_3", Motion::Still}, {"_4", Motion::Still}});
        // Must use the same set and look as the call before it, because the mood figure borrows
        // the torso and leg pictures which that call added.
        addMoodFigure(SHOP_GUESTS, "s_" + name, look);
    }
}

// Puts a figure together from pictures that its callers add; the head's name is passed in because
// moods and directions have different heads. At height 100 the body slot is at -34 and the legs
// start 2 above it, at -36; the leg picture is 36 long, so the feet end at 0.
ArmatureDraft WalkerArtCatalog::figureArmature(const std::string& name, const std::string& assetName,
                                               const FigurePainter::Look& look, const std::string& head,
                                               const Movement& movement) const {
    const double width = look.height * 0.3;
    const double hips = look.height * 0.34;
    const double shoulders = look.height * 0.32;
    const std::string side = movement.away ? "_back" : "";
    return ArmatureDraft{name,
                         {SlotSpec{"leg_a", -width * 0.22, -2, {assetName + "_leg"}, {}},
                          SlotSpec{"leg_b", width * 0.22, -2, {assetName + "_leg"}, {}},
                          SlotSpec{"body", 0, -hips, {assetName + "_torso" + side}, {}},
                          SlotSpec{"head", 0, -shoulders + 2, {head}, {}}},
                         {{"1", movement.motion}}};
}

// Draws the head and torso from the front and from behind, and one leg picture for both legs and
// both directions. Moving away switches to the "_back" pictures instead of mirroring, as the
// creatures do.
void WalkerArtCatalog::addFigure(const std::string& set, const std::string& assetName, const FigurePainter::Look& look,
                                 const std::vector<Movement>& movements) {
    const int width = FigurePainter::widthOf(look) + 8;
    const int headWidth = int(look.height * 0.17 * 3.1) + 2;
    const int headHeight = int(look.height * 0.17 * 3.2) + 2;
    const int torsoHeight = FigurePainter::torsoHeight(look);
    const double legLength = look.height * 0.34 + 2;
    for (const bool back : {false, true}) {
        const std::string side = back ? "_back" : "";
        catalog_.addPicture(set, MapDraft::around(assetName + "_head" + side, headWidth, headHeight, headWidth / 2.0, headHeight,
                                                  [look, back](auto& picture) { FigurePainter::head(picture, look, back, Mood::Plain); }));
        // A backpack adds 6 rows to the picture, and the pivot moves down by the same 6. The hips
        // thus keep their distance from the bottom edge, and the extra room is all at the top.
        catalog_.addPicture(set, MapDraft::around(assetName + "_torso" + side, width, torsoHeight + (look.backpack ? 6 : 0), width / 2.0,
                                                  torsoHeight + (look.backpack ? 6 : 0) - FigurePainter::TORSO_BELOW_HIPS,
                                                  [look, back](auto& picture) { FigurePainter::torso(picture, look, back); }));
    }
    // The leg is at least 5 wide before the margin of 2 is added: height 50 gives int(4.5) = 4,
    // raised to 5, so 7 in all.
    const int legWidth = std::max(5, int(look.height * 0.3 * 0.3)) + 2;
    catalog_.addPicture(set, MapDraft::around(assetName + "_leg", legWidth, int(legLength), legWidth / 2.0, 0,
                                              [look](auto& picture) { FigurePainter::leg(picture, look); }));
    for (const Movement& movement : movements) {
        const std::string head = assetName + "_head" + (movement.away ? "_back" : "");
        catalog_.addArmature(set, figureArmature(assetName + movement.suffix, assetName, look, head, movement));
    }
}

// Gives a guest three still armatures seen from the front, "_1" pleased, "_2" plain and "_3"
// angry, which differ in their heads alone.
void WalkerArtCatalog::addMoodFigure(const std::string& set, const std::string& assetName, const FigurePainter::Look& look) {
    // Drops the two characters of the "s_" prefix to get back the name under which the torso and
    // leg were added. The name passed in must therefore start with a prefix of exactly that
    // length.
    const std::string stem = assetName.substr(2);
    const int headWidth = int(look.height * 0.17 * 3.1) + 2;
    const int headHeight = int(look.height * 0.17 * 3.2) + 2;
    const std::pair<const char*, Mood> moods[] = {{"_1", Mood::Pleased}, {"_2", Mood::Plain}, {"_3", Mood::Angry}};
    for (const auto& [suffix, mood] : moods) {
        const std::string head = assetName + "_head" + suffix;
        catalog_.addPicture(set, MapDraft::around(head, headWidth, headHeight, headWidth / 2.0, headHeight,
                                                  [look, mood = mood](auto& picture) { FigurePainter::head(picture, look, false, mood); }));
        catalog_.addArmature(set, figureArmature(assetName + suffix, stem, look, head, {suffix, Motion::Still}));
    }
}

// Draws each villager's clips in table order and keeps the looks, in that order, for the co-op
// worker, whose head needs them all at once.
void WalkerArtCatalog::collectVillagers() {
    std::vector<std::pair<std::string, FigurePainter::Look>> villagers;
    // The request bubble over a villager lives beside the villagers' frames, its tail on its pivot.
    for (const std::string& clips : {VILLAGER_CLIPS, SECOND_VILLAGER_CLIPS})
        catalog_.addPicture(clips, MapDraft::around("hasOrder", 48, 56, 24, 56, EffectPainter::requestBubble));
    for (const auto& row : rows("npcs.json")) {
        const std::string name = TableRow::text(row, "assetName");
        if (name.empty()) continue;
        // A villager is drawn at 1.2 times its art (1.4 for the youngest two), and its request bubble
        // floats at its height: the art is that height at that scale.
        const int id = TableRow::number(row, "id", 0);
        // A villager 120 tall, also the default, is drawn 100 high at scale 1.2, and 86 high (85.7
        // rounded) at 1.4.
        const double scale = id == 4 || id == 5 ? 1.4 : 1.2;
        const FigurePainter::Look look =
            FigurePainter::villagerLook(name, TableRow::text(row, "name"), int(std::lround(TableRow::number(row, "tall", 120) / scale)));
        // A row without the key counts as 3 and lands in the first set; 8 alone selects the
        // second.
        const std::string& clips = TableRow::number(row, "assetHelperKey", 3) == 8 ? SECOND_VILLAGER_CLIPS : VILLAGER_CLIPS;
        addVillagerClips(clips, name, look);
        villagers.emplace_back(name, look);
    }
    collectCoopWorker(villagers);
}

// Each pose is drawn once; every later frame that shows it, in any movement, repeats its picture.
void WalkerArtCatalog::addVillagerClips(const std::string& set, const std::string& assetName, const FigurePainter::Look& look) {
    // All poses share one picture size and one pivot at the feet, so the villager stays in place
    // when the frame changes, and a repeated frame has the same size as the picture it refers to.
    const int width = FigurePainter::widthOf(look, Pose::Laugh) + 10;
    const int height = FigurePainter::heightOf(look);
    std::map<std::pair<Pose, bool>, std::string> drawn;
    for (const auto& [movement, clip] : VILLAGER_MOVEMENTS) {
        const std::string stem = assetName + "." + movement;
        int frame = 0;
        for (const ClipFrame& part : clip)
            for (int repeat = 0; repeat < part.frames; ++repeat) {
                // The frame number runs on through all parts of a movement and starts again at 0
                // for the next movement.
                const std::string name = frameName(stem, frame++);
                PictureDraft draft = MapDraft::around(name, width, height, width / 2.0, height - 1.0, [look, part](auto& picture) {
                    FigurePainter::figure(picture, look, part.pose, part.back);
                });
                // try_emplace keeps the name of the first frame with this pose and side. In
                // movement "1", frames 3 to 5 stand: frame 3 is drawn, while 4, 5 and 9 to 11
                // refer to it, as do the standing frames of "3" and "4". Of a villager's 77
                // frames, 9 are drawn.
                const auto [first, isNew] = drawn.try_emplace({part.pose, part.back}, name);
                if (!isNew) draft.sameAs = first->second;
                catalog_.addPicture(set, std::move(draft));
            }
    }
}

// The worker of a co-op slot: a body with a "head" slot whose armature shows, in the animation named
// by a villager's id, that villager's face.
void WalkerArtCatalog::collectCoopWorker(const std::vector<std::pair<std::string, FigurePainter::Look>>& villagers) {
    FigurePainter::Look worker;
    worker.height = 62;
    worker.shirt = 0xFF6B8E3A;
    worker.trousers = 0xFF4A6A9A;
    ArmatureDraft head{"coop_worker_head", {SlotSpec{"head", 0, 0, {}, {}}}, {}};
    for (std::size_t i = 0; i < villagers.size(); ++i) {
        const auto& [name, look] = villagers[i];
        FigurePainter::Look face = look;
        // Every face is drawn at the worker's height, not the villager's own, so that all heads
        // fit the same neck and the same picture size.
        face.height = worker.height;
        const std::string picture = name + "_coop_face";
        const int size = int(worker.height * 0.17 * 3.2) + 2;
        catalog_.addPicture(ARMATURES, MapDraft::around(picture, size, size, size / 2.0, size,
                                                        [face](auto& bitmap) { FigurePainter::head(bitmap, face, false, Mood::Pleased); }));
        head.slots[0].pictures.push_back(picture);
        // The index i points at the picture pushed just before, so the two lists must grow
        // together. The animation's name is what follows the first underscore, "7" for "npc_7"; a
        // name without one is used whole, since npos + 1 wraps to 0.
        head.animations.push_back({name.substr(name.find('_') + 1), Motion::Talk, int(i)});
    }
    // With no villagers the head still gets one resting animation, so the armature is never
    // without any.
    if (head.animations.empty()) head.animations.push_back({"1", Motion::Rest});
    catalog_.addArmature(ARMATURES, std::move(head));
    const int width = FigurePainter::widthOf(worker) + 8;
    const int height = int(worker.height * 0.68) + 6;
    catalog_.addPicture(ARMATURES, MapDraft::around("coop_worker_body", width, height, width / 2.0, height - 1.0,
                                                    [worker](auto& picture) { FigurePainter::body(picture, worker); }));
    // The head slot holds no picture of its own but the head armature, whose animation can thus be
    // chosen apart from the body's work motion. The body stands at the origin, so the head's
    // offset of about -39 is also its height above the ground.
    catalog_.addArmature(ARMATURES, {"coop_worker",
                                     {SlotSpec{"body", 0, 0, {"coop_worker_body"}, {}},
                                      SlotSpec{"head", 0, -worker.height * 0.66 + 2, {}, {"coop_worker_head"}}},
                                     {{"1", Motion::Work}}});
}

}  // namespace orvo::assets
