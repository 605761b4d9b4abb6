/*
 * Checks how a face name and a bold flag lead to a font file. Known game faces must give files of
 * the expected family, faces that cannot be resolved must throw MediaError, and faces registered
 * from files must return the given path. The tests use real fonts, so NanumGothic and DejaVu Sans
 * have to be installed.
 */
#include "platform/media/FontRegistry.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/MediaError.h"

using platform::FontRegistry;
using platform::MediaError;

namespace {

// Asks the file itself which families it declares, so a match does not rest on the file name. One
// file may declare several.
bool declaresFamily(const std::string& file, const std::string& family) {
    const std::vector<std::string> families = FontRegistry::familiesOfFile(file);
    return std::find(families.begin(), families.end(), family) != families.end();
}

}  // namespace

TEST(FontRegistryTest, GameFacesResolveToTheirFamilies) {
    const FontRegistry fonts;
    struct Case { std::string face; bool bold; std::string family; std::string fileNamePart; };
    // The dot closing each name part keeps the weights apart: "NanumGothic." does not occur in a
    // name containing "NanumGothicBold.".
    for (const Case& c : {Case{"korHead", false, "NanumGothic", "NanumGothic."},
                          Case{"korHead", true, "NanumGothic", "NanumGothicBold."},
                          Case{"Verdana", false, "DejaVu Sans", "DejaVuSans."},
                          Case{"Verdana", true, "DejaVu Sans", "DejaVuSans-Bold."}}) {
        const std::string& file = fonts.fontFile(c.face, c.bold);
        EXPECT_TRUE(declaresFamily(file, c.family)) << c.face << " -> " << file;
        EXPECT_NE(file.find(c.fileNamePart), std::string::npos) << c.face << " -> " << file;
    }
}

TEST(FontRegistryTest, MissingFontsAreErrorsNotSubstitutes) {
    FontRegistry fonts;
    // Registering a missing family or file must succeed; the error comes only when fontFile is
    // asked for the face.
    fonts.registerFamily("fancy", "No Such Family Anywhere");
    fonts.registerFiles("shipped", mediaFixture("no_such_font.ttf"));
    struct Case { std::string face; std::string detail; };
    for (const Case& c : {Case{"unknownFace", "unknown font face"}, Case{"fancy", "not installed"},
                          Case{"shipped", "no_such_font.ttf"}}) {
        try {
            fonts.fontFile(c.face);
            ADD_FAILURE() << "no error for " << c.face;
        } catch (const MediaError& error) {
            EXPECT_NE(std::string(error.what()).find(c.detail), std::string::npos) << error.what();
        }
    }
}

TEST(FontRegistryTest, FacesFromFilesUseRegularForBoldWhenNoBoldIsGiven) {
    FontRegistry fonts;
    // Kept as a string of its own because the registry it comes from is a temporary, gone after
    // this statement.
    const std::string nanum = FontRegistry().fontFile("korHead");
    fonts.registerFiles("shipped", nanum);
    EXPECT_EQ(fonts.fontFile("shipped"), nanum);
    EXPECT_EQ(fonts.fontFile("shipped", true), nanum);
    EXPECT_TRUE(fonts.hasFace("shipped"));
    EXPECT_FALSE(fonts.hasFace("plain"));
}
