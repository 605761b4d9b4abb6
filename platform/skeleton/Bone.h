#pragma once

#include <string>

#include "platform/display/Matrix.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// One joint of an armature: its setup pose, the pose of the running animation and where that puts it
// in the armature's space.
class Bone {
public:
    Bone(const BoneData& data, const Bone* parent) : data_(data), parent_(parent), local_(data.setup) {}

    const std::string& name() const { return data_.name; }
    const Bone* parent() const { return parent_; }
    const BoneTransform& setup() const { return data_.setup; }
    // The setup pose moved by the running animation.
    const BoneTransform& local() const { return local_; }
    // Maps bone space into the armature's space; valid after updateWorld().
    const Matrix& worldMatrix() const { return world_; }
    double worldAlpha() const { return worldAlpha_; }

    // Offsets add to the setup position and rotation and multiply its scale and alpha.
    void applyOffset(const BoneTransform& offset);
    // The parent, declared earlier, has already been updated.
    void updateWorld();

private:
    const BoneData& data_;
    const Bone* parent_;
    BoneTransform local_;
    Matrix world_;
    double worldAlpha_ = 1;
};

}  // namespace platform
