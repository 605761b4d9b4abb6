// Names of other players are drawn as typed: no markup, no control characters, at most 100 characters.
#include <string>
#include <vector>

#include "SocialScreenTest.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/friend/FacebookFriendSymbol.h"
#include "ui/friend/FriendListWindow.h"
#include "helper/PlayerText.h"

namespace orvo::test {
namespace {

// Checks how other players' names are cleaned, first by putting raw strings straight through
// PlayerText::plain, then by showing a name full of tags on the friends screen and judging the
// label by its text, its format and its pixels.
TEST(PlayerText, FriendNamesANameIsPlainTextOfAtMostAHundredCharacters) {
    // This character takes three bytes in UTF-8, so the text is 300 bytes long and shows that the
    // limit counts characters, not bytes.
    const std::string hundredHangul = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) text += "가";
        return text;
    }();
    struct Case {
        const char* name;
        std::string raw;
        std::string shown;
    };
    // Line breaks and tabs are replaced one for one, so "\r\t" gives two spaces. Other controls
    // vanish alone: the escape byte goes but "[31m" stays. C2 85 is one control character in two
    // bytes; FF is never valid UTF-8, and C3 lacks its second byte.
    const std::vector<Case> cases{
        {"plain", "Kim Jisoo", "Kim Jisoo"},
        {"markup stays as typed", "<b>Kim</b> &amp;", "<b>Kim</b> &amp;"},
        {"line breaks and tabs become spaces", "Kim\nJi\r\tsoo", "Kim Ji  soo"},
        {"other controls go", std::string("Ki\x01m\x1b[31m\x7F") + "\xC2\x85" + "!", "Kim[31m!"},
        {"broken bytes go", "Ki\xFF\xC3m", "Kim"},
        {"a hundred characters stay", hundredHangul, hundredHangul},
        {"the rest is cut", hundredHangul + "나다", hundredHangul},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerText::plain(c.raw), c.shown) << c.name;
}

class FriendNameScreenTest : public SocialScreenTest {};

// A name that looks like colour markup is drawn as its characters: the label holds the text as typed
// with markup off, and no red is drawn in it.
TEST_F(FriendNameScreenTest, MarkupInANameIsDrawnLiterally) {
    ScriptedFacebook& fb = installFacebook(true);
    const auto window = open(std::make_shared<FriendListWindow>(1200, 640));
    const std::string markup = "<font color='#FF0000'>RED</font>\n<b>x</b>";
    fb.answerAppFriends({{"data", {friendEntry("1", markup)}}});
    const auto& friendCell = dynamic_cast<FacebookFriendSymbol&>(*window->gridContainer()->symbols().at(0));
    std::shared_ptr<platform::TextField> label;
    for (const auto& child : friendCell.children())
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) label = field;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "<font color='#FF0000'>RED</font> <b>x</b>");
    EXPECT_FALSE(label->format().markup);
    const platform::BitmapData shot = screenshot("friend-markup-name");
    // Bounds are taken relative to the stage so that they match the screenshot's pixels.
    const platform::Rectangle box = label->getBounds(frame.stage.get());
    int red = 0, dark = 0;
    for (int y = int(box.y); y < int(box.bottom()); ++y)
        for (int x = int(box.x); x < int(box.right()); ++x) {
            const std::uint32_t rgb = shot.getPixel(x, y);
            const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
            // Pure FF0000 would count here, as 255, 0, 0.
            red += r > 180 && g < 80 && b < 80 ? 1 : 0;
            dark += r < 90 && g < 90 && b < 90 ? 1 : 0;
        }
    EXPECT_EQ(red, 0) << "no colour from the name's tags";
    // This guards the check above, since a label that drew nothing would have no red either.
    EXPECT_GT(dark, 100) << "the tags themselves are drawn, in the label's grey";
}

}  // namespace
}  // namespace orvo::test
