#pragma once

namespace orvo {

// What stands on the farm's grid and remembers where: a view, its placing record or a preset. The
// map writes a walker's new cell and facing back through it after each step.
class IHasGridPosition {
public:
    virtual ~IHasGridPosition() = default;
    virtual int gridX() const = 0;
    virtual void setGridX(int gridX) = 0;
    virtual int gridY() const = 0;
    virtual void setGridY(int gridY) = 0;
    // The facing: 1, or -1 for turned the other way.
    virtual int dirX() const = 0;
    virtual void setDirX(int dirX) = 0;
};

}  // namespace orvo
