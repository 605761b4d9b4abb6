#pragma once

namespace orvo {

class ExAssetManager;

// A block view whose body is drawn from one of the shared loaders (image, armature and frame-clip
// bodies): the pixel hit test reads the alpha mask of that loader's queue.
class IBodyAssetSource {
public:
    virtual ~IBodyAssetSource() = default;
    virtual const ExAssetManager* bodyAssetManager() const = 0;
};

}  // namespace orvo
