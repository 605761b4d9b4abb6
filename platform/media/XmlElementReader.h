#pragma once

#include <optional>
#include <string>

#include <pugixml.hpp>

namespace platform {

// Reads typed attributes of one element of a description file. Every problem throws MediaError with the
// file name and the element, so a bad asset is reported where it is and never read as zeros.
// Internal to platform/media: the game reaches XML only through the description classes.
class XmlElementReader {
public:
    XmlElementReader(pugi::xml_node element, const std::string& sourceName);

    std::string requiredString(const char* attribute) const;
    std::string optionalString(const char* attribute, const std::string& fallback = {}) const;
    double requiredNumber(const char* attribute) const;
    std::optional<double> optionalNumber(const char* attribute) const;
    double numberOr(const char* attribute, double fallback) const;
    int requiredInt(const char* attribute) const;
    int intOr(const char* attribute, int fallback) const;
    bool flagOr(const char* attribute, bool fallback) const;

    // Parses the text, throwing MediaError naming the source when it is not well-formed XML.
    static pugi::xml_document parseDocument(const std::string& text, const std::string& sourceName);
    // Reads a whole description file; throws MediaError naming the file when it cannot be read.
    static std::string readFile(const std::string& file);

private:
    [[noreturn]] void fail(const char* attribute, const std::string& problem) const;
    int toInt(const char* attribute, double value) const;

    pugi::xml_node element_;
    const std::string& sourceName_;
};

}  // namespace platform
