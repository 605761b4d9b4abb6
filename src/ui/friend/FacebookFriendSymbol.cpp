/*
 * Shows one friend's entry as a selectable cell and reads its fields without trusting their shape.
 * The readers go through entry() and text(), which turn a missing or odd value into an empty one
 * instead of throwing. The back and the check mark are made when the cell reaches the stage, while
 * the selection is kept apart in selected_ and can be set before that. Parts added later pass
 * through showCheck(), which brings the mark to the front again.
 */
#include "ui/friend/FacebookFriendSymbol.h"

#include <algorithm>

#include "helper/PlayerText.h"
#include "ui/friend/FriendScreenParts.h"
#include "ui/gnb/HudPicture.h"

namespace orvo {

FacebookFriendSymbol::FacebookFriendSymbol(std::int32_t pw, std::int32_t ph, nlohmann::json entry)
    : GridSymbol(pw, ph, std::move(entry)) {}

std::shared_ptr<FacebookFriendSymbol> FacebookFriendSymbol::make(std::int32_t pw, std::int32_t ph,
                                                                 nlohmann::json entry) {
    return std::make_shared<FacebookFriendSymbol>(pw, ph, std::move(entry));
}

const nlohmann::json& FacebookFriendSymbol::entry() const {
    static const nlohmann::json none;
    // The pointer form of any_cast gives null for another type instead of throwing. The static
    // null value then keeps the returned reference valid, and the readers see it as no object.
    const auto* entry = std::any_cast<nlohmann::json>(&referer());
    return entry ? *entry : none;
}

std::string FacebookFriendSymbol::text(const nlohmann::json::json_pointer& at) const {
    const nlohmann::json& whole = entry();
    // at() throws for a path that does not exist, so contains() has to come first. An id of 12345
    // reads as "12345", while 1.5 or true reads as empty.
    if (!whole.is_object() || !whole.contains(at)) return {};
    const nlohmann::json& value = whole.at(at);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number_integer() ? value.dump() : std::string();
}

std::string FacebookFriendSymbol::id() const { return text("/id"_json_pointer); }

std::string FacebookFriendSymbol::friendName() const { return PlayerText::plain(text("/name"_json_pointer)); }

std::string FacebookFriendSymbol::pictureURL() const { return text("/picture/data/url"_json_pointer); }

bool FacebookFriendSymbol::pictureIsSilhouette() const {
    const nlohmann::json& whole = entry();
    const auto at = "/picture/data/is_silhouette"_json_pointer;
    return whole.is_object() && whole.contains(at) && whole.at(at).is_boolean() && whole.at(at).get<bool>();
}

void FacebookFriendSymbol::addedToStage() {
    if (checkImg_) return;
    if (auto back = FriendScreenParts::stretchedBack(BACK, pw(), ph())) addChild(back);
    checkImg_ = HudPicture::centred(CHECK);
    if (!checkImg_) return;
    checkImg_->setPosition(pw() * 0.5, CHECK_Y);
    checkImg_->setTouchable(false);
    addChild(checkImg_);
    // Applies a selection that was made before the mark existed.
    showCheck();
}

void FacebookFriendSymbol::setSelected(bool selected) {
    selected_ = selected;
    showCheck();
}

void FacebookFriendSymbol::clicked() { setSelected(!selected_); }

void FacebookFriendSymbol::showCheck() {
    if (!checkImg_) return;
    checkImg_->setVisible(selected_);
    // Whatever the screen added since (the name, the picture) stays behind the mark.
    addChild(checkImg_);
}

void FacebookFriendSymbol::showPicture(const std::shared_ptr<platform::Texture>& picture, double x, double y,
                                       bool centred) {
    if (!picture) return;
    if (pictureImg_) pictureImg_->removeFromParent();
    pictureImg_ = std::make_shared<platform::Image>(picture);
    // The longer side decides and small pictures are not enlarged: 200 x 100 gets scale 0.6 and
    // shows as 120 x 60, 80 x 80 keeps scale 1. Centred in a cell 160 wide, the first stands at x
    // 20.
    const double scale = std::min(1.0, PICTURE_SIDE / std::max(picture->width(), picture->height()));
    pictureImg_->setScale(scale);
    pictureImg_->setPosition(centred ? (pw() - picture->width() * scale) * 0.5 : x, y);
    pictureImg_->setTouchable(false);
    addPart(pictureImg_);
}

void FacebookFriendSymbol::addPart(const std::shared_ptr<platform::DisplayObject>& part) {
    addChild(part);
    showCheck();
}

}  // namespace orvo
