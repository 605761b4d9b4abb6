/*
 * Shows long text in a fixed window by scrolling a growing text field, with a bar drawn over it.
 * The field sits in the scrolled content, while track and thumb are children of the scroller
 * itself and so stay put. Both a new text and a drag step end in drawBar(), which works out the
 * bar from the field's height and the content's position.
 */
#include "toolkit/ui/ScrollingText.h"

#include <algorithm>

#include "toolkit/ui/ContainerBase.h"
#include "toolkit/ui/ScrollDirection.h"

namespace orvo {

ScrollingText::ScrollingText(platform::Scheduler& juggler, std::int32_t width, std::int32_t height,
                             platform::TextFormat format)
    : Scroller(juggler, width, height, ScrollDirection::VERTICAL, platform::Rectangle(0, 0, width, height)) {
    // The field grows downwards with its text; the box shows a window of it.
    format.autoSize = platform::TextAutoSize::Vertical;
    format.autoScale = false;
    field_ = std::make_shared<platform::TextField>(width - BAR_LANE, 0, "", format);
    field_->setTouchable(false);
    auto content = std::make_shared<ContainerBase>();
    content->addChild(field_);
    add(content);
    track_ = std::make_shared<platform::Quad>(BAR_WIDTH, height, BAR_COLOR);
    track_->setAlpha(TRACK_ALPHA);
    thumb_ = std::make_shared<platform::Quad>(BAR_WIDTH, height, BAR_COLOR);
    thumb_->setAlpha(THUMB_ALPHA);
    for (const auto& part : {track_, thumb_}) {
        part->setX(width - BAR_WIDTH);
        part->setTouchable(false);
        addChild(part);
    }
    drawBar();
}

void ScrollingText::setText(const std::string& text) {
    field_->setText(text);
    content()->setY(0);
    updateContentBounds();
    drawBar();
}

// A 200 high box with 500 high text has a minimum of -300, so this turns false once y reaches
// -300.
bool ScrollingText::hasMoreBelow() const { return content()->y() > contentMinY(); }

void ScrollingText::scroll() {
    Scroller::scroll();
    drawBar();
}

void ScrollingText::drawBar() {
    const double box = ph();
    const double text = field_->boxHeight();
    const bool overflows = text > box;
    track_->setVisible(overflows);
    thumb_->setVisible(overflows);
    // Past this point text - box is above zero, so the division below is sound.
    if (!overflows) return;
    // Box 200 and text 500 give a thumb of 80; at y = -150 half is scrolled, so it sits at 0.5 *
    // 120 = 60.
    const double thumbHeight = std::max(SMALLEST_THUMB, box * box / text);
    thumb_->setHeight(thumbHeight);
    const double scrolled = -content()->y() / (text - box);
    thumb_->setY(std::clamp(scrolled, 0.0, 1.0) * (box - thumbHeight));
}

}  // namespace orvo
