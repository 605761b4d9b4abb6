/*
 * Walks a display tree from its top object down and collects a line of text for each fault, so an
 * empty result means none was found. Boxes are measured in the stage's coordinates and compared
 * with an allowed area, at first the whole screen. On entering a Scroller that area becomes the
 * list's view, and from there only texts and further list views are checked.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/Scroller.h"

namespace orvo::test {

// What a screen's display tree shows wrongly: a text that runs out of its box (a field's text or a
// button's label), or something drawn past the screen's edges. A list's cells are drawn only
// inside its view, so what lies beyond the view is not looked at; the view itself must be on the
// screen.
class ScreenLayoutCheck {
public:
    static std::vector<std::string> faults(const platform::DisplayObject& top, const platform::DisplayObject& stage,
                                           const platform::Rectangle& screen) {
        std::vector<std::string> found;
        visit(top, stage, screen, false, found);
        return found;
    }

private:
    // One unit of rounding is let through on each side: on a screen 1280 wide a box may end at
    // 1281 but not at 1282.
    static constexpr double kSlack = 1;

    static bool inside(const platform::Rectangle& inner, const platform::Rectangle& outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    static bool meets(const platform::Rectangle& a, const platform::Rectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static std::string describe(const platform::DisplayObject& object, const platform::Rectangle& box) {
        std::string what = typeid(object).name();
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) what = "\"" + field->text() + "\"";
        if (auto* button = dynamic_cast<platform::Button*>(const_cast<platform::DisplayObject*>(&object)))
            what = "button \"" + button->label().text() + "\"";
        return what + " at " + std::to_string(int(box.x)) + "," + std::to_string(int(box.y)) + " " +
               std::to_string(int(box.width)) + "x" + std::to_string(int(box.height));
    }
    static void checkText(platform::TextField& field, const std::string& what, std::vector<std::string>& found) {
        if (field.text().empty()) return;
        // The box starts at 0,0 in the field's own coordinates, so where the field stands on the
        // screen does not matter.
        const platform::Rectangle box(0, 0, field.boxWidth(), field.boxHeight());
        if (!inside(field.textBounds(), box)) found.push_back("text out of its box: " + what);
    }
    // Inside a list's view the edges cut what lies across them, which is no fault.
    static void visit(const platform::DisplayObject& object, const platform::DisplayObject& stage,
                      platform::Rectangle allowed, bool clipped, std::vector<std::string>& found) {
        if (!object.visible() || object.alpha() <= 0) return;
        const platform::Rectangle box = object.getBounds(&stage);
        // A box wholly outside the allowed area ends the walk here, with its children: cells
        // scrolled out of a list are passed over.
        if (box.width > 0 && box.height > 0 && !meets(box, allowed)) return;
        auto& mutableObject = const_cast<platform::DisplayObject&>(object);
        if (auto* field = dynamic_cast<platform::TextField*>(&mutableObject)) checkText(*field, describe(object, box), found);
        // The walk stops at a button: its label is checked here and its children are not visited.
        if (auto* button = dynamic_cast<platform::Button*>(&mutableObject)) {
            checkText(button->label(), describe(object, box), found);
            if (!clipped && !inside(box, allowed)) found.push_back("off the screen: " + describe(object, box));
            return;
        }
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object);
        // Only objects without children are measured against the edges. A container's box spans
        // its children, so the fault is named at the part that causes it.
        if (!container || container->numChildren() == 0) {
            if (!clipped && box.width > 0 && !inside(box, allowed))
                found.push_back("off the screen: " + describe(object, box));
            return;
        }
        if (const auto* scroller = dynamic_cast<const Scroller*>(&object)) {
            // The view is built from pw() and ph(), because the scroller's bounds can take in
            // cells beyond the view.
            const platform::Point origin = scroller->localToGlobal({0, 0});
            const platform::Rectangle view(origin.x, origin.y, scroller->pw(), scroller->ph());
            if (!inside(view, allowed)) found.push_back("list view off the screen: " + describe(object, view));
            // Both changes touch this call's own copies, so siblings of the list keep the area
            // they had.
            allowed = view;
            clipped = true;
        }
        for (const auto& child : container->children()) visit(*child, stage, allowed, clipped, found);
    }
};

}  // namespace orvo::test
