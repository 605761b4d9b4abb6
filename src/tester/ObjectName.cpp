/*
 * Builds a readable path for a display object from its run-time types. ObjectName::of climbs the
 * parents, keeps those that are game classes, shortens a long chain and ends with itself, which
 * words the object by its kind. The namespace test and the cut in classOf both work on demangled
 * type names, so renaming the namespace means changing the prefix in isGameClass.
 */
#include "tester/ObjectName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/media/Utf8.h"

namespace orvo {
namespace {

// Around a finding, the outermost of the game's classes (the window or layer) and this many of the
// nearest are enough to find the object.
constexpr std::size_t kNearestNamed = 2;
constexpr std::size_t kTextShown = 40;

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter. When it fails,
    // the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

bool isGameClass(const platform::DisplayObject& object) {
    // typeid on a reference to a polymorphic object gives its actual class, not DisplayObject. The
    // prefix must stand at position 0, and orvo::Main is left out so that it does not appear among
    // the classes around an object.
    const std::string name = demangled(typeid(object));
    return name.rfind("orvo::", 0) == 0 && name != "orvo::Main";
}

// At most kTextShown characters, on one line.
std::string shortText(const std::string& text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size() && characters < kTextShown; ++characters) {
        const std::size_t length = platform::utf8::characterLength(text, at);
        const std::string character = text.substr(at, length);
        shown += character == "\n" ? " " : character;
        at += length;
    }
    // A line break is swapped for a single space, so the byte sizes stay comparable: shown is
    // shorter only when the text was cut.
    if (shown.size() < text.size()) shown += "...";
    return "\"" + shown + "\"";
}

std::string pictureName(const platform::Image& image) {
    const auto& texture = image.texture();
    if (!texture || texture->regionName().empty()) return "picture";
    return "picture \"" + texture->regionName() + "\"";
}

// Searches depth first in child order and counts the object itself, so the first picture found may
// sit deep inside an early child.
const platform::Image* firstImageIn(const platform::DisplayObject& object) {
    if (const auto* image = dynamic_cast<const platform::Image*>(&object)) return image;
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (const auto* image = firstImageIn(*child)) return image;
    return nullptr;
}

}  // namespace

std::string ObjectName::classOf(const platform::DisplayObject& object) {
    const std::string name = demangled(typeid(object));
    // Cutting after the last "::" also removes enclosing classes: "a::B::C" gives "C".
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string ObjectName::itself(const platform::DisplayObject& object) {
    // Game classes are tested first, so one that derives from Button or Image goes by its own name
    // and not by what it shows.
    if (isGameClass(object)) return classOf(object);
    if (const auto* text = dynamic_cast<const platform::TextField*>(&object)) return "text " + shortText(text->text());
    if (const auto* image = dynamic_cast<const platform::Image*>(&object)) return pictureName(*image);
    if (const auto* button = dynamic_cast<const platform::Button*>(&object)) {
        if (!button->text().empty()) return "button " + shortText(button->text());
        const platform::Image* picture = firstImageIn(object);
        // A picture without a region name would add nothing, so such a button is called just
        // "button".
        const bool named = picture && picture->texture() && !picture->texture()->regionName().empty();
        return named ? "button of " + pictureName(*picture) : "button";
    }
    if (dynamic_cast<const platform::Quad*>(&object)) return "fill";
    return classOf(object);
}

std::string ObjectName::of(const platform::DisplayObject& object) {
    std::vector<std::string> around;
    for (const platform::DisplayObject* up = object.parent(); up; up = up->parent())
        if (isGameClass(*up)) around.push_back(classOf(*up));
    // With three classes or fewer there is nothing to leave out between the nearest two and the
    // outermost.
    const bool elided = around.size() > kNearestNamed + 1;
    // The list runs from nearest to outermost. Of A, B, C, D, E this erases C and D, and the loop
    // below, reading backwards, gives "E > ... > B > A > ".
    if (elided) around.erase(around.begin() + kNearestNamed, around.end() - 1);
    std::string name;
    for (auto at = around.rbegin(); at != around.rend(); ++at) {
        name += *at + " > ";
        if (elided && at == around.rbegin()) name += "... > ";
    }
    return name + itself(object);
}

}  // namespace orvo
