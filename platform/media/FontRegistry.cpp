/*
 * Maps face names to font files, either through a family that fontconfig has to find among the
 * installed fonts or through files given directly. Registering only records the choice; the lookup
 * and its checks run at the first fontFile() call for a name and weight, and the answer is cached
 * until that name is registered again. Failures throw MediaError and are not cached, so a later
 * call tries afresh.
 */
#include "platform/media/FontRegistry.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <fontconfig/fontconfig.h>

#include "platform/media/MediaError.h"

// gcc marks an AddressSanitizer build with __SANITIZE_ADDRESS__; clang 14 tells it only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(PLATFORM_ADDRESS_SANITIZER)
// The system's fontconfig loses a few bytes while it reads its configuration, once per process. Every
// program that draws text links this file, so the suppression lives here, weak, letting a program that
// needs its own list replace it.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Works byte by byte; the unsigned char parameter matters because std::tolower is undefined for
// negative values.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A pattern can hold several values for one object, such as a family name per language, so the
// index runs until fontconfig reports no further match.
std::vector<std::string> stringsOf(FcPattern* pattern, const char* object) {
    std::vector<std::string> values;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i) {
        values.emplace_back(reinterpret_cast<const char*>(value));
    }
    return values;
}

// Loaded once, on first use. If the lambda throws, the static stays uninitialised and the next
// call tries again.
FcConfig* fontConfiguration() {
    static FcConfig* config = [] {
        if (!FcInit()) throw MediaError("the font configuration cannot be loaded");
        return FcConfigGetCurrent();
    }();
    return config;
}

}  // namespace

FontRegistry::FontRegistry() {
    registerFamily("korHead", "NanumGothic");
    registerFamily("Verdana", "DejaVu Sans");
}

void FontRegistry::registerFamily(const std::string& faceName, const std::string& family) {
    // A non-empty family is what makes fontFile() search the installed fonts instead of using the
    // file fields.
    faces_[faceName] = Face{family, {}, {}};
    // Drops both the regular and the bold answer, or fontFile() would keep returning the file of
    // the earlier registration.
    std::erase_if(resolved_, [&](const auto& entry) { return entry.first.first == faceName; });
}

void FontRegistry::registerFiles(const std::string& faceName, const std::string& regularFile,
                                 const std::string& boldFile) {
    // Without a bold file the regular one serves both weights. Neither path is checked until
    // fontFile() needs it.
    faces_[faceName] = Face{{}, regularFile, boldFile.empty() ? regularFile : boldFile};
    std::erase_if(resolved_, [&](const auto& entry) { return entry.first.first == faceName; });
}

bool FontRegistry::hasFace(const std::string& faceName) const { return faces_.contains(faceName); }

// The returned reference points into the cache, so it holds only until the same face name is
// registered again.
const std::string& FontRegistry::fontFile(const std::string& faceName, bool bold) const {
    const auto cached = resolved_.find({faceName, bold});
    if (cached != resolved_.end()) return cached->second;
    const auto face = faces_.find(faceName);
    if (face == faces_.end()) throw MediaError("unknown font face '" + faceName + "'");
    std::string file;
    if (face->second.family.empty()) {
        file = bold ? face->second.boldFile : face->second.regularFile;
        if (familiesOfFile(file).empty()) {
            throw MediaError("font face '" + faceName + "': '" + file + "' is missing or not a font");
        }
    } else {
        file = findInstalledFile(face->second.family, bold);
    }
    return resolved_.emplace(std::pair{faceName, bold}, std::move(file)).first->second;
}

std::string FontRegistry::findInstalledFile(const std::string& family, bool bold) {
    FcConfig* config = fontConfiguration();
    Pattern query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(query.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(query.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch: they apply the configuration's rules and
    // fill in the properties the query leaves open.
    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, query.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw MediaError("font family '" + family + "' is not installed");
    }
    // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
    const std::string path = reinterpret_cast<const char*>(file);
    // The matcher always answers with some font; only the file's own family names tell whether it is ours.
    const std::vector<std::string> families = familiesOfFile(path);
    const bool sameFamily = std::any_of(families.begin(), families.end(), [&](const std::string& name) {
        return lowerCase(name) == lowerCase(family);
    });
    if (!sameFamily) {
        throw MediaError("font family '" + family + "' is not installed (the nearest font is '" + path + "')");
    }
    int weight = 0;
    // A lighter match is refused for bold: a semi-bold file (180) fails against FC_WEIGHT_BOLD
    // (200), while an extra-bold one (205) passes.
    if (bold && (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch || weight < FC_WEIGHT_BOLD)) {
        throw MediaError("font family '" + family + "' has no bold face installed");
    }
    return path;
}

// An empty result means the file could not be read as a font, which fontFile() uses as its check.
// Only the first face of a font collection is looked at.
std::vector<std::string> FontRegistry::familiesOfFile(const std::string& file) {
    fontConfiguration();
    int faces = 0;
    const Pattern pattern(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces));
    return pattern ? stringsOf(pattern.get(), FC_FAMILY) : std::vector<std::string>{};
}

}  // namespace platform
