/*
 * Forwards each request to the bridge installed for it and moves the callbacks along, so from then
 * on the bridge decides when they run. When that bridge is absent, questions get a default answer,
 * logout and the rewarded video call their success callback before returning, and the other
 * requests do nothing, so neither of their callbacks runs. A caller that waits for an answer
 * therefore has to ask about availability first.
 */
#include "bridge/NativeBridge.h"

#include <utility>

namespace orvo {

// An installed bridge may still report no support. The requests below test only that a bridge is
// installed, so they reach an unsupported one too.
bool NativeBridge::isFacebookAvailable() const { return facebook_ && facebook_->isSupported(); }

bool NativeBridge::isFacebookSessionOpen() const { return facebook_ && facebook_->isSessionOpened(); }

void NativeBridge::loginFacebook(BridgeCallback successFunc, BridgeCallback errorFunc) {
    if (facebook_) facebook_->login(std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::getMe(BridgeCallback successFunc, BridgeCallback errorFunc) {
    if (facebook_) facebook_->getMe(std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::logout(BridgeCallback successFunc, BridgeCallback errorFunc) {
    if (facebook_) {
        facebook_->logout(std::move(successFunc), std::move(errorFunc));
    } else if (successFunc) {
        // Runs before logout returns; an empty callback is skipped above because calling an empty
        // std::function throws.
        successFunc(nullptr);
    }
}

void NativeBridge::requestAppFriends(BridgeCallback successFunc, BridgeCallback errorFunc) {
    if (facebook_) facebook_->requestAppFriends(std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::requestInvitableFriends(const std::string& pageStr, int limit, BridgeCallback successFunc,
                                           BridgeCallback errorFunc) {
    if (facebook_) facebook_->requestInvitableFriends(pageStr, limit, std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::inviteFriends(const std::string& to, BridgeCallback successFunc, BridgeCallback errorFunc) {
    if (facebook_) facebook_->inviteFriends(to, std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::sendNotification(const std::string& message, std::int32_t timestamp, const std::string& param,
                                    std::int32_t notificationId) {
    // The braces fill the struct in declaration order, so param becomes the title; reordering the
    // fields of LocalNotification would change what is sent.
    if (notification_) notification_->send(LocalNotification{message, timestamp, param, notificationId});
}

void NativeBridge::showRewardedVideo(const std::string& placementID, BridgeCallback successFunc,
                                     BridgeCallback errorFunc) {
    if (ad_) {
        ad_->showRewardedVideo(placementID, std::move(successFunc), std::move(errorFunc));
    } else if (successFunc) {
        successFunc(nullptr);
    }
}

void NativeBridge::showOfferWall() {
    if (ad_) ad_->showOfferWall();
}

void NativeBridge::shareWith(const std::string& type, const platform::BitmapData& bitmap, BridgeCallback successFunc,
                             BridgeCallback errorFunc) {
    if (social_) social_->shareWith(type, bitmap, std::move(successFunc), std::move(errorFunc));
}

void NativeBridge::checkNetworkInfo() {
    if (networkInfo_) networkInfo_->check();
}

// An installed bridge overrides the developer flag; without one, a build that is not a developer
// build reports no WIFI.
bool NativeBridge::hasWIFI() const { return networkInfo_ ? networkInfo_->hasWIFI() : developerBuild_; }

bool NativeBridge::hasMobile() const { return networkInfo_ && networkInfo_->hasMobile(); }

}  // namespace orvo
