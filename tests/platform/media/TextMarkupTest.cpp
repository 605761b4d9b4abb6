/*
 * Parses a table of strings into runs of text, colour and bold flag and compares them with the
 * expected runs. A temporary log sink gathers warnings meanwhile, since one case has to cause
 * exactly one.
 */
#include "platform/media/TextMarkup.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using platform::TextMarkup;
using platform::TextRun;

TEST(TextMarkupTest, ReadsTheTagSubset) {
    constexpr std::uint32_t base = 0x333333;
    struct Case { std::string text; bool markup; std::vector<TextRun> expected; };
    // Neighbouring pieces of equal style join into one run, so both line breaks end up in
    // "\ny\nz". Unknown tags and a lone "<" stay as text. Line endings become "\n" even with
    // markup off.
    const Case cases[] = {
        {"plain", true, {{"plain", base, false}}},
        {"a<font color='#FF0000'>red</font>b", true, {{"a", base, false}, {"red", 0xFF0000, false}, {"b", base, false}}},
        {"<font color=\"0x00FF00\">g<font color='#0000ff'>b</font>g</font>", true,
         {{"g", 0x00FF00, false}, {"b", 0x0000FF, false}, {"g", 0x00FF00, false}}},
        {"x<b>bold</b><br>y<br/>z", true, {{"x", base, false}, {"bold", base, true}, {"\ny\nz", base, false}}},
        {"<font color='red'>same</font>", true, {{"same", base, false}}},
        {"1 < 2 <i>it</i> &lt;b&gt; &amp;", true, {{"1 < 2 <i>it</i> <b> &", base, false}}},
        {"<b>not markup</b>", false, {{"<b>not markup</b>", base, false}}},
        {"line\r\nnext\rlast", false, {{"line\nnext\nlast", base, false}}},
        {"</font></b>unbalanced", true, {{"unbalanced", base, false}}},
        {"", true, {}},
    };
    std::vector<std::string> warnings;
    const platform::LogSink previous = platform::setLogSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const Case& c : cases) {
        EXPECT_EQ(TextMarkup::parse(c.text, c.markup, base, false), c.expected) << c.text;
    }
    // Restored before the ASSERT, which may leave the test early: the temporary sink refers to
    // local variables.
    platform::setLogSink(previous);
    ASSERT_EQ(warnings.size(), 1u) << "the unreadable colour is reported";
    EXPECT_NE(warnings[0].find("color='red'"), std::string::npos) << warnings[0];
}
