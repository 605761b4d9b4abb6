/*
 * Draws four labelled boxes and keeps each one's number as a double that a tween can move through
 * fractions. The refresh methods lead to count(), which either sets the number at once or starts a
 * tween that stores it step by step; both ways end in show(), which rewrites the text. The same
 * spacing constants place the boxes and the detail panel below them.
 */
#include "demo/DemoGnbContainer.h"

#include <cmath>

#include "platform/display/Quad.h"

namespace orvo {
namespace {

// A column down the left edge, clear of the demo scene's banner.
constexpr double GAUGE_WIDTH = 150;
constexpr double GAUGE_HEIGHT = 40;
constexpr double GAUGE_GAP = 10;
constexpr double MARGIN = 16;
constexpr double TOP = 100;

}  // namespace

DemoGnbContainer::DemoGnbContainer(platform::Scheduler& juggler) : juggler_(juggler) {
    addGauge(XP, "경험치", 0x3A7BD5);
    addGauge(COIN, "코인", 0xD59A1E);
    addGauge(DIA, "다이아", 0x8E44AD);
    addGauge(SILO, "창고", 0x4E7D3A);
}

void DemoGnbContainer::addGauge(int index, const std::string& label, std::uint32_t color) {
    Gauge& gauge = gauges_[index];
    gauge.label = label;
    gauge.box = std::make_shared<platform::Sprite>();
    gauge.box->addChild(std::make_shared<platform::Quad>(GAUGE_WIDTH, GAUGE_HEIGHT, color));
    platform::TextFormat format;
    format.font = "korHead";
    format.size = 18;
    format.color = 0xFFFFFF;
    format.bold = true;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    gauge.text = std::make_shared<platform::TextField>(GAUGE_WIDTH, GAUGE_HEIGHT, "", format);
    gauge.box->addChild(gauge.text);
    gauge.box->setX(MARGIN);
    // The index is also the row: index 0 stands at 100 and index 3 at 100 + 3 * (40 + 10) = 250.
    gauge.box->setY(TOP + index * (GAUGE_HEIGHT + GAUGE_GAP));
    addChild(gauge.box);
    show(index);
}

void DemoGnbContainer::count(int index, std::int64_t newValue, double tweenDuration) {
    Gauge& gauge = gauges_[index];
    // A count still running is dropped first, or two tweens would write the same number in turn.
    if (gauge.tween) juggler_.removeByID(gauge.tween);
    gauge.tween = 0;
    if (tweenDuration <= 0) {
        gauge.shown = static_cast<double>(newValue);
        show(index);
        return;
    }
    // Counting starts from the number now on screen, so a refresh in the middle of a count goes on
    // without a jump.
    gauge.tween = juggler_.tween(
        lifetime_.guard([this, index](double value) {
            gauges_[index].shown = value;
            show(index);
        }),
        gauge.shown, static_cast<double>(newValue), tweenDuration);
}

void DemoGnbContainer::addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) {
    // The old panel goes before the null check, so passing null just clears the place.
    removeDetailPanel();
    if (!detailPanel) return;
    detailPanel_ = detailPanel;
    detailPanel_->setPosition(MARGIN, TOP + double(gauges_.size()) * (GAUGE_HEIGHT + GAUGE_GAP));
    addChild(detailPanel_);
}

void DemoGnbContainer::removeDetailPanel() {
    if (detailPanel_) detailPanel_->removeFromParent(true);
    detailPanel_.reset();
}

void DemoGnbContainer::show(int index) {
    Gauge& gauge = gauges_[index];
    std::string text = gauge.label + " " + std::to_string(std::llround(gauge.shown));
    // A siloMax_ of 0 means no capacity has been told yet, and the count stands alone; with 50
    // told, a count of 12 ends in "12/50".
    if (index == SILO && siloMax_ > 0) text.append("/").append(std::to_string(siloMax_));
    gauge.text->setText(text);
}

}  // namespace orvo
