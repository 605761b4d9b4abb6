/*
 * Turns the attributes of one pugixml element into strings, numbers, whole numbers and flags.
 * Numeric reads all go through optionalNumber, and the integer ones then pass toInt, so they share
 * one syntax and one set of checks. A fallback covers only an absent attribute; a present but
 * malformed number or flag still throws through fail. The static helpers come before that:
 * readFile supplies the text, parseDocument the document whose elements are read.
 */
#include "platform/media/XmlElementReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/media/MediaError.h"

namespace platform {

// Only a reference to sourceName is kept, so the string must outlive the reader; a temporary would
// dangle by the time fail uses it.
XmlElementReader::XmlElementReader(pugi::xml_node element, const std::string& sourceName)
    : element_(element), sourceName_(sourceName) {}

void XmlElementReader::fail(const char* attribute, const std::string& problem) const {
    std::string where = "<" + std::string(element_.name());
    // The name and id attributes are added when present, to tell apart elements that share a tag.
    if (const pugi::xml_attribute name = element_.attribute("name")) where += " name='" + std::string(name.value()) + "'";
    if (const pugi::xml_attribute id = element_.attribute("id")) where += " id='" + std::string(id.value()) + "'";
    where += ">";
    throw MediaError(sourceName_ + ": " + where + " attribute '" + attribute + "' " + problem);
}

std::string XmlElementReader::requiredString(const char* attribute) const {
    const pugi::xml_attribute value = element_.attribute(attribute);
    // Only absence fails here; an attribute that is present but empty returns an empty string.
    if (!value) fail(attribute, "is missing");
    return value.value();
}

std::string XmlElementReader::optionalString(const char* attribute, const std::string& fallback) const {
    const pugi::xml_attribute value = element_.attribute(attribute);
    return value ? std::string(value.value()) : fallback;
}

std::optional<double> XmlElementReader::optionalNumber(const char* attribute) const {
    const pugi::xml_attribute value = element_.attribute(attribute);
    if (!value) return std::nullopt;
    const char* begin = value.value();
    const char* end = begin + std::strlen(begin);
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (begin < end && *begin == '+') ++begin;
    double number = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Requiring stop to reach end rejects trailing text such as "12px". The isfinite test is
    // needed because from_chars also parses "inf" and "nan".
    if (begin == end || error != std::errc() || stop != end || !std::isfinite(number)) {
        fail(attribute, "is not a number: '" + std::string(value.value()) + "'");
    }
    return number;
}

double XmlElementReader::requiredNumber(const char* attribute) const {
    const std::optional<double> number = optionalNumber(attribute);
    if (!number) fail(attribute, "is missing");
    // fail never returns, so the optional holds a value here.
    return *number;
}

double XmlElementReader::numberOr(const char* attribute, double fallback) const {
    return optionalNumber(attribute).value_or(fallback);
}

int XmlElementReader::toInt(const char* attribute, double value) const {
    // The range is checked while the value is still a double, since converting one that does not
    // fit in an int is undefined. "3.0" and "1e3" pass, "2.5" does not.
    if (value != std::trunc(value) || value < -2147483648.0 || value > 2147483647.0) {
        fail(attribute, "is not a whole number");
    }
    return int(value);
}

int XmlElementReader::requiredInt(const char* attribute) const { return toInt(attribute, requiredNumber(attribute)); }

int XmlElementReader::intOr(const char* attribute, int fallback) const {
    const std::optional<double> number = optionalNumber(attribute);
    return number ? toInt(attribute, *number) : fallback;
}

bool XmlElementReader::flagOr(const char* attribute, bool fallback) const {
    const pugi::xml_attribute value = element_.attribute(attribute);
    if (!value) return fallback;
    const std::string text = value.value();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    fail(attribute, "is not true or false: '" + text + "'");
}

pugi::xml_document XmlElementReader::parseDocument(const std::string& text, const std::string& sourceName) {
    pugi::xml_document document;
    // load_buffer works on its own copy, so the document does not depend on text staying alive.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw MediaError(sourceName + ": malformed XML at offset " + std::to_string(result.offset) + ": " +
                         result.description());
    }
    return document;
}

std::string XmlElementReader::readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw MediaError("cannot open description file '" + file + "'");
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is checked: inserting an empty file sets failbit on the output stream,
    // and the result is then simply an empty string.
    if (in.bad()) throw MediaError("cannot read description file '" + file + "'");
    return text.str();
}

}  // namespace platform
