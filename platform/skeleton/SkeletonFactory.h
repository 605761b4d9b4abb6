#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextureAtlas.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// Keeps skeleton descriptions and the atlases of their pictures, and builds armatures by name.
class SkeletonFactory {
public:
    // Registers under name, or the skeleton's own name when name is empty; replaces one of that name.
    void addSkeletonData(SkeletonData skeleton, const std::string& name = {});
    // Parse and register; throw MediaError naming the source (nothing is registered then). Return the
    // name registered under.
    std::string parseSkeleton(const std::string& xml, const std::string& sourceName, const std::string& name = {});
    std::string loadSkeletonFile(const std::string& file, const std::string& name = {});
    // Null for an unknown name.
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& name) const;
    void removeSkeletonData(const std::string& name);

    // The pictures of the skeleton of the same name; other skeletons look here after their own atlas.
    void addTextureAtlas(std::shared_ptr<TextureAtlas> atlas, const std::string& name);
    // Reads an atlas description and its image (imagePath beside the description, or imageFile when
    // given). Throws MediaError naming the file that could not be read.
    std::shared_ptr<TextureAtlas> loadTextureAtlas(const std::string& xmlFile, const std::string& name,
                                                   const std::string& imageFile = {});
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    void removeTextureAtlas(const std::string& name);

    // Drops every skeleton and atlas; armatures already built keep what they use.
    void clear();

    // A new armature of that name from the named skeleton, or from the first skeleton (by name) that has
    // it when skeletonName is empty; null when none has it. Child armatures in slots come from the same
    // skeleton first, then any other, and start playing their first movement.
    std::shared_ptr<Armature> buildArmature(const std::string& armatureName, const std::string& skeletonName = {}) const;

private:
    struct Found {
        std::shared_ptr<const SkeletonData> skeleton;
        std::string registeredName;
        const ArmatureData* armature = nullptr;
    };
    Found find(const std::string& armatureName, const std::string& preferredSkeleton, bool onlyPreferred) const;
    std::shared_ptr<Armature> build(const Found& found, std::vector<std::string>& building) const;
    Slot::Display buildDisplay(const DisplayData& display, const std::string& skeletonName,
                               std::vector<std::string>& building) const;
    struct Picture {
        std::shared_ptr<Texture> texture;
        std::optional<Point> pivot;  // the atlas region's
    };
    Picture findPicture(const std::string& textureName, const std::string& skeletonName) const;

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
};

}  // namespace platform
