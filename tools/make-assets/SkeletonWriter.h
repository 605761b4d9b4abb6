#pragma once

#include <string>
#include <vector>

#include "ArmatureDraft.h"

namespace orvo::assets {

// Writes armatures in our skeleton description format ("<skeleton>" of "<armature>"s, see SkeletonParser).
class SkeletonWriter {
public:
    static constexpr int FRAME_RATE = 24;

    static std::string write(const std::string& skeletonName, const std::vector<ArmatureDraft>& armatures);

private:
    static void writeArmature(std::string& out, const ArmatureDraft& armature);
    static void writeAnimation(std::string& out, const ArmatureDraft& armature, const AnimationSpec& animation);
};

}  // namespace orvo::assets
