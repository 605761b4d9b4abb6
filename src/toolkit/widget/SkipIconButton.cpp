#include "toolkit/widget/SkipIconButton.h"
#include "conf/UIConfig.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "toolkit/asset/FontEmbed.h"

namespace orvo {

namespace {

constexpr double kIconShareOfHeight = 0.8;

platform::TextFormat labelFormat() {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = UIConfig::LARGE_KOR_SIZE();
    format.color = 0xFFFFFF;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    return format;
}

}  // namespace

SkipIconButton::SkipIconButton(std::shared_ptr<platform::Texture> upState, std::string text,
                               std::shared_ptr<platform::Texture> downState,
                               std::shared_ptr<platform::Texture> overState,
                               std::shared_ptr<platform::Texture> disabledState)
    : platform::Button(std::move(upState), std::move(text), std::move(downState), std::move(overState),
                       std::move(disabledState)) {
    setTextFormat(labelFormat());
    addIcon();
}

bool& SkipIconButton::missingIconReported() {
    static bool reported = false;
    return reported;
}

void SkipIconButton::resetForTests() { missingIconReported() = false; }

// Owners leave room for the icon by starting the label with spaces, so the icon sits one of its
// own widths in from the left edge.
void SkipIconButton::addIcon() {
    auto texture = AssetHelperManager::current().mainAsset().getTexture(kIconName);
    if (!texture || texture->height() <= 0) {
        // Every skip button of every screen would say the same; once is enough to find the atlas at fault.
        if (!missingIconReported()) platform::logWarning(std::string("skip button without its icon: no picture \"") +
                                                         kIconName + "\" in the main atlas");
        missingIconReported() = true;
        return;
    }
    const double buttonHeight = height();
    icon_ = std::make_shared<platform::Image>(texture);
    icon_->setPivot(texture->width() / 2, texture->height() / 2);
    icon_->setScale(kIconShareOfHeight * buttonHeight / texture->height());
    icon_->setPosition(icon_->width(), buttonHeight / 2);
    content().addChild(icon_);
}

}  // namespace orvo
