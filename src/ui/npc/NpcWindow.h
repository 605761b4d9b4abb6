#pragma once

#include <memory>
#include <string>

#include "app/ITickable.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"
#include "ui/window/Window.h"

namespace orvo {

class DialogAtlas;
class GridContainer;
class NpcLog;
class ToolTipTouchHelper;
class WindowArmatureAsset;

// A villager's order: the villager in large, the goods it asks for with owned and needed counts,
// and "주기". Giving takes the goods and turns the button into the wheel button, which opens the
// villager's lucky wheel over this window. While the villager rests after a spin the window shows
// the time left instead. Goods the order names without a definition leave the order as the window
// opens. The order's cells are laid out when the window starts: a rest that ends while it stays open
// leaves the grid empty although "주기" gives the new order.
class NpcWindow : public Window, public ITickable {
public:
    static constexpr const char* ORDER_COMPLETE = "NpcWindowOrderComplete";
    static constexpr int CONTENT_WIDTH = 754;
    static constexpr int CONTENT_HEIGHT = 640;
    static constexpr const char* ATLAS_FILE = "char.png";
    static constexpr const char* BACK_PICTURE = "char_back.png";
    static constexpr const char* NAME_PLATE_PICTURE = "char_name_plate.png";
    static constexpr const char* WHEEL_BUTTON_PICTURE = "char_wheel_btn.png";
    static constexpr const char* FIGURE_ASSET_PREFIX = "large_npc_";
    static constexpr const char* FIGURE_ARMATURE_PREFIX = "s_npc_";
    static constexpr const char* GIVE_TEXT = "주기";
    static constexpr const char* LEFT_SUFFIX = "남음";
    // A developer run rests the villager this long after a spin, to try the wheel again soon.
    static constexpr int DEVELOPER_REST_SECONDS = 30;
    static constexpr int ORDER_COLUMNS = 3;
    static constexpr int ORDER_CELL_WIDTH = 100;
    static constexpr int ORDER_CELL_HEIGHT = 150;

    NpcWindow(int pw, int ph, std::shared_ptr<NpcLog> npcLog);
    ~NpcWindow() override;

    const std::shared_ptr<NpcLog>& npcLog() const { return npcLog_; }
    // Null until the window's atlas has loaded.
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::Button>& sendBtn() const { return sendBtn_; }
    const std::shared_ptr<platform::Button>& wheelBtn() const { return wheelBtn_; }
    const std::shared_ptr<GridContainer>& orderGrid() const { return orderGrid_; }
    const std::shared_ptr<platform::TextField>& waitTF() const { return waitTF_; }
    const std::shared_ptr<platform::Armature>& figure() const { return figure_; }

    void start() override;
    // Shows the rest's time left, or the order and "주기".
    void tick() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    std::shared_ptr<NpcWindow> self();
    void build();
    void addBack();
    void addNamePlate();
    void addCloseButton();
    void addFigure();
    void addOrderGrid();
    void addWaitText();
    void addWheelButton();
    void addSendButton();
    void showOrders();
    void onSend();
    void onWheel();

    std::shared_ptr<NpcLog> npcLog_;
    std::unique_ptr<DialogAtlas> atlas_;
    std::unique_ptr<WindowArmatureAsset> figureAsset_;
    std::unique_ptr<ToolTipTouchHelper> toolTips_;
    std::shared_ptr<platform::Armature> figure_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::Button> sendBtn_;
    std::shared_ptr<platform::Button> wheelBtn_;
    std::shared_ptr<GridContainer> orderGrid_;
    std::shared_ptr<platform::TextField> waitTF_;
    bool built_ = false;
};

}  // namespace orvo
