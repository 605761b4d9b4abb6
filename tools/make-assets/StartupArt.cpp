/*
 * Turns the pictures painted by pictures_ into atlases, skeletons and loose PNGs under one output
 * folder. Each atlas picture passes through drawn(), directly or by its two shorthands, and its
 * pixels stay inside the draft until the atlas is painted. writeAtlas puts an image under png and
 * its description under xml; writeSkeleton calls it first and then adds bones, slots and a
 * ready-made animation text. Regions, parts and timelines are tied together by name alone, so a
 * renamed picture or bone has to change wherever it is mentioned.
 */
#include "StartupArt.h"

#include "AtlasWriter.h"
#include "PlaceholderPainter.h"

namespace orvo::assets {
namespace {

namespace fs = std::filesystem;

// A hand-drawn picture as an atlas region; its pivot is given as shares of its width and height.
PictureDraft drawn(std::string name, platform::BitmapData picture, double pivotShareX, double pivotShareY) {
    // The size is read here, before the next statement moves the picture away. A 1400 by 320
    // picture with shares 0.5 and 1.0 gets its pivot at (700, 320).
    PictureDraft draft{std::move(name), picture.width(), picture.height(), Shape::Panel, "",
                       picture.width() * pivotShareX, picture.height() * pivotShareY};
    // The closure owns the pixels, so the draft can still be painted after this function has
    // returned.
    draft.drawing = [picture = std::move(picture)](platform::BitmapData& out) {
        out.copyPixels(picture, {0, 0, picture.width(), picture.height()}, 0, 0);
    };
    return draft;
}

// A middle pivot suits parts that turn or scale about their own centre, such as the emblem and the
// sails.
PictureDraft centred(std::string name, platform::BitmapData picture) {
    return drawn(std::move(name), std::move(picture), 0.5, 0.5);
}

// With the pivot on the middle of the lower edge, a part's y is the height of its foot.
PictureDraft standing(std::string name, platform::BitmapData picture) {
    return drawn(std::move(name), std::move(picture), 0.5, 1.0);
}

// 24 frames a second. The emblem grows in with a small overshoot and a turn, the name slides in after
// it and the line below fades in last; a second of stillness, then the animation ends.
const char* const LOGO_ANIMATION = R"(    <animation name="intro" duration="66" loop="0">
      <timeline bone="emblem">
        <frame t="0" scaleX="0.2" scaleY="0.2" rotation="-120" alpha="0"/>
        <frame t="12" scaleX="1.12" scaleY="1.12" rotation="8"/>
        <frame t="18" scaleX="0.96" scaleY="0.96" rotation="-2"/>
        <frame t="22"/>
      </timeline>
      <timeline bone="name">
        <frame t="0" x="-80" alpha="0"/>
        <frame t="14" x="-80" alpha="0"/>
        <frame t="26"/>
      </timeline>
      <timeline bone="tagline">
        <frame t="0" alpha="0"/>
        <frame t="26" alpha="0"/>
        <frame t="38"/>
      </timeline>
    </animation>
)";

// to_string gives six decimals, so 20 arrives as "20.000000"; trimming zeros leaves "20." and
// dropping the point leaves "20". The point stops the trimming, which is why the zero of the 20
// itself survives.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Ten seconds that repeat without a seam: the sails make three whole turns, a quarter turn between
// keyframes, and the clouds drift out and back.
std::string titleAnimation() {
    constexpr int DURATION = 240;
    constexpr int TURNS = 3;
    constexpr int STEPS = TURNS * 4;
    std::string xml = "    <animation name=\"idle\" duration=\"" + std::to_string(DURATION) + "\" loop=\"1\">\n" +
                      "      <timeline bone=\"sails\">\n";
    // The end step is included so that a keyframe falls on the last frame. With 12 steps of 20
    // frames, step 3 is frame 60 at 270 degrees and step 12 is frame 240 at 1080, the same pose as
    // 0.
    for (int step = 0; step <= STEPS; ++step)
        xml += "        <frame t=\"" + number(double(DURATION) * step / STEPS) + "\" rotation=\"" +
               std::to_string(90 * step) + "\"/>\n";
    xml += "      </timeline>\n";
    const std::pair<const char*, int> drifts[] = {{"cloud1", 60}, {"cloud2", -45}, {"cloud3", 35}};
    // The first and last frames are alike, which closes the loop; cloud1 reaches its offset of 60
    // halfway, at frame 120.
    for (const auto& [cloud, drift] : drifts)
        xml += std::string("      <timeline bone=\"") + cloud + "\">\n        <frame t=\"0\"/>\n        <frame t=\"" +
               std::to_string(DURATION / 2) + "\" x=\"" + std::to_string(drift) + "\"/>\n        <frame t=\"" +
               std::to_string(DURATION) + "\"/>\n      </timeline>\n";
    return xml + "    </animation>\n";
}


}  // namespace

void StartupArt::write(const fs::path& out) {
    writeLogo(out);
    writeTitle(out);
    writeTitleSigns(out);
    writeLoadingGage(out);
    writeAgreementWindow(out);
}

// The armature's origin is the middle of the screen.
void StartupArt::writeLogo(const fs::path& out) {
    const std::vector<PictureDraft> pictures{centred("ostrel_emblem", pictures_.logoEmblem()),
                                             centred("ostrel_name", pictures_.logoName()),
                                             centred("ostrel_tagline", pictures_.logoTagline())};
    // These bone names are the ones that the timelines in LOGO_ANIMATION address.
    writeSkeleton(pictures, out, "ostrelTitle", "ostrelTitle",
                  {{"emblem", "ostrel_emblem", 0, -90}, {"name", "ostrel_name", 0, 80}, {"tagline", "ostrel_tagline", 0, 150}}, LOGO_ANIMATION);
}

// The armature's origin is the middle of the screen's bottom edge; the landscape rises from there
// under the sky that the title screen draws.
void StartupArt::writeTitle(const fs::path& out) {
    const std::vector<PictureDraft> pictures{
        centred("title_cloud", pictures_.cloud()),         standing("title_hills", pictures_.hills()),
        standing("title_meadow", pictures_.meadow()),       standing("title_tree", pictures_.tree()),
        standing("title_fence", pictures_.fence()),         standing("title_barn", pictures_.barn()),
        standing("title_windmill", pictures_.windmillTower()), centred("title_sails", pictures_.windmillSails())};
    // The order of this list becomes the z order, from cloud1 at 0 to the sails at 10. Three
    // clouds share one region, as do two trees. The sails have the windmill's x and sit 226 above
    // its foot, 14 pixels below the top of the 240 pixel tower, so the two must be moved together.
    const std::vector<Part> parts{{"cloud1", "title_cloud", -420, -610},  {"cloud2", "title_cloud", 130, -665},
                                  {"cloud3", "title_cloud", 520, -560},   {"hills", "title_hills", 0, -250},
                                  {"meadow", "title_meadow", 0, 0},       {"tree1", "title_tree", -250, -205},
                                  {"tree2", "title_tree", 590, -150},     {"barn", "title_barn", 370, -150},
                                  {"fence", "title_fence", -420, -40},    {"windmill", "title_windmill", -505, -165},
                                  {"sails", "title_sails", -505, -391}};
    writeSkeleton(pictures, out, "title", "titleBack", parts, titleAnimation());
}

void StartupArt::writeTitleSigns(const fs::path& out) {
    const std::pair<const char*, const char*> signs[] = {{"ko", TITLE_KO}, {"en", TITLE_EN}, {"ja", TITLE_JA}};
    // The signs are saved directly, not through writeAtlas, so the folder is made here; an
    // existing one is left as it is.
    fs::create_directories(out / "png");
    for (const auto& [lang, title] : signs)
        pictures_.titleSign(title).savePng((out / "png" / (std::string("title_logo_") + lang + ".png")).string());
}

void StartupArt::writeLoadingGage(const fs::path& out) {
    // A zero pivot places the bar by its top left corner, as with the agreement window's pictures
    // below.
    writeAtlas({drawn("titleLoadingGage", pictures_.loadingBar(), 0, 0)}, out, "titleLoadingGage");
}

void StartupArt::writeAgreementWindow(const fs::path& out) {
    writeAtlas({drawn("agree_window_back.png", pictures_.agreementBack(), 0, 0),
                drawn("agree_title.png", pictures_.agreementTitle(), 0, 0),
                drawn("agree_back.png", pictures_.agreementPanel(), 0, 0),
                drawn("agree_btn.png", pictures_.agreeButton(), 0, 0),
                drawn("agree_start_btn.png", pictures_.startButton(), 0, 0)},
               out, "agreementWindow");
}

void StartupArt::writeAtlas(const std::vector<PictureDraft>& pictures, const fs::path& out, const std::string& file) {
    PlaceholderPainter painter;
    // The last argument is the image's bare name, without the png folder.
    AtlasWriter(painter).write(pictures, out / "png" / (file + ".png"), out / "xml" / (file + ".xml"), file + ".png");
}

void StartupArt::writeSkeleton(const std::vector<PictureDraft>& pictures, const fs::path& out, const std::string& file,
                               const std::string& armature, const std::vector<Part>& parts,
                               const std::string& animation) {
    // For "title" this gives title_texture.png and title_texture.xml beside title_skeleton.xml.
    writeAtlas(pictures, out, file + "_texture");
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<skeleton name=\"" + file + "\" frameRate=\"24\">\n" +
                      "  <armature name=\"" + armature + "\">\n";
    for (const Part& part : parts)
        xml += "    <bone name=\"" + part.bone + "\" x=\"" + number(part.x) + "\" y=\"" + number(part.y) + "\"/>\n";
    // Each part gets one slot named like its bone, and z counts up in list order, so reordering
    // the parts changes their depth.
    int z = 0;
    for (const Part& part : parts)
        xml += "    <slot name=\"" + part.bone + "\" bone=\"" + part.bone + "\" z=\"" + std::to_string(z++) +
               "\" display=\"0\">\n      <display name=\"" + xmlEscape(part.picture) + "\"/>\n    </slot>\n";
    xml += animation + "  </armature>\n</skeleton>\n";
    writeTextFile(out / "xml" / (file + "_skeleton.xml"), xml);
}

}  // namespace orvo::assets
