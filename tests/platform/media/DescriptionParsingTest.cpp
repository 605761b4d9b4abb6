/*
 * Checks the loaders that turn texture atlas XML and bitmap font XML into description objects.
 * Each format has one test that reads a good fixture field by field and one that walks a table of
 * bad input. Fixture files go through loadFile, while inline text goes through parse together with
 * a made-up source name. On either path a failure must be a MediaError whose message names both
 * the source and the detail at fault.
 */
#include <string>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapFontDescription.h"
#include "platform/media/MediaError.h"

using platform::AtlasDescription;
using platform::AtlasFrame;
using platform::BitmapFontDescription;
using platform::MediaError;

TEST(AtlasDescriptionTest, ReadsRegionsInDocumentOrder) {
    const AtlasDescription atlas = AtlasDescription::loadFile(mediaFixture("atlas.xml"));
    EXPECT_EQ(atlas.imagePath(), "main.png");
    ASSERT_EQ(atlas.subTextures().size(), 3u);
    EXPECT_EQ(atlas.subTextures()[0].name, "btn_ok");
    // Optional data must stay absent when a region has none; a frame or pivot of zeros would be a
    // different statement.
    EXPECT_FALSE(atlas.subTextures()[0].frame.has_value());
    EXPECT_FALSE(atlas.subTextures()[0].pivotX.has_value());

    const auto* walk = atlas.find("walk0000");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->x, 64);
    EXPECT_FLOAT_EQ(walk->width, 30.5f);
    // Frame offsets are signed and the frame, 34 wide, may exceed the region's 30.5, so neither
    // may be clamped on reading.
    EXPECT_EQ(walk->frame, (AtlasFrame{-2, -3, 34, 44}));
    EXPECT_EQ(walk->pivotX, 10.0f);
    EXPECT_EQ(walk->pivotY, 20.0f);
    EXPECT_FALSE(walk->rotated);
    EXPECT_TRUE(atlas.find("12_carrot")->rotated);
    // The lookup compares whole names: "walk" is only the start of "walk0000" and must give null,
    // not the nearest match.
    EXPECT_EQ(atlas.find("walk"), nullptr);
}

TEST(AtlasDescriptionTest, BadDescriptionsNameTheFile) {
    struct Case { std::string source; std::string text; std::string detail; };
    const Case cases[] = {
        {mediaFixture("atlas_malformed.xml"), "", "malformed XML"},
        {mediaFixture("atlas_bad_number.xml"), "", "'x'"},
        {mediaFixture("no_such_atlas.xml"), "", "cannot open"},
        {"inline-root", "<Atlas/>", "TextureAtlas"},
        {"inline-no-name", "<TextureAtlas><SubTexture x='0' y='0' width='1' height='1'/></TextureAtlas>", "'name'"},
        {"inline-rotated", "<TextureAtlas><SubTexture name='a' x='0' y='0' width='1' height='1' rotated='yes'/></TextureAtlas>", "'rotated'"},
        {"inline-empty", "", "malformed XML"},
    };
    for (const Case& c : cases) {
        try {
            // Empty text normally means "load the source as a file", but the inline-empty case has
            // empty text too. The slash tells them apart: each fixture path contains one and
            // "inline-empty" does not, so that case reaches parse with an empty string.
            if (c.text.empty() && c.source.find('/') != std::string::npos) {
                AtlasDescription::loadFile(c.source);
            } else {
                AtlasDescription::parse(c.text, c.source);
            }
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.source;
        } catch (const MediaError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.source), std::string::npos) << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
        }
    }
}

TEST(BitmapFontDescriptionTest, ReadsInfoCommonPagesCharsAndKernings) {
    const BitmapFontDescription font = BitmapFontDescription::loadFile(mediaFixture("font.fnt"));
    EXPECT_EQ(font.face, "gnb_num_plain");
    EXPECT_EQ(font.size, -24);
    EXPECT_TRUE(font.bold);
    EXPECT_EQ(font.lineHeight, 28);
    EXPECT_EQ(font.base, 22);
    EXPECT_EQ(font.scaleW, 128);
    EXPECT_EQ(font.scaleH, 64);
    // Order matters because a character names its page by number: the glyph 0xAC00 below is on
    // page 1, the second file here.
    EXPECT_EQ(font.pages, (std::vector<std::string>{"gnb_num_plain_0.png", "gnb_num_plain_1.png"}));
    ASSERT_EQ(font.chars.size(), 3u);
    const auto* zero = font.findChar('0');
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(*zero, (platform::BitmapFontChar{48, 10, 2, 14, 20, 1, -2, 15, 0}));
    const auto* hangul = font.findChar(0xAC00);
    ASSERT_NE(hangul, nullptr);
    EXPECT_EQ(hangul->page, 1);
    // A glyph of zero width still has to be found; only a character the font lacks, such as '1'
    // below, gives null.
    EXPECT_EQ(font.findChar(' ')->width, 0);
    EXPECT_EQ(font.findChar('1'), nullptr);
    // Kerning belongs to an ordered pair. The reverse order has no entry and gives 0 rather than
    // an error.
    EXPECT_EQ(font.kerning('0', 0xAC00), -2);
    EXPECT_EQ(font.kerning(0xAC00, '0'), 0);
}

TEST(BitmapFontDescriptionTest, BadDescriptionsNameTheFile) {
    struct Case { std::string source; std::string text; std::string detail; };
    // In inline-pages the only page has id 1, so the message must name the gap, page 0. In
    // inline-width 1.5 is refused, although atlas regions accept fractions.
    const Case cases[] = {
        {mediaFixture("font_malformed.fnt"), "", "malformed XML"},
        {mediaFixture("font_no_common.fnt"), "", "<common>"},
        {"inline-root", "<fnt/>", "<font>"},
        {"inline-id", "<font><info face='a'/><common lineHeight='1'/><chars><char id='-5' x='0' y='0' width='1' height='1'/></chars></font>", "-5"},
        {"inline-pages", "<font><info face='a'/><common lineHeight='1'/><pages><page id='1' file='b.png'/></pages></font>", "page 0"},
        {"inline-width", "<font><info face='a'/><common lineHeight='1'/><chars><char id='65' x='0' y='0' width='1.5' height='1'/></chars></font>", "'width'"},
    };
    for (const Case& c : cases) {
        try {
            // Empty text alone selects loadFile here, since each inline case has some text. An
            // empty inline case would need the slash test used for atlases.
            if (c.text.empty()) {
                BitmapFontDescription::loadFile(c.source);
            } else {
                BitmapFontDescription::parse(c.text, c.source);
            }
            ADD_FAILURE() << "no error for " << c.source;
        } catch (const MediaError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.source), std::string::npos) << message;
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
        }
    }
}
