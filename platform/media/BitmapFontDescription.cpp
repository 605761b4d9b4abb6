/*
 * Turns the XML text of a bitmap font description into a BitmapFontDescription and answers glyph
 * and kerning lookups on it. Loading a file only reads its text and hands it to the parser, which
 * fills one font object from info, common, pages, chars and kernings in that order. The helpers
 * carry the source name along so that their errors can name it. A missing info or common element
 * is an error, while absent pages, chars or kernings just leave their containers empty.
 */
#include "platform/media/BitmapFontDescription.h"

#include <cstring>

#include "platform/media/MediaError.h"
#include "platform/media/XmlElementReader.h"

namespace platform {

namespace {

pugi::xml_node requiredChild(pugi::xml_node parent, const char* name, const std::string& sourceName) {
    const pugi::xml_node child = parent.child(name);
    if (!child) throw MediaError(sourceName + ": the font description has no <" + name + "> element");
    return child;
}

// The range is checked while the id is still signed: -1 would otherwise turn into the key
// 4294967295.
std::uint32_t codePoint(const XmlElementReader& reader, const char* attribute, const std::string& sourceName) {
    const int id = reader.requiredInt(attribute);
    if (id < 0 || id > 0x10FFFF) {
        throw MediaError(sourceName + ": character id " + std::to_string(id) + " is not a code point");
    }
    return std::uint32_t(id);
}

void readPages(BitmapFontDescription& font, pugi::xml_node root, const std::string& sourceName) {
    // The map sorts by id, so the page elements may stand in any order in the XML.
    std::map<int, std::string> pagesById;
    for (const pugi::xml_node element : root.child("pages").children("page")) {
        const XmlElementReader reader(element, sourceName);
        const int id = reader.requiredInt("id");
        // emplace reports false for an id already present, which is how a repeated page is caught.
        if (id < 0 || !pagesById.emplace(id, reader.requiredString("file")).second) {
            throw MediaError(sourceName + ": page id " + std::to_string(id) + " is negative or repeated");
        }
    }
    for (auto& [id, file] : pagesById) {
        // The pages stored so far give the next expected id. With ids 0 and 2, the second pass
        // compares 2 with a size of 1 and reports page 1 as missing.
        if (id != int(font.pages.size())) {
            throw MediaError(sourceName + ": page ids must run from 0 without gaps, page " +
                             std::to_string(font.pages.size()) + " is missing");
        }
        font.pages.push_back(std::move(file));
    }
}

// The glyph's id and rectangle must be given; offsets, advance and page fall back to 0.
BitmapFontChar readChar(const XmlElementReader& reader, const std::string& sourceName) {
    BitmapFontChar glyph;
    glyph.id = codePoint(reader, "id", sourceName);
    glyph.x = reader.requiredInt("x");
    glyph.y = reader.requiredInt("y");
    glyph.width = reader.requiredInt("width");
    glyph.height = reader.requiredInt("height");
    glyph.xoffset = reader.intOr("xoffset", 0);
    glyph.yoffset = reader.intOr("yoffset", 0);
    glyph.xadvance = reader.intOr("xadvance", 0);
    glyph.page = reader.intOr("page", 0);
    return glyph;
}

}  // namespace

BitmapFontDescription BitmapFontDescription::loadFile(const std::string& file) {
    return parse(XmlElementReader::readFile(file), file);
}

BitmapFontDescription BitmapFontDescription::parse(const std::string& xml, const std::string& sourceName) {
    // The nodes below are handles into this document, so it has to outlive them; the returned font
    // holds its own strings.
    const pugi::xml_document document = XmlElementReader::parseDocument(xml, sourceName);
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "font") != 0) {
        throw MediaError(sourceName + ": the root element is <" + std::string(root.name()) + ">, not <font>");
    }
    BitmapFontDescription font;
    const XmlElementReader info(requiredChild(root, "info", sourceName), sourceName);
    font.face = info.requiredString("face");
    font.size = info.intOr("size", 0);
    font.bold = info.flagOr("bold", false);
    font.italic = info.flagOr("italic", false);

    const XmlElementReader common(requiredChild(root, "common", sourceName), sourceName);
    font.lineHeight = common.requiredInt("lineHeight");
    font.base = common.intOr("base", 0);
    font.scaleW = common.intOr("scaleW", 0);
    font.scaleH = common.intOr("scaleH", 0);

    readPages(font, root, sourceName);
    // A repeated glyph replaces the earlier one, as a later definition does in the font tools' output.
    for (const pugi::xml_node element : root.child("chars").children("char")) {
        const BitmapFontChar glyph = readChar(XmlElementReader(element, sourceName), sourceName);
        font.chars[glyph.id] = glyph;
    }
    for (const pugi::xml_node element : root.child("kernings").children("kerning")) {
        const XmlElementReader reader(element, sourceName);
        font.kernings[{codePoint(reader, "first", sourceName), codePoint(reader, "second", sourceName)}] =
            reader.requiredInt("amount");
    }
    return font;
}

// The pointer refers to the entry inside chars, so it lasts only as long as that entry does. Null
// means the font has no such glyph.
const BitmapFontChar* BitmapFontDescription::findChar(std::uint32_t id) const {
    const auto found = chars.find(id);
    return found == chars.end() ? nullptr : &found->second;
}

// The order of the pair matters: an amount stored for (65, 86) is not found for (86, 65).
int BitmapFontDescription::kerning(std::uint32_t first, std::uint32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace platform
