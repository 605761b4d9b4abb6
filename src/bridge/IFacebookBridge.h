/*
 * Interface that NativeBridge forwards its Facebook operations to: two questions answered at once,
 * and requests that take a callback each for success and error.
 */
#pragma once

#include <string>

#include "bridge/BridgeCallback.h"

namespace orvo {

class IFacebookBridge {
public:
    virtual ~IFacebookBridge() = default;
    // NativeBridge asks this without checking isSupported first, so an implementation has to
    // answer it on an unsupported device too.
    virtual bool isSessionOpened() const = 0;
    virtual bool isSupported() const = 0;
    virtual void login(BridgeCallback successFunc, BridgeCallback errorFunc) = 0;
    virtual void getMe(BridgeCallback successFunc, BridgeCallback errorFunc) = 0;
    virtual void logout(BridgeCallback successFunc, BridgeCallback errorFunc) = 0;
    virtual void inviteFriends(const std::string& to, BridgeCallback successFunc, BridgeCallback errorFunc) = 0;
    virtual void requestAppFriends(BridgeCallback successFunc, BridgeCallback errorFunc) = 0;
    virtual void requestInvitableFriends(const std::string& pageStr, int limit, BridgeCallback successFunc,
                                         BridgeCallback errorFunc) = 0;
};

}  // namespace orvo
