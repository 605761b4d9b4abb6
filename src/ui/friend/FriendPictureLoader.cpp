/*
 * Hands a picture's address to the shared HTTP client and keeps the returned request id until an
 * answer settles it. Arrival and failure both go through one step that first checks the loader
 * still lives, then forgets the id. Stopping or destroying the loader cancels the ids still
 * listed.
 */
#include "ui/friend/FriendPictureLoader.h"

#include <algorithm>

namespace orvo {

FriendPictureLoader::FriendPictureLoader(std::shared_ptr<platform::HttpClient> http, platform::UrlImageLimits limits)
    : http_(std::move(http)), limits_(limits) {}

FriendPictureLoader::~FriendPictureLoader() { stop(); }

void FriendPictureLoader::load(const std::string& url, OnLoaded onLoaded) {
    if (url.empty() || !http_) return;
    // The id is known only once the request is sent; the callbacks find it through this slot.
    auto id = std::make_shared<platform::HttpRequestId>(0);
    // Held weakly, so a callback that outlives the loader finds it expired and touches no member.
    std::weak_ptr<bool> alive = alive_;
    const auto settled = [this, alive, id] {
        if (!alive.expired()) forget(*id);
        return !alive.expired();
    };
    *id = platform::AssetManager::loadImageFromUrl(
        *http_, url,
        [settled, onLoaded = std::move(onLoaded)](platform::BitmapData, std::shared_ptr<platform::Texture> picture) {
            if (settled() && onLoaded) onLoaded(std::move(picture));
        },
        [settled](const std::string&) { settled(); }, limits_);
    if (*id != 0) pending_.push_back(*id);
}

void FriendPictureLoader::stop() {
    // Without a client, load() records no id, so this loop never reaches a null http_.
    for (const platform::HttpRequestId id : pending_) http_->cancel(id);
    pending_.clear();
}

void FriendPictureLoader::forget(platform::HttpRequestId id) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end());
}

}  // namespace orvo
