/*
 * Reads a texture atlas description from XML into a plain list of regions. loadFile only fetches
 * the text; parse checks the root and turns each region element into one entry. The source name is
 * passed down to each reader along the way.
 */
#include "platform/media/AtlasDescription.h"

#include <cstring>

#include "platform/media/MediaError.h"
#include "platform/media/XmlElementReader.h"

namespace platform {

namespace {

std::optional<float> optionalFloat(const XmlElementReader& reader, const char* attribute) {
    const std::optional<double> value = reader.optionalNumber(attribute);
    // Narrows to float but keeps "absent" apart from zero, which the frame and pivot fields rely
    // on.
    return value ? std::optional<float>(float(*value)) : std::nullopt;
}

AtlasSubTexture readSubTexture(const XmlElementReader& reader) {
    AtlasSubTexture region;
    region.name = reader.requiredString("name");
    region.x = float(reader.requiredNumber("x"));
    region.y = float(reader.requiredNumber("y"));
    region.width = float(reader.requiredNumber("width"));
    region.height = float(reader.requiredNumber("height"));
    const std::optional<float> frameWidth = optionalFloat(reader, "frameWidth");
    const std::optional<float> frameHeight = optionalFloat(reader, "frameHeight");
    // A frame needs both sizes; with only one of them the region counts as untrimmed. Missing
    // offsets become 0.
    if (frameWidth && frameHeight) {
        region.frame = AtlasFrame{float(reader.numberOr("frameX", 0)), float(reader.numberOr("frameY", 0)),
                                  *frameWidth, *frameHeight};
    }
    region.pivotX = optionalFloat(reader, "pivotX");
    region.pivotY = optionalFloat(reader, "pivotY");
    region.rotated = reader.flagOr("rotated", false);
    return region;
}

}  // namespace

AtlasDescription AtlasDescription::loadFile(const std::string& file) {
    return parse(XmlElementReader::readFile(file), file);
}

AtlasDescription AtlasDescription::parse(const std::string& xml, const std::string& sourceName) {
    const pugi::xml_document document = XmlElementReader::parseDocument(xml, sourceName);
    const pugi::xml_node root = document.document_element();
    // The name must match exactly, including case. pugixml gives an empty name for a missing root,
    // so that case is refused here too.
    if (std::strcmp(root.name(), "TextureAtlas") != 0) {
        throw MediaError(sourceName + ": the root element is <" + std::string(root.name()) +
                         ">, not <TextureAtlas>");
    }
    AtlasDescription description;
    description.imagePath_ = XmlElementReader(root, sourceName).optionalString("imagePath");
    // Only direct children of this name are read; other elements are skipped without an error.
    // Repeated region names are all kept.
    for (const pugi::xml_node element : root.children("SubTexture")) {
        description.subTextures_.push_back(readSubTexture(XmlElementReader(element, sourceName)));
    }
    return description;
}

const AtlasSubTexture* AtlasDescription::find(const std::string& name) const {
    for (const AtlasSubTexture& region : subTextures_) {
        // The pointer refers into this description's own list, so it must not outlive the
        // description. Among repeated names the earliest in the document wins.
        if (region.name == name) return &region;
    }
    return nullptr;
}

}  // namespace platform
