#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bridge/BridgeCallback.h"
#include "bridge/IAdBridge.h"
#include "bridge/IFacebookBridge.h"
#include "bridge/INetworkInfoManager.h"
#include "bridge/INotificationBridge.h"
#include "bridge/ISocialBridge.h"

namespace orvo {

// The one way into the device's native services. Every bridge is optional and the game runs
// without any: each operation has a fallback for a missing bridge, which is what everything before
// the end of start-up (and every service this platform lacks) sees.
class NativeBridge {
public:
    static constexpr const char* START_MANAGER = "NativeBridgeStartManager";
    static constexpr const char* SOCIAL_SHARE_FACEBOOK = "SocialShareFacebook";
    static constexpr const char* SOCIAL_SHARE_TWITTER = "SocialShareTwitter";
    static constexpr const char* SOCIAL_SHARE_CANCEL = "SocialShareCancel";
    static constexpr const char* SOCIAL_SHARE_ERROR = "SocialShareError";

    explicit NativeBridge(bool developerBuild = false) : developerBuild_(developerBuild) {}

    void facebookManager(std::shared_ptr<IFacebookBridge> bridge) { facebook_ = std::move(bridge); }
    void notificationManager(std::shared_ptr<INotificationBridge> bridge) { notification_ = std::move(bridge); }
    const std::shared_ptr<INotificationBridge>& notificationManager() const { return notification_; }
    void adManager(std::shared_ptr<IAdBridge> bridge) { ad_ = std::move(bridge); }
    void socialManager(std::shared_ptr<ISocialBridge> bridge) { social_ = std::move(bridge); }
    void networkInfoManager(std::shared_ptr<INetworkInfoManager> bridge) { networkInfo_ = std::move(bridge); }
    void setDeveloperBuild(bool on) { developerBuild_ = on; }

    // A Facebook bridge is installed and works on this device; without one the Facebook operations
    // answer nothing, and the screens that need Facebook say so instead of waiting.
    bool isFacebookAvailable() const;
    bool isFacebookSessionOpen() const;
    void loginFacebook(BridgeCallback successFunc, BridgeCallback errorFunc);
    void getMe(BridgeCallback successFunc, BridgeCallback errorFunc);
    // Without Facebook there is no session to end, so the logout counts as done.
    void logout(BridgeCallback successFunc, BridgeCallback errorFunc);
    void requestAppFriends(BridgeCallback successFunc, BridgeCallback errorFunc);
    void requestInvitableFriends(const std::string& pageStr, int limit, BridgeCallback successFunc,
                                 BridgeCallback errorFunc);
    void inviteFriends(const std::string& to, BridgeCallback successFunc, BridgeCallback errorFunc);

    void sendNotification(const std::string& message, std::int32_t timestamp, const std::string& param,
                          std::int32_t notificationId);

    // Without an advert service the reward is granted at once.
    void showRewardedVideo(const std::string& placementID, BridgeCallback successFunc, BridgeCallback errorFunc);
    void showOfferWall();
    void shareWith(const std::string& type, const platform::BitmapData& bitmap, BridgeCallback successFunc,
                   BridgeCallback errorFunc);

    void checkNetworkInfo();
    // Without network information a developer run assumes WIFI, so nothing waits for a network check.
    bool hasWIFI() const;
    bool hasMobile() const;

private:
    std::shared_ptr<IFacebookBridge> facebook_;
    std::shared_ptr<INotificationBridge> notification_;
    std::shared_ptr<IAdBridge> ad_;
    std::shared_ptr<ISocialBridge> social_;
    std::shared_ptr<INetworkInfoManager> networkInfo_;
    bool developerBuild_ = false;
};

}  // namespace orvo
