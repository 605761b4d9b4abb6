#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/IFacebookBridge.h"

namespace orvo::test {

// A Facebook bridge that answers as the test tells it: every request is kept with its callbacks
// until the test answers it, and each asked page and invitation is recorded.
class ScriptedFacebook : public IFacebookBridge {
public:
    bool isSessionOpened() const override { return open; }
    bool isSupported() const override { return true; }
    void login(BridgeCallback successFunc, BridgeCallback errorFunc) override {
        ++logins;
        loginSuccess = std::move(successFunc);
        loginError = std::move(errorFunc);
    }
    void getMe(BridgeCallback, BridgeCallback) override {}
    void logout(BridgeCallback successFunc, BridgeCallback) override {
        open = false;
        if (successFunc) successFunc(nullptr);
    }
    void inviteFriends(const std::string& to, BridgeCallback, BridgeCallback) override { invitations.push_back(to); }
    void requestAppFriends(BridgeCallback successFunc, BridgeCallback) override {
        ++appFriendRequests;
        appFriends = std::move(successFunc);
    }
    void requestInvitableFriends(const std::string& pageStr, int limit, BridgeCallback successFunc,
                                 BridgeCallback) override {
        pages.push_back(pageStr);
        limits.push_back(limit);
        invitable = std::move(successFunc);
    }

    // The sign-in dialog ends, signed in or refused.
    void answerLogin(bool signedIn) {
        open = signedIn;
        const BridgeCallback answer = signedIn ? loginSuccess : loginError;
        loginSuccess = loginError = nullptr;
        if (answer) answer(nullptr);
    }
    void answerAppFriends(const nlohmann::json& answer) {
        if (auto callback = std::exchange(appFriends, nullptr)) callback(answer);
    }
    void answerInvitable(const nlohmann::json& answer) {
        if (auto callback = std::exchange(invitable, nullptr)) callback(answer);
    }

    bool open = false;
    int logins = 0;
    int appFriendRequests = 0;
    std::vector<std::string> pages;
    std::vector<int> limits;
    std::vector<std::string> invitations;
    BridgeCallback loginSuccess, loginError, appFriends, invitable;
};

// A friend entry as Facebook's graph answers it.
inline nlohmann::json friendEntry(const std::string& id, const std::string& name, const std::string& pictureUrl = "") {
    return {{"id", id}, {"name", name}, {"picture", {{"data", {{"url", pictureUrl}, {"is_silhouette", false}}}}}};
}

}  // namespace orvo::test
