#include "ui/symbol/NewDataQtyLogSymbol.h"

#include <cstdlib>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "toolkit/IGameFrame.h"

namespace orvo {

namespace {
constexpr const char* kCheckName = "quest_check";
constexpr double kCheckScale = 0.75;

// The check mark of the HUD atlas; a plain mark when the atlas is not filled yet, so that "enough"
// always shows.
std::shared_ptr<platform::Image> makeCheck() {
    auto texture = AssetHelperManager::current().gnbTA().getTexture(kCheckName);
    if (!texture) texture = platform::Texture::fromColor(40, 40, 0xFF33AA33u);
    auto check = std::make_shared<platform::Image>(texture);
    check->setPivot(texture->width() / 2, texture->height() / 2);
    return check;
}
}  // namespace

NewDataQtyLogSymbol::NewDataQtyLogSymbol(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty, double iconScale,
                                         int fontSize)
    : DataQtySymbol(pw, ph, std::move(dataQty), iconScale, fontSize), checkImg_(makeCheck()) {
    checkImg_->setScale(kCheckScale);
    checkImg_->setPosition(0, ph - 5);
    addChild(checkImg_);
    showText();
}

std::shared_ptr<NewDataQtyLogSymbol> NewDataQtyLogSymbol::make(std::int32_t pw, std::int32_t ph, IDataQtyPtr dataQty,
                                                               double iconScale, int fontSize) {
    return std::make_shared<NewDataQtyLogSymbol>(pw, ph, std::move(dataQty), iconScale, fontSize);
}

std::int64_t NewDataQtyLogSymbol::logQty() const {
    if (!dataQty() || !dataQty()->data() || !SuperManager::hasGameFrame()) return 0;
    const Me* me = SuperManager::gameFrame().me();
    return me ? me->findQty(dataQty()->key()) : 0;
}

std::int64_t NewDataQtyLogSymbol::need() const { return std::llabs(static_cast<long long>(qty())); }

void NewDataQtyLogSymbol::showText() {
    const std::int64_t owned = logQty();
    const bool enough = owned >= need();
    qtyTF()->setText(std::to_string(owned) + "/" + std::to_string(need()));
    qtyTF()->setColor(enough ? UIConfig::DEFAULT_FONT_COLOR() : kShortColor);
    placeAtBottomLeft();
    checkImg_->setVisible(enough);
}

}  // namespace orvo
