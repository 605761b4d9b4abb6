#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/media/TextFormat.h"
#include "toolkit/ui/Scroller.h"

namespace orvo {

// A text box of a fixed size whose text, when it runs longer than the box, is dragged up and down
// inside it instead of being cut at the bottom or set smaller. A thin bar at the right edge tells
// that more follows and how much: it shows only while the text is taller than the box, and its
// thumb stands for the part in view. The text wraps in the box's width less the bar's lane.
class ScrollingText : public Scroller {
public:
    static constexpr double BAR_WIDTH = 6;
    // Room kept between the text and the bar.
    static constexpr double BAR_LANE = 14;
    static constexpr double SMALLEST_THUMB = 24;
    static constexpr std::uint32_t BAR_COLOR = 0x000000;
    static constexpr double TRACK_ALPHA = 0.12;
    static constexpr double THUMB_ALPHA = 0.4;

    ScrollingText(platform::Scheduler& juggler, std::int32_t width, std::int32_t height, platform::TextFormat format);

    // Shows the text from its top.
    void setText(const std::string& text);
    platform::TextField& field() { return *field_; }
    const platform::TextField& field() const { return *field_; }
    const std::shared_ptr<platform::Quad>& track() const { return track_; }
    const std::shared_ptr<platform::Quad>& thumb() const { return thumb_; }
    // Whether some of the text lies below the box.
    bool hasMoreBelow() const;

protected:
    void scroll() override;

private:
    void drawBar();

    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<platform::Quad> track_;
    std::shared_ptr<platform::Quad> thumb_;
};

}  // namespace orvo
