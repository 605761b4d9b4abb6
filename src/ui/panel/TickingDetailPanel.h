#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ITickable.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

class BarGageBody;
class IDataQty;
class RegenGagePanel;

// A detail bar whose gauge follows its object's record second by second: while it is on the stage
// it is a member of the one-second tick registry (ticked at once when it joins), and it leaves the
// registry when it is removed. Subclasses build their gauge, name the object and draw the record.
class TickingDetailPanel : public BlockViewDetailPanel, public ITickable {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 120;
    static constexpr int GAGE_WIDTH = 160;
    static constexpr int GAGE_HEIGHT = 40;

    explicit TickingDetailPanel(const std::shared_ptr<BlockView>& blockView)
        : BlockViewDetailPanel(blockView, WIDTH, HEIGHT) {}

protected:
    void addedToStage() override;
    void removedFromStage() override;
    void buildDetail() override;
    virtual void buildGage() = 0;
    // The name shown at the top, read once when the bar is built.
    virtual std::string nameText() const = 0;
    // The time bar of a field or a pet, centred across the bar near its bottom.
    std::shared_ptr<BarGageBody> addBarGage();
    // The regrowth gauge of a tree or an animal with the product's icon, centred across the bar.
    std::shared_ptr<RegenGagePanel> addRegenGage(const IDataQty* product, std::int64_t qty, std::int64_t capa);
};

}  // namespace orvo
