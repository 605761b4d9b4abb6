/*
 * Keeps skeletons and texture atlases by name and builds armatures from them. buildArmature()
 * finds the description, then build() and buildDisplay() call each other to create slots, pictures
 * and nested armatures. The name a skeleton was registered under travels along, since its pictures
 * are looked for first in the atlas of the same name. Armatures share ownership of their skeleton,
 * so removing or replacing one here leaves those already built intact.
 */
#include "platform/skeleton/SkeletonFactory.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/media/AtlasDescription.h"
#include "platform/media/BitmapData.h"
#include "platform/skeleton/SkeletonParser.h"

namespace platform {

void SkeletonFactory::addSkeletonData(SkeletonData skeleton, const std::string& name) {
    // Copied here because the skeleton is moved on the next line. An existing entry under the same
    // key is replaced.
    const std::string key = name.empty() ? skeleton.name : name;
    skeletons_[key] = std::make_shared<const SkeletonData>(std::move(skeleton));
}

std::string SkeletonFactory::parseSkeleton(const std::string& xml, const std::string& sourceName,
                                           const std::string& name) {
    SkeletonData skeleton = SkeletonParser::parse(xml, sourceName);
    // Worked out before the move, so that the caller gets back the key actually used.
    const std::string key = name.empty() ? skeleton.name : name;
    addSkeletonData(std::move(skeleton), key);
    return key;
}

std::string SkeletonFactory::loadSkeletonFile(const std::string& file, const std::string& name) {
    SkeletonData skeleton = SkeletonParser::loadFile(file);
    const std::string key = name.empty() ? skeleton.name : name;
    addSkeletonData(std::move(skeleton), key);
    return key;
}

std::shared_ptr<const SkeletonData> SkeletonFactory::getSkeletonData(const std::string& name) const {
    const auto found = skeletons_.find(name);
    return found == skeletons_.end() ? nullptr : found->second;
}

void SkeletonFactory::removeSkeletonData(const std::string& name) { skeletons_.erase(name); }

void SkeletonFactory::addTextureAtlas(std::shared_ptr<TextureAtlas> atlas, const std::string& name) {
    // A null atlas is ignored and leaves an earlier entry under the name in place.
    if (atlas) atlases_[name] = std::move(atlas);
}

std::shared_ptr<TextureAtlas> SkeletonFactory::loadTextureAtlas(const std::string& xmlFile, const std::string& name,
                                                                const std::string& imageFile) {
    const AtlasDescription description = AtlasDescription::loadFile(xmlFile);
    std::string image = imageFile;
    if (image.empty()) {
        // A relative image path starts from the XML file's folder: "art/hero.xml" naming
        // "hero.png" loads "art/hero.png".
        image = (std::filesystem::path(xmlFile).parent_path() / description.imagePath()).string();
    }
    auto atlas = TextureAtlas::fromDescription(Texture::fromBitmapData(BitmapData::load(image)), description);
    addTextureAtlas(atlas, name);
    return atlas;
}

std::shared_ptr<TextureAtlas> SkeletonFactory::getTextureAtlas(const std::string& name) const {
    const auto found = atlases_.find(name);
    return found == atlases_.end() ? nullptr : found->second;
}

void SkeletonFactory::removeTextureAtlas(const std::string& name) { atlases_.erase(name); }

void SkeletonFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

std::shared_ptr<Armature> SkeletonFactory::buildArmature(const std::string& armatureName,
                                                         const std::string& skeletonName) const {
    const Found found = find(armatureName, skeletonName, !skeletonName.empty());
    if (!found.armature) return nullptr;
    std::vector<std::string> building;
    return build(found, building);
}

// Tries the preferred skeleton first, then all of them unless told not to. The result also holds
// the skeleton, which keeps the armature pointer valid.
SkeletonFactory::Found SkeletonFactory::find(const std::string& armatureName, const std::string& preferredSkeleton,
                                             bool onlyPreferred) const {
    if (const auto preferred = skeletons_.find(preferredSkeleton); preferred != skeletons_.end()) {
        if (const ArmatureData* armature = preferred->second->findArmature(armatureName)) {
            return {preferred->second, preferred->first, armature};
        }
    }
    if (onlyPreferred) return {};
    for (const auto& [name, skeleton] : skeletons_) {
        if (const ArmatureData* armature = skeleton->findArmature(armatureName)) return {skeleton, name, armature};
    }
    return {};
}

// The building list is the chain of armatures now open, outermost first. A name is removed once
// its displays are made, so two slots may show the same child side by side, while an arm inside a
// hand inside that arm is refused.
std::shared_ptr<Armature> SkeletonFactory::build(const Found& found, std::vector<std::string>& building) const {
    auto armature = Armature::create(found.skeleton, *found.armature);
    building.push_back(found.armature->name);
    for (const SlotData& slot : found.armature->slots) {
        std::vector<Slot::Display> displays;
        for (const DisplayData& display : slot.displays) {
            // A display that cannot be built is still added, empty, so the indexes used by the
            // slot and its keyframes keep their meaning.
            displays.push_back(buildDisplay(display, found.registeredName, building));
        }
        armature->addSlot(std::make_unique<Slot>(slot, *armature->getBone(slot.bone), std::move(displays)));
    }
    building.pop_back();
    armature->finishBuild();
    return armature;
}

Slot::Display SkeletonFactory::buildDisplay(const DisplayData& display, const std::string& skeletonName,
                                            std::vector<std::string>& building) const {
    Slot::Display built;
    // An armature name takes precedence over a picture name.
    if (!display.armatureName.empty()) {
        if (std::find(building.begin(), building.end(), display.armatureName) != building.end()) {
            logError("armature \"" + display.armatureName + "\" contains itself; the slot stays empty");
            return built;
        }
        // The child may come from another skeleton; its own pictures are then looked up under that
        // skeleton's name.
        const Found found = find(display.armatureName, skeletonName, false);
        if (!found.armature) {
            logWarning("no armature \"" + display.armatureName + "\" for a slot of skeleton \"" + skeletonName + "\"");
            return built;
        }
        built.armature = build(found, building);
        // A child starts its first movement by itself; one without movements stays in its setup
        // pose.
        built.armature->animation().play();
        // The display refers to its armature only weakly, so the result carries both.
        built.object = built.armature->display();
        built.object->setPosition(display.x, display.y);
        return built;
    }
    const Picture picture = findPicture(display.textureName, skeletonName);
    if (!picture.texture) {
        logWarning("no picture \"" + display.textureName + "\" for skeleton \"" + skeletonName + "\"");
        return built;
    }
    auto image = std::make_shared<Image>(picture.texture);
    image->setName(display.textureName);
    // Each axis falls back on its own: a display with only pivotX 5 and an atlas pivot of (8, 9)
    // gives (5, 9); with neither it is 0.
    image->setPivot(display.pivotX.value_or(picture.pivot ? picture.pivot->x : 0),
                    display.pivotY.value_or(picture.pivot ? picture.pivot->y : 0));
    image->setPosition(display.x, display.y);
    built.object = image;
    return built;
}

SkeletonFactory::Picture SkeletonFactory::findPicture(const std::string& textureName,
                                                      const std::string& skeletonName) const {
    const auto pictureIn = [&](const TextureAtlas& atlas) {
        return Picture{atlas.getTexture(textureName), atlas.getPivot(textureName)};
    };
    // The atlas sharing the skeleton's name goes first, so a picture name used in several atlases
    // resolves to the skeleton's own.
    if (const auto own = getTextureAtlas(skeletonName)) {
        if (Picture picture = pictureIn(*own); picture.texture) return picture;
    }
    for (const auto& [name, atlas] : atlases_) {
        if (name == skeletonName) continue;
        if (Picture picture = pictureIn(*atlas); picture.texture) return picture;
    }
    return {};
}

}  // namespace platform
