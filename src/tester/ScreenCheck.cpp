#include "tester/ScreenCheck.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/display/BitmapFont.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tester/ObjectName.h"
#include "toolkit/asset/MissingArt.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/gage/GageBody.h"
#include "ui/garage/GarageWindow.h"
#include "ui/window/Panel.h"
#include "ui/window/Window.h"

namespace orvo {
namespace {

using Kind = ScreenScan::Kind;
using platform::Rectangle;

// Glyph edges and rounded positions: a text may reach this far past its box without being cut.
constexpr double kTextSlack = 1;
// Anything drawn over another thing by less than this each way is a touch of edges, not an overlap.
constexpr double kOverlapSide = 2;
// A window, cell or button may reach this far past the screen's edge with its rounded position.
constexpr double kScreenSlack = 1;
// A text and its outline or shadow are copies of one text this close together.
constexpr double kCopyDistance = 4;
// Only what is drawn at least this solid hides what lies under it.
constexpr double kSolidAlpha = 0.95;
// An open window or panel changes at least this share of its box, and this many pixels.
constexpr double kShownShare = 0.002;
constexpr double kFewestShownPixels = 50;
// A picture of a cell smaller than this share of the cell is one of its icons, not its back.
constexpr double kIconShare = 0.5;

// A layout the game means: the finding is not reported when its rule and a part of its objects'
// names match. Each entry says why the layout is so.
struct Exception {
    const char* rule;
    const char* objects;
};

const std::vector<Exception>& exceptions() {
    static const std::vector<Exception> list = {
        // The HUD's quest column is 480 high from y 240 and scrolls in an area reaching 20 below it, so
        // its fourth card stands past the screen's bottom edge until the player drags the column up.
        {ScreenCheck::OFF_SCREEN, "QuestLogSymbol"},
        // The garage's truck-shop salesman stands in the bottom left corner, his feet 200 below the
        // screen's edge: the player sees him from the waist up.
        {ScreenCheck::OFF_SCREEN, "GarageWindow > button of picture \"truck_order_salesman.png\""},
        // A developer build shows the frame statistics in the bottom right corner over every screen, at
        // twice their size; a player's build has none.
        {ScreenCheck::WINDOW_COVERED, "StatsOverlay"},
        {ScreenCheck::TEXTS_OVERLAP, "StatsOverlay"},
    };
    return list;
}

bool excepted(const char* rule, const std::string& objects) {
    return std::any_of(exceptions().begin(), exceptions().end(), [&](const Exception& exception) {
        return std::string(exception.rule) == rule && objects.find(exception.objects) != std::string::npos;
    });
}

std::string number(double value) { return std::to_string(std::lround(value)); }
std::string size(const Rectangle& rect) { return number(rect.width) + "x" + number(rect.height); }
std::string place(const Rectangle& rect) { return number(rect.x) + "," + number(rect.y); }
std::string where(const Rectangle& rect) { return size(rect) + " at " + place(rect); }

// A bitmap font's outline reaches past each glyph's advance by design; that is no overflow.
double outlineOverhang(const platform::TextField& field) {
    const auto font = platform::TextField::bitmapFont(field.format().font);
    if (!font || font->nativeSize() <= 0) return 0;
    const double scale = field.format().size > 0 ? field.format().size / font->nativeSize() : 1.0;
    return font->overhang() * scale;
}

// The whole stage as a picture shows it.
platform::BitmapData drawnStage(platform::Stage& stage, const Rectangle& screen) {
    platform::RenderTexture canvas(int(screen.width), int(screen.height));
    canvas.draw(stage);
    return canvas.readPixels();
}

bool overlapsEnough(const Rectangle& area) { return area.width >= kOverlapSide && area.height >= kOverlapSide; }

bool onScreen(const ScreenScan& scan, const Rectangle& rect) { return !rect.intersection(scan.screen()).isEmpty(); }

bool containsRect(const Rectangle& outer, const Rectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool isDescendant(const platform::DisplayObject& object, const platform::DisplayObject* ancestor) {
    for (const platform::DisplayObject* up = &object; up; up = up->parent())
        if (up == ancestor) return true;
    return false;
}

const platform::TextField& textOf(const ScreenScan::Drawn& drawn) {
    return static_cast<const platform::TextField&>(*drawn.object);
}

// A text drawn twice a few pixels apart is one text with an outline or a shadow.
bool copiesOfOneText(const ScreenScan::Drawn& a, const ScreenScan::Drawn& b) {
    return textOf(a).text() == textOf(b).text() && std::abs(a.bounds.x - b.bounds.x) <= kCopyDistance &&
           std::abs(a.bounds.y - b.bounds.y) <= kCopyDistance;
}

// Something solid drawn after the lower thing and before the upper one covers the whole area.
bool hiddenBetween(const ScreenScan& scan, const ScreenScan::Drawn& lower, const ScreenScan::Drawn& upper,
                   const Rectangle& area) {
    const auto& drawn = scan.drawn();
    for (int order = lower.lastOrder + 1; order < upper.order; ++order) {
        const ScreenScan::Drawn& between = drawn[std::size_t(order)];
        const bool solid =
            (between.kind == Kind::Picture || between.kind == Kind::Fill) && between.alpha >= kSolidAlpha;
        if (solid && containsRect(between.shown, area)) return true;
    }
    return false;
}

// The two in the order they are drawn.
std::pair<const ScreenScan::Drawn*, const ScreenScan::Drawn*> inOrder(const ScreenScan::Drawn& a,
                                                                      const ScreenScan::Drawn& b) {
    return a.order < b.order ? std::pair{&a, &b} : std::pair{&b, &a};
}

bool insideButton(const platform::DisplayObject& object, const platform::DisplayObject* stopAt) {
    for (const platform::DisplayObject* up = object.parent(); up && up != stopAt; up = up->parent())
        if (dynamic_cast<const platform::Button*>(up)) return true;
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The digits (and thousands commas) from at on; at is left after them.
std::string digitsAt(const std::string& text, std::size_t& at) {
    std::string digits;
    for (; at < text.size() && (isDigit(text[at]) || (text[at] == ',' && !digits.empty())); ++at)
        if (text[at] != ',') digits += text[at];
    return digits;
}

void skipSpaces(const std::string& text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// "12/30", "창고 1,180/125": the last count and its maximum in a text.
std::optional<std::pair<long long, long long>> countOf(const std::string& text) {
    std::optional<std::pair<long long, long long>> last;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at]) || (at > 0 && isDigit(text[at - 1]))) {
            ++at;
            continue;
        }
        const std::string count = digitsAt(text, at);
        std::size_t after = at;
        skipSpaces(text, after);
        if (after >= text.size() || text[after] != '/') continue;
        ++after;
        skipSpaces(text, after);
        const std::string maximum = digitsAt(text, after);
        if (maximum.empty()) continue;
        last = std::pair{std::stoll(count.substr(0, 18)), std::stoll(maximum.substr(0, 18))};
        at = after;
    }
    return last;
}

// "-5초", "-00:01", "-3/10", "3/-10": a countdown or a count below zero. A minus before a number
// that is neither (a price change "-5") is left alone.
bool showsNegative(const std::string& text) {
    static const char* const units[] = {"초", "분", "시간", "일", "/"};
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '-' || !isDigit(text[at + 1]) || (at > 0 && isWordChar(text[at - 1]))) continue;
        std::size_t after = at + 1;
        digitsAt(text, after);
        // "1h30m": a letter of time right after the number, and no other letter after it.
        const bool timeLetter = after < text.size() && (text[after] == 'h' || text[after] == 'm' || text[after] == 's');
        if (timeLetter && (after + 1 == text.size() || !isWordChar(text[after + 1]) || isDigit(text[after + 1])))
            return true;
        skipSpaces(text, after);
        if (after + 1 < text.size() && text[after] == ':' && isDigit(text[after + 1])) return true;
        for (const char* unit : units)
            if (text.compare(after, std::char_traits<char>::length(unit), unit) == 0) return true;
        std::size_t before = at;
        while (before > 0 && text[before - 1] == ' ') --before;
        if (before > 0 && text[before - 1] == '/') return true;
    }
    return false;
}

// The label of a gauge, whose count never passes the gauge's maximum, or the garage's count of
// orders chosen of its capacity.
bool countsToAMaximum(const platform::TextField& field) {
    for (const platform::DisplayObject* up = field.parent(); up; up = up->parent()) {
        if (const auto* gauge = dynamic_cast<const GageBody*>(up)) return gauge->labelTF().get() == &field;
        if (const auto* garage = dynamic_cast<const GarageWindow*>(up)) return garage->counterTF() == &field;
    }
    return false;
}

}  // namespace

struct ScreenCheck::Findings {
    std::string picture;
    std::vector<ScreenFinding> list;

    void add(const char* rule, std::string objects, std::string detail = {}) {
        if (excepted(rule, objects)) return;
        ScreenFinding finding{picture, rule, std::move(objects), std::move(detail)};
        const bool known =
            std::any_of(list.begin(), list.end(), [&](const ScreenFinding& f) { return f.sameFault(finding); });
        if (!known) list.push_back(std::move(finding));
    }
};

std::vector<ScreenFinding> ScreenCheck::check(const std::string& picture, platform::Stage& stage,
                                              const ScreenLayers& layers,
                                              const std::vector<std::string>& missingArt) const {
    const ScreenScan scan(stage, layers);
    Findings findings{picture, {}};
    checkTextFits(scan, findings);
    checkTextsOnTheirBacks(scan, findings);
    checkOverlaps(scan, findings);
    checkOnScreen(scan, findings);
    checkOpenWindows(scan, findings);
    checkPanelsShow(scan, stage, findings);
    checkPictures(scan, findings);
    for (const std::string& missing : missingArt) findings.add(MISSING_ART, missing);
    checkCounts(scan, findings);
    return findings.list;
}

void ScreenCheck::checkTextFits(const ScreenScan& scan, Findings& out) const {
    for (const Drawn& drawn : scan.drawn()) {
        if (drawn.kind != Kind::Text || !onScreen(scan, drawn.shown)) continue;
        auto& field = static_cast<platform::TextField&>(*drawn.object);
        const Rectangle ink = field.inkBounds();
        if (ink.isEmpty()) continue;
        const double across = kTextSlack + outlineOverhang(field);
        const std::string name = ObjectName::of(field);
        const std::string detail = "text " + size(ink) + " at " + place(ink) + " in a box " +
                                   size({0, 0, field.boxWidth(), field.boxHeight()});
        if (ink.x < -across || ink.right() > field.boxWidth() + across) out.add(TEXT_WIDER, name, detail);
        if (ink.y < -kTextSlack || ink.bottom() > field.boxHeight() + kTextSlack) out.add(TEXT_TALLER, name, detail);
        if (field.wordBreaks() > 0) out.add(WORD_BROKEN, name, "a box " + number(field.boxWidth()) + " wide");
    }
}

// A text of a window or pop-over written on one of its pictures (one under the text's middle, large
// enough to hold it) lies wholly on one of the pictures under it: a text that runs out over its
// back's edge is cut off to the eye. Pictures count by their own pixels, not their textures'
// transparent margins.
void ScreenCheck::checkTextsOnTheirBacks(const ScreenScan& scan, Findings& out) const {
    const auto& drawn = scan.drawn();
    for (const Drawn& text : drawn) {
        if (text.kind != Kind::Text || text.ink.isEmpty() || !text.panel) continue;
        const Rectangle inner(text.ink.x + kTextSlack, text.ink.y + kTextSlack, text.ink.width - 2 * kTextSlack,
                              text.ink.height - 2 * kTextSlack);
        const double middleX = text.ink.x + text.ink.width / 2, middleY = text.ink.y + text.ink.height / 2;
        bool onPanel = false, withinOne = false;
        for (int order = 0; order < text.order && !withinOne; ++order) {
            const Drawn& under = drawn[std::size_t(order)];
            const bool drawing = under.kind == Kind::Picture || under.kind == Kind::Fill || under.kind == Kind::Shape;
            if (!drawing || !isDescendant(*under.object, text.panel)) continue;
            if (!overlapsEnough(under.shown.intersection(text.ink))) continue;
            const Rectangle part = scan.visiblePart(under);
            withinOne = containsRect(part, inner);
            const bool holdsIt = part.width >= text.ink.width && part.height >= text.ink.height;
            onPanel = onPanel || (holdsIt && part.contains(middleX, middleY));
        }
        if (onPanel && !withinOne) out.add(TEXT_PAST_BACK, ObjectName::of(*text.object), "text " + where(text.ink));
    }
}

void ScreenCheck::checkOverlaps(const ScreenScan& scan, Findings& out) const {
    std::vector<const Drawn*> texts;
    std::vector<const Drawn*> cellParts;
    std::unordered_map<const platform::DisplayObject*, const Drawn*> byObject;
    for (const Drawn& drawn : scan.drawn()) {
        byObject[drawn.object] = &drawn;
        if (drawn.kind == Kind::Text && !drawn.ink.isEmpty() && onScreen(scan, drawn.ink)) texts.push_back(&drawn);
    }
    for (const Drawn& drawn : scan.drawn()) {
        if (!drawn.cell || !onScreen(scan, drawn.shown)) continue;
        if (drawn.kind == Kind::Button) cellParts.push_back(&drawn);
        if (drawn.kind != Kind::Picture || insideButton(*drawn.object, drawn.cell)) continue;
        const auto& cell = static_cast<const GridSymbol&>(*drawn.cell);
        const Rectangle slot =
            byObject.at(drawn.cell)->toStage.transformRect({0, 0, double(cell.pw()), double(cell.ph())});
        if (drawn.shown.width * drawn.shown.height < kIconShare * slot.width * slot.height) cellParts.push_back(&drawn);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Drawn& lower = *texts[i];
            const Drawn& upper = *texts[j];
            const Rectangle area = lower.ink.intersection(upper.ink);
            if (!overlapsEnough(area) || copiesOfOneText(lower, upper)) continue;
            if (hiddenBetween(scan, lower, upper, area)) continue;
            out.add(TEXTS_OVERLAP, ObjectName::of(*lower.object) + " and " + ObjectName::of(*upper.object),
                    "over each other " + where(area));
        }
    for (const Drawn* text : texts)
        for (const Drawn* part : cellParts) {
            if (!text->cell || isDescendant(*text->object, part->cell)) continue;
            const Rectangle area = text->ink.intersection(part->shown);
            if (!overlapsEnough(area)) continue;
            const auto [lower, upper] = inOrder(*text, *part);
            if (hiddenBetween(scan, *lower, *upper, area)) continue;
            out.add(TEXT_ON_CELL, ObjectName::of(*text->object) + " and " + ObjectName::of(*part->object),
                    "over each other " + where(area));
        }
}

void ScreenCheck::checkOnScreen(const ScreenScan& scan, Findings& out) const {
    const Rectangle& screen = scan.screen();
    std::set<const platform::DisplayObject*> reported;
    for (const Drawn& drawn : scan.drawn()) {
        if (drawn.onMap) continue;
        std::optional<Rectangle> area;
        if (const auto* window = dynamic_cast<const Window*>(drawn.object)) {
            if (window->pw() > 0 && window->ph() > 0 && !window->isClosing())
                area = drawn.toStage.transformRect({0, 0, double(window->pw()), double(window->ph())});
        } else if (dynamic_cast<const GridSymbol*>(drawn.object) || drawn.kind == Kind::Button) {
            area = drawn.shown;
        }
        if (!area || area->isEmpty() || !onScreen(scan, *area)) continue;
        const bool outside = area->x < screen.x - kScreenSlack || area->y < screen.y - kScreenSlack ||
                             area->right() > screen.right() + kScreenSlack ||
                             area->bottom() > screen.bottom() + kScreenSlack;
        if (!outside) continue;
        const bool inReported =
            std::any_of(reported.begin(), reported.end(),
                        [&](const platform::DisplayObject* object) { return isDescendant(*drawn.object, object); });
        reported.insert(drawn.object);
        if (!inReported) out.add(OFF_SCREEN, ObjectName::of(*drawn.object), where(*area));
    }
}

void ScreenCheck::checkOpenWindows(const ScreenScan& scan, Findings& out) const {
    const auto& drawn = scan.drawn();
    int lastBackdrop = -1;
    for (const Drawn& entry : drawn)
        if (scan.isBackdrop(entry)) lastBackdrop = entry.order;
    for (const Drawn& windowEntry : drawn) {
        const auto* window = dynamic_cast<const Window*>(windowEntry.object);
        if (!window || window->parent() != scan.windowLayer() || window->isClosing()) continue;
        // A window drawn before the last dimmed backdrop waits behind a window in front of it.
        const bool waiting = windowEntry.order < lastBackdrop;
        std::set<const platform::DisplayObject*> covered;
        for (int order = windowEntry.order; order <= windowEntry.lastOrder; ++order) {
            const Drawn& part = drawn[std::size_t(order)];
            if ((part.kind != Kind::Text && part.kind != Kind::Button) || !onScreen(scan, part.shown)) continue;
            if (std::any_of(covered.begin(), covered.end(),
                            [&](auto* button) { return isDescendant(*part.object, button); }))
                continue;
            const Rectangle partArea = part.kind == Kind::Text ? part.ink : part.shown;
            for (std::size_t over = std::size_t(windowEntry.lastOrder) + 1; over < drawn.size(); ++over) {
                const Drawn& cover = drawn[over];
                if (!mayCover(scan, windowEntry, cover, waiting)) continue;
                const Rectangle coverArea = cover.kind == Kind::Text ? cover.ink : cover.shown;
                if (!overlapsEnough(partArea.intersection(coverArea))) continue;
                out.add(WINDOW_COVERED, ObjectName::of(*cover.object) + " over " + ObjectName::of(*part.object),
                        where(partArea.intersection(coverArea)));
                covered.insert(part.object);
                break;
            }
        }
    }
}

// Anything of another layer drawn after an open window may cover its controls, but a cover of the
// whole screen (a backdrop, a fade). A window that waits behind another's dimmed backdrop is meant to be
// covered by it; only the controls of the windows in front must keep off its own.
bool ScreenCheck::mayCover(const ScreenScan& scan, const Drawn& window, const Drawn& cover, bool waiting) {
    if (cover.layer == window.object || scan.coversScreen(cover)) return false;
    if (waiting)
        return (cover.kind == Kind::Text || cover.kind == Kind::Button) && cover.layer &&
               cover.layer->parent() == scan.windowLayer();
    return cover.kind == Kind::Text || cover.kind == Kind::Picture || cover.kind == Kind::Fill ||
           cover.kind == Kind::Shape;
}

// What is in front: the top window when one is open (what it covers waits behind it), else the map's
// and the HUD's pop-overs.
std::vector<const ScreenScan::Drawn*> panelsInFront(const ScreenScan& scan) {
    std::vector<const ScreenScan::Drawn*> top, popOvers;
    for (const ScreenScan::Drawn& drawn : scan.drawn()) {
        const auto* window = dynamic_cast<const Window*>(drawn.object);
        if (window && window->parent() == scan.windowLayer()) {
            if (!window->isClosing()) top = {&drawn};
        } else if (dynamic_cast<const Panel*>(drawn.object) && drawn.layer &&
                   drawn.layer->parent() != scan.windowLayer()) {
            popOvers.push_back(&drawn);
        }
    }
    return top.empty() ? popOvers : top;
}

void ScreenCheck::checkPanelsShow(const ScreenScan& scan, platform::Stage& stage, Findings& out) const {
    std::optional<platform::BitmapData> withAll;
    for (const Drawn* front : panelsInFront(scan)) {
        const Drawn& drawn = *front;
        // A window's box is its design size; a pop-over's design size is only its anchor, so its drawn
        // bounds count.
        const auto* window = dynamic_cast<const Window*>(drawn.object);
        const bool designed = window && window->pw() > 0 && window->ph() > 0;
        // A pop-over the camera has moved partly off the screen may show only its empty margin.
        if (!window && !containsRect(scan.screen(), drawn.shown)) continue;
        const Rectangle box =
            (designed ? drawn.toStage.transformRect({0, 0, double(window->pw()), double(window->ph())}) : drawn.shown)
                .intersection(scan.screen());
        if (box.isEmpty()) continue;
        if (!withAll) withAll = drawnStage(stage, scan.screen());
        drawn.object->setVisible(false);
        const platform::BitmapData without = drawnStage(stage, scan.screen());
        drawn.object->setVisible(true);
        int changed = 0;
        for (int y = int(box.y); y < int(box.bottom()); ++y)
            for (int x = int(box.x); x < int(box.right()); ++x)
                changed += withAll->getPixel32(x, y) != without.getPixel32(x, y);
        if (changed < std::max(kFewestShownPixels, kShownShare * box.width * box.height))
            out.add(SHOWS_NOTHING, ObjectName::of(*drawn.object), std::to_string(changed) + " pixels of " + where(box));
    }
}

void ScreenCheck::checkPictures(const ScreenScan& scan, Findings& out) const {
    for (const Drawn& drawn : scan.drawn()) {
        if (drawn.kind != Kind::Picture || !onScreen(scan, drawn.shown)) continue;
        const auto& texture = static_cast<const platform::Image&>(*drawn.object).texture();
        if (!texture) continue;
        if (MissingArt::isStandIn(*texture)) {
            out.add(MISSING_PICTURE, ObjectName::of(*drawn.object), where(drawn.shown));
        } else if (const std::string* label = standIns_.labelOf(*texture)) {
            out.add(PLACEHOLDER, ObjectName::of(*drawn.object) + " labelled \"" + *label + "\"", where(drawn.shown));
        }
    }
}

void ScreenCheck::checkCounts(const ScreenScan& scan, Findings& out) const {
    for (const Drawn& drawn : scan.drawn()) {
        if (!onScreen(scan, drawn.shown)) continue;
        // The build shop writes its counts into its atlas, so they are read from the card's offer.
        if (const auto* card = dynamic_cast<const BlockSaleSymbol*>(drawn.object)) {
            const BlockSaleOffer& offer = card->offer();
            if (!offer.isUnlimited() && offer.owned() > offer.allowance())
                out.add(ABOVE_MAXIMUM, ObjectName::of(*card) + " " + std::to_string(card->id()) + " counting " +
                                           std::to_string(offer.owned()) + "/" + std::to_string(offer.allowance()));
            continue;
        }
        if (drawn.kind != Kind::Text) continue;
        const auto& field = textOf(drawn);
        if (showsNegative(field.text())) out.add(NEGATIVE, ObjectName::of(field));
        const auto count = countOf(field.text());
        if (count && count->first > count->second && countsToAMaximum(field))
            out.add(ABOVE_MAXIMUM, ObjectName::of(field));
    }
}

}  // namespace orvo
