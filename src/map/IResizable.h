#pragma once

namespace orvo {

// Something that re-fits the parts that keep their size on the screen after its scale changed.
class IResizable {
public:
    virtual ~IResizable() = default;
    virtual void resize() = 0;
};

}  // namespace orvo
