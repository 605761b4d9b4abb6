// make-assets: draws the game's placeholder art, fonts and sounds into an asset tree.
//   make-assets <content table folder> <output folder>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "AssetCatalog.h"
#include "AtlasWriter.h"
#include "BitmapFontWriter.h"
#include "SettingArt.h"
#include "SkeletonWriter.h"
#include "StartupArt.h"
#include "WaveWriter.h"

namespace {

using namespace orvo::assets;
namespace fs = std::filesystem;

// The number fonts also write the version line under the loading bar: the application's label and
// its version in brackets.
const std::string STAND_IN_LIST = "stand-ins.txt";

const std::string NUMBER_GLYPHS = " 0123456789,.:/+-%x()abcdefghijklmnopqrstuvwxyz";
const std::string LATIN = [] {
    std::string characters;
    for (char c = 32; c < 127; ++c) characters += c;
    return characters;
}();

const BitmapFontSpec FONTS[] = {
    {"plain", LATIN, 20, false},
    {"stroke", LATIN, 20, true},
    {"gnb_num_plain", NUMBER_GLYPHS, 18, false},
    {"gnb_num_stroke", NUMBER_GLYPHS, 18, true},
};

constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5;
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.0, A4 = 440.0, F4 = 349.23, D4 = 293.66;

// The game asks for its sounds by their shipped names ("btn_click.mp3"); the placeholders keep those base
// names as WAV files, which the game's sound output opens in their place.
struct SoundSpec {
    const char* file;
    std::vector<Note> notes;
    double volume;
};

const SoundSpec SOUNDS[] = {
    {"gain_1.wav", {{C5, 0.07}, {E5, 0.07}, {G5, 0.12}}, 0.5},
    {"gain_2.wav", {{E5, 0.06}, {G5, 0.06}, {C6, 0.14}}, 0.5},
    {"gain_3.wav", {{G5, 0.05}, {A5, 0.05}, {C6, 0.05}, {G5, 0.05}, {C6, 0.16}}, 0.5},
    {"popup.wav", {{A5, 0.05}, {D5, 0.09}}, 0.4},
    {"btn_click.wav", {{C6, 0.03}}, 0.35},
    // A short rising call for a level reached, ending on a held high note.
    {"fanfare.wav", {{G4, 0.12}, {C5, 0.12}, {E5, 0.12}, {G5, 0.2}, {0, 0.06}, {E5, 0.1}, {C6, 0.5}}, 0.5},
    // A gentle loop: two bars that end where they start so the music repeats without a seam.
    {"bgm.wav",
     {{C4, 0.4}, {E4, 0.4}, {G4, 0.4}, {E4, 0.4}, {F4, 0.4}, {A4, 0.4}, {G4, 0.8},
      {E4, 0.4}, {D4, 0.4}, {C4, 0.4}, {D4, 0.4}, {E4, 0.4}, {D4, 0.4}, {C4, 0.8}},
     0.3},
};

// The stand-ins of a set as lines "<atlas>\t<picture>", the atlas named as its description file is.
void listStandIns(std::string& list, const std::string& atlas, const std::vector<PictureDraft>& pictures) {
    for (const PictureDraft& picture : pictures)
        if (picture.isStandIn()) list += atlas + "\t" + picture.name + "\n";
}

void writeArt(const AssetCatalog& catalog, const fs::path& out) {
    PlaceholderPainter painter;
    AtlasWriter atlases(painter);
    std::string standIns;
    for (const TextureSet& set : catalog.textureSets()) {
        atlases.write(set.pictures, out / "png" / (set.file + ".png"), out / "xml" / (set.file + ".xml"),
                      set.file + ".png");
        listStandIns(standIns, set.file, set.pictures);
    }
    for (const SkeletonSet& set : catalog.skeletonSets()) {
        const std::string texture = set.file + "_texture";
        atlases.write(set.pictures, out / "png" / (texture + ".png"), out / "xml" / (texture + ".xml"),
                      texture + ".png");
        writeTextFile(out / "xml" / (set.file + "_skeleton.xml"), SkeletonWriter::write(set.file, set.armatures));
        listStandIns(standIns, texture, set.pictures);
    }
    writeTextFile(out / "placeholders.txt", atlases.standInList());
    fs::create_directories(out / "gnb");
    for (const PictureDraft& picture : catalog.hudPictures())
        painter.paint(picture).savePng((out / "gnb" / (picture.name + ".png")).string());
    listStandIns(standIns, "gnb", catalog.hudPictures());
    // Which pictures still stand in for art not drawn yet, for the content checks and the art tests.
    writeTextFile(out / STAND_IN_LIST, standIns);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-assets <content table folder> <output folder>\n";
        return 2;
    }
    try {
        const fs::path out = argv[2];
        writeArt(AssetCatalog::fromTables(argv[1]), out);
        StartupArt().write(out);
        SettingArt().write(out);
        BitmapFontWriter fonts;
        for (const BitmapFontSpec& font : FONTS) fonts.write(font, out / "font");
        for (const SoundSpec& sound : SOUNDS) WaveWriter::write(sound.notes, sound.volume, out / "sound" / sound.file);
        writeTextFile(out / ".complete", "");
    } catch (const std::exception& e) {
        std::cerr << "make-assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
