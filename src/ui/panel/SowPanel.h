#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/panel/DragSymbolPanel.h"
#include "ui/panel/ViewsOnMap.h"

namespace platform {
class Button;
class Canvas;
class Image;
}  // namespace platform

namespace orvo {

class DataDragSymbol;
class FieldView;
class FruitField;

// The sowing pop-over of an empty field: the crops the player may sow fanned out on an arc around
// the field, four to a page, each with how many of it the player owns. Dragged over the tapped field
// and then over other empty fields, a seed plants each empty field it crosses, one per move, for one
// crop from the inventory, and the reminder of ripe crops is set for its growing time. The seeds
// appear once the back has opened (0.2 s).
class SowPanel : public DragSymbolPanel {
public:
    static constexpr double ZOOM_DURATION = 0.2;
    static constexpr int SEED_SIZE = 100;
    static constexpr const char* BACK_PICTURE = "sowPanelBack.png";
    static constexpr const char* NEXT_PICTURE = "sowPanelNextBtn";
    static constexpr const char* PREV_PICTURE = "sowPanelPrevBtn";
    // The panel's origin lies this far inside the back picture.
    static constexpr double BACK_PIVOT_X = 350;
    static constexpr double BACK_PIVOT_Y = 360;
    static constexpr double BACK_START_SCALE = 0.1;
    static constexpr double NEXT_X = 195;
    static constexpr double NEXT_Y = -260;
    static constexpr double PREV_X = -330;
    static constexpr double PREV_Y = 30;
    static constexpr int PAGING_BUTTON_SIZE = 80;
    static constexpr double DOT_RADIUS = 10;
    static constexpr double DOT_DROP = 5;
    static constexpr std::uint32_t DOT_SHOWN_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t DOT_OTHER_COLOR = 0x333333;
    static constexpr const char* NO_CROP_TEXT = "심을 곡식이 없습니다.";

    SowPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView);

    std::shared_ptr<FieldView> fieldView() const;
    // The crops offered, in order; empty until the pop-over has reached the stage.
    const std::vector<std::shared_ptr<FruitField>>& offered() const { return offered_; }
    int shownPage() const { return page(); }
    int pageCount() const { return totalPage(); }
    // The page's dot positions; a page past the fourth has none.
    static const std::array<platform::Point, 4>& pageDotLocations();
    // None until the pop-over has reached the stage.
    const std::shared_ptr<platform::Button>& nextBtn() const { return nextBtn_; }
    const std::shared_ptr<platform::Button>& prevBtn() const { return prevBtn_; }
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    const std::shared_ptr<platform::Canvas>& pageDots() const { return pageDots_; }
    void showNextPage();
    void showPrevPage();
    // Stored only.
    double holderScale = 1;

protected:
    void addedToStage() override;
    void checkHit() override;
    void showAll() override;
    void hideAll() override;

private:
    void addBack();
    void addPagingButtons();
    void onOpened();
    // Lays out the seeds of the page shown.
    void show();
    void drawPageDots();
    // Plants the seed's crop on the field, or shows that there is none left.
    void sow(const std::shared_ptr<FieldView>& fieldView, DataDragSymbol& seed);

    ViewsOnMap<FieldView> fieldViews_;
    std::vector<std::shared_ptr<FruitField>> offered_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::Canvas> pageDots_;
    std::shared_ptr<platform::Button> nextBtn_;
    std::shared_ptr<platform::Button> prevBtn_;
};

}  // namespace orvo
