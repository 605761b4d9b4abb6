#pragma once

#include <memory>
#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

class DragSymbolPanel;

// The second step of a pair whose first step opened a tool panel on the map: the player works with
// the panel's first tool, and when the panel has closed the step completes if the work is done, or
// starts the first step's row again so that the player goes on.
class PanelWorkStep : public TFunc {
public:
    void afterShowWords() override;

protected:
    // The panel the first step opened, null when there is none.
    virtual std::shared_ptr<DragSymbolPanel> findPanel() const = 0;
    // Whether the object the panel works on stops taking touches while the player works.
    virtual bool locksObject() const { return true; }
    // Whether the farm is as the step wants it, once the panel has closed.
    virtual bool isDone() const = 0;
    // The row that opens the panel again.
    virtual std::string retryRow() const = 0;
    // The panel has closed and the work is done.
    virtual void onDone() { complete(); }
};

}  // namespace orvo
