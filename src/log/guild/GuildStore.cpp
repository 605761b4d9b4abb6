/*
 * Keeps the one installed store in a function-local static that starts empty; installed() lends a
 * raw pointer without sharing ownership.
 */
#include "log/guild/GuildStore.h"

namespace orvo {

namespace {
std::shared_ptr<GuildStore>& installedStore() {
    static std::shared_ptr<GuildStore> store;
    return store;
}
}  // namespace

GuildStore* GuildStore::installed() { return installedStore().get(); }

void GuildStore::install(std::shared_ptr<GuildStore> store) { installedStore() = std::move(store); }

}  // namespace orvo
