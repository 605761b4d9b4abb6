/*
 * Scans text once from left to right and turns it into runs of equal colour and weight. Plain
 * characters are not copied one by one: parse remembers where the pending stretch began and hands
 * it to RunBuilder when a tag, entity, carriage return or the end of the text stops it. Tags
 * produce no text of their own, apart from the line break; they change the builder's colour stack
 * or bold depth, which decide the style of the text added next. The pending stretch must therefore
 * be flushed before a tag is applied.
 */
#include "platform/media/TextMarkup.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Changes single bytes and keeps the length, so an offset found in the lowered copy is valid in
// the original too. The cast is needed because tolower is undefined for negative values other than
// EOF.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// "#RRGGBB" or "0xRRGGBB", optionally quoted.
std::optional<std::uint32_t> parseColor(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with('#')) {
        value.remove_prefix(1);
    } else if (value.starts_with("0x") || value.starts_with("0X")) {
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::uint32_t color = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), color, 16);
    // Exactly six hex digits must be used up: "#F00" fails on its length, and "#12345G" fails
    // because parsing stops before the G.
    if (value.size() != 6 || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return color;
}

// The value of the color attribute of a font tag's inside ("font color='#FF0000'").
std::optional<std::uint32_t> fontTagColor(std::string_view inside) {
    const std::string lower = lowerCase(inside);
    const std::size_t name = lower.find("color");
    if (name == std::string::npos) return std::nullopt;
    std::size_t at = lower.find('=', name);
    if (at == std::string::npos) return std::nullopt;
    ++at;
    while (at < inside.size() && inside[at] == ' ') ++at;
    std::size_t end = at;
    if (end < inside.size() && (inside[end] == '\'' || inside[end] == '"')) {
        // The quotes stay in the value, since parseColor strips them. In "font color='#FF0000'"
        // the value starts at 11 and the closing quote is at 19, so end becomes 20. Without a
        // closing quote the value runs to the end of the tag.
        end = inside.find(inside[at], at + 1);
        end = end == std::string_view::npos ? inside.size() : end + 1;
    } else {
        while (end < inside.size() && inside[end] != ' ') ++end;
    }
    return parseColor(inside.substr(at, end - at));
}

class RunBuilder {
public:
    RunBuilder(std::uint32_t color, bool bold) : colors_{color}, baseBold_(bold) {}

    void addText(std::string_view text) {
        const bool bold = baseBold_ || boldDepth_ > 0;
        // A new run starts only when the style differs, so text on both sides of an entity or an
        // unknown tag joins into one run.
        if (runs_.empty() || runs_.back().color != colors_.back() || runs_.back().bold != bold) {
            if (!runs_.empty() && runs_.back().text.empty()) runs_.pop_back();
            runs_.push_back({{}, colors_.back(), bold});
        }
        runs_.back().text += text;
    }
    std::uint32_t currentColor() const { return colors_.back(); }
    void pushColor(std::uint32_t color) { colors_.push_back(color); }
    void popColor() {
        // The base colour at the bottom stays, so a surplus </font> changes nothing and
        // colors_.back() is always valid.
        if (colors_.size() > 1) colors_.pop_back();
    }
    void pushBold() { ++boldDepth_; }
    void popBold() {
        if (boldDepth_ > 0) --boldDepth_;
    }
    std::vector<TextRun> finish() {
        // Hands the runs over by move, so the builder is used up afterwards.
        std::erase_if(runs_, [](const TextRun& run) { return run.text.empty(); });
        return std::move(runs_);
    }

private:
    std::vector<std::uint32_t> colors_;
    bool baseBold_;
    int boldDepth_ = 0;
    std::vector<TextRun> runs_;
};

// Handles the tag whose inside (between < and >) is given; false for a tag that is not ours.
bool applyTag(std::string_view inside, RunBuilder& builder) {
    std::string name = lowerCase(inside.substr(0, inside.find(' ')));
    // "<br/>" gives the name "br/" and loses its slash here; "<br />" was already cut at the
    // space.
    if (name.ends_with('/')) name.pop_back();
    if (name == "br") {
        builder.addText("\n");
    } else if (name == "b") {
        builder.pushBold();
    } else if (name == "/b") {
        builder.popBold();
    } else if (name == "font") {
        const std::optional<std::uint32_t> color = fontTagColor(inside);
        if (!color) logWarning("text markup: <" + std::string(inside) + "> has no readable color; the colour stays");
        // A font tag without a readable colour still opens a level, so its </font> closes the right one.
        builder.pushColor(color.value_or(builder.currentColor()));
    } else if (name == "/font") {
        builder.popColor();
    } else {
        return false;
    }
    return true;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}}};

}  // namespace

std::vector<TextRun> TextMarkup::parse(std::string_view text, bool markup, std::uint32_t color, bool bold) {
    RunBuilder builder(color, bold);
    std::size_t plainStart = 0;
    std::size_t at = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) builder.addText(text.substr(plainStart, end - plainStart));
    };
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\r') {
            flushPlain(at);
            builder.addText("\n");
            at += (at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
            plainStart = at;
            continue;
        }
        if (markup && c == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view inside = text.substr(at + 1, close - at - 1);
                flushPlain(at);
                if (applyTag(inside, builder)) {
                    at = plainStart = close + 1;
                    continue;
                }
                // The text before the unknown tag has just been added, so the pending stretch
                // restarts at the "<". In "a<x>b" the run gets "a" first and "<x>b" later, without
                // a second "a".
                plainStart = at;
            }
        }
        if (markup && c == '&') {
            bool replaced = false;
            for (const auto& [entity, character] : kEntities) {
                if (text.substr(at).starts_with(entity)) {
                    flushPlain(at);
                    builder.addText(character);
                    // Scanning goes on after the entity, so its result is not read again:
                    // "&amp;lt;" becomes "&lt;" as literal text and not "<".
                    at = plainStart = at + entity.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
        }
        ++at;
    }
    flushPlain(at);
    return builder.finish();
}

}  // namespace platform
