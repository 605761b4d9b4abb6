/*
 * Looks up bones, movements and armatures by name through one shared linear search.
 */
#include "platform/skeleton/SkeletonData.h"

namespace platform {

namespace {

// The first match wins. The pointer leads into the vector, so it holds only while the vector is
// neither changed nor destroyed.
template <typename T>
const T* findByName(const std::vector<T>& items, const std::string& name) {
    for (const T& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

}  // namespace

const BoneData* ArmatureData::findBone(const std::string& boneName) const { return findByName(bones, boneName); }

const AnimationData* ArmatureData::findAnimation(const std::string& animationName) const {
    return findByName(animations, animationName);
}

const ArmatureData* SkeletonData::findArmature(const std::string& armatureName) const {
    return findByName(armatures, armatureName);
}

}  // namespace platform
