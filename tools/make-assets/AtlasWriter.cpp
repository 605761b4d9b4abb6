#include "AtlasWriter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "platform/media/MaxRectsPacker.h"

namespace orvo::assets {

// Apostrophes pass through unchanged, so the result belongs inside double-quoted attributes.
std::string xmlEscape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void writeTextFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    // One test covers a failed open as well, since writing to an unopened stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void AtlasWriter::write(const std::vector<PictureDraft>& pictures, const std::filesystem::path& imageFile,
                        const std::filesystem::path& xmlFile, const std::string& imageName) {
    constexpr int MAX_HEIGHT = 8192;
    // Tall pictures first pack tighter; the description keeps the catalog's order.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pictures[a].height > pictures[b].height; });
    platform::MaxRectsPacker packer(ATLAS_WIDTH, MAX_HEIGHT);
    std::vector<platform::PixelRect> places(pictures.size());
    std::map<std::string, std::size_t> placed;
    // Starting at 2 keeps the image from having zero height when there is nothing to pack.
    int usedHeight = 2;
    for (const std::size_t i : order) {
        if (!pictures[i].sameAs.empty()) continue;
        // The padding is added on the right and below only; the stored place keeps the picture's
        // bare size.
        const auto place = packer.insert(pictures[i].width + PADDING, pictures[i].height + PADDING);
        if (!place) throw std::runtime_error(imageName + ": no room for " + pictures[i].name);
        places[i] = {place->x, place->y, pictures[i].width, pictures[i].height};
        usedHeight = std::max(usedHeight, place->bottom());
        // Only pictures with pixels of their own are entered, so a repeat of a repeat is rejected
        // below as unknown.
        placed[pictures[i].name] = i;
    }
    // Repeats wait for a second pass, so one may come before its original in the catalog.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].sameAs.empty()) continue;
        const auto original = placed.find(pictures[i].sameAs);
        if (original == placed.end()) throw std::runtime_error(imageName + ": " + pictures[i].name + " repeats an unknown picture");
        places[i] = places[original->second];
    }
    // An even height keeps every pixel of the half-resolution alpha mask inside the image.
    platform::BitmapData atlas(ATLAS_WIDTH, usedHeight + usedHeight % 2, true, 0);
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" << xmlEscape(imageName) << "\">\n";
    std::map<std::string, std::string> labels;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PictureDraft& draft = pictures[i];
        if (draft.sameAs.empty()) {
            atlas.copyPixels(painter_.paint(draft), {0, 0, draft.width, draft.height}, places[i].x, places[i].y);
            // A label that names the picture marks a stand-in; other labels are a button's or a sign's words.
            if (painter_.drewLabel() && draft.name.rfind(draft.label, 0) == 0) labels[draft.name] = draft.label;
        }
        // A repeat looks up its original's label but is listed under its own name.
        const auto label = labels.find(draft.sameAs.empty() ? draft.name : draft.sameAs);
        if (label != labels.end()) standInList_ += imageName + "\t" + draft.name + "\t" + label->second + "\n";
        // The size comes from the draft itself, so a repeat must have its original's size to cover
        // the same pixels.
        xml << "  <SubTexture name=\"" << xmlEscape(draft.name) << "\" x=\"" << places[i].x << "\" y=\""
            << places[i].y << "\" width=\"" << draft.width << "\" height=\"" << draft.height << "\" pivotX=\""
            << draft.resolvedPivotX() << "\" pivotY=\"" << draft.resolvedPivotY() << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    std::filesystem::create_directories(imageFile.parent_path());
    atlas.savePng(imageFile.string());
    writeTextFile(xmlFile, xml.str());
}

}  // namespace orvo::assets
