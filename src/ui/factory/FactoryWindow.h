#pragma once

#include <memory>

#include "map/blockView/FactoryView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// A factory's production screen: its recipes and its queue of jobs.
class FactoryWindow : public PendingWindow {
public:
    FactoryWindow(int pw, int ph, const std::shared_ptr<FactoryView>& factoryView)
        : PendingWindow(pw, ph, "the factory's production screen", factoryView) {}

    std::shared_ptr<FactoryView> factoryView() const { return viewAs<FactoryView>(); }
};

}  // namespace orvo
