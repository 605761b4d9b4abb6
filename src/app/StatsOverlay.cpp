/*
 * Draws a dimmed panel with one line of text and averages frame times over short spans, so the
 * figures stay readable.
 */
#include "app/StatsOverlay.h"

#include <cstdio>

#include "platform/display/Quad.h"

namespace orvo {

StatsOverlay::StatsOverlay() {
    auto back = std::make_shared<platform::Quad>(WIDTH, HEIGHT, 0x000000);
    back->setAlpha(0.6);
    addChild(back);
    platform::TextFormat format;
    format.font = "plain";
    format.size = 16;
    format.color = 0xFFFFFF;
    text_ = std::make_shared<platform::TextField>(WIDTH, HEIGHT, "", format);
    addChild(text_);
    setTouchable(false);
}

void StatsOverlay::countFrame(double seconds) {
    ++frames_;
    seconds_ += seconds;
    // Thirty frames adding up to 0.5 seconds show 60.0 fps and 16.7 ms; past this test neither
    // divisor can be zero.
    if (seconds_ < RENEW_SECONDS) return;
    char line[48];
    std::snprintf(line, sizeof line, "%.1f fps  %.1f ms", frames_ / seconds_, 1000 * seconds_ / frames_);
    text_->setText(line);
    frames_ = 0;
    seconds_ = 0;
}

}  // namespace orvo
