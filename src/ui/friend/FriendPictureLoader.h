#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/display/Texture.h"
#include "platform/net/HttpClient.h"

namespace orvo {

// Fetches the profile pictures of a friend screen's cells. The addresses come from Facebook's
// answers, so a picture is taken only from an http or https address, only as a PNG, JPEG or GIF
// within the limits below, and only through the game's own HTTP client, which the main loop polls:
// nothing waits inside a frame. A picture that fails leaves its cell without one (the failure is
// logged). Pictures still on their way when the loader stops or goes are dropped unanswered.
class FriendPictureLoader {
public:
    using OnLoaded = std::function<void(std::shared_ptr<platform::Texture> picture)>;

    // A profile picture is asked for at 120 x 120; these leave room for larger ones and stop the rest.
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    static constexpr int TIMEOUT_MS = 10000;
    static constexpr int MAX_SIDE = 512;
    static platform::UrlImageLimits defaultLimits() { return {MAX_BYTES, TIMEOUT_MS, MAX_SIDE}; }

    explicit FriendPictureLoader(std::shared_ptr<platform::HttpClient> http,
                                 platform::UrlImageLimits limits = defaultLimits());
    ~FriendPictureLoader();
    FriendPictureLoader(const FriendPictureLoader&) = delete;
    FriendPictureLoader& operator=(const FriendPictureLoader&) = delete;

    // Asks for the picture at the address; onLoaded runs once it has arrived and decoded. An empty
    // address asks for nothing.
    void load(const std::string& url, OnLoaded onLoaded);
    // Drops every picture still on its way: none of their callbacks runs.
    void stop();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    void forget(platform::HttpRequestId id);

    std::shared_ptr<platform::HttpClient> http_;
    platform::UrlImageLimits limits_;
    std::vector<platform::HttpRequestId> pending_;
    // The client's callbacks reach this loader only while it lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvo
