#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/ui/GridSymbol.h"

namespace platform {
class Image;
}

namespace orvo {

// A tool of a drag pop-over: an icon the player drags out of the pop-over and across the map,
// over a half-transparent white back with an arrow at its lower right that says it is to be
// dragged. It has a home point (ox, oy) in the pop-over, where it waits and where it goes back
// after a stroke that acted on nothing. Its parts are drawn when it first reaches the stage.
class NewDragSymbol : public GridSymbol {
public:
    static constexpr const char* ARROW_PICTURE = "sowSymbolArrow.png";
    static constexpr const char* BACK_PICTURE = "whiteBack";
    static constexpr double BACK_ALPHA = 0.5;
    // The arrow stands this far inside the lower right corner of the cell.
    static constexpr double ARROW_INSET = 20;
    // A tool farther than this from home has left the pop-over.
    static constexpr double FAR_DISTANCE = 100;

    NewDragSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> img, int ox, int oy);
    static std::shared_ptr<NewDragSymbol> make(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Image> img,
                                               int ox, int oy);

    int ox() const { return ox_; }
    int oy() const { return oy_; }
    const std::shared_ptr<platform::Image>& icon() const { return icon_; }
    // None until the symbol is drawn, or when the main atlas lacks the picture.
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    const std::shared_ptr<platform::Image>& arrow() const { return arrow_; }

    // More than 100 units from home (exactly 100 is still near).
    virtual bool isFarFromOrigion() const;
    // Back home.
    virtual void moveOriginPosition();
    virtual void showTouchBegan() {}
    // While dragged the back and the arrow hide; at the stroke's end they show again.
    virtual void showTouchStartMoved();
    virtual void showTouchEnded();

protected:
    void addedToStage() override;
    // Draws the parts, once: arrow at the back, then the white back, then the icon at the origin.
    virtual void draw();
    void setBackAndArrowVisible(bool visible);

private:
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::Image> arrow_;
    int ox_;
    int oy_;
    bool drawn_ = false;
};

}  // namespace orvo
