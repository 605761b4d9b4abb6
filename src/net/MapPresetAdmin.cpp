/*
 * Passes a changed or removed map preset on to the administrator commands. Success is silent, as
 * the completion is left empty; a failure is logged with the preset's key and shown to the player
 * without it.
 */
#include "net/MapPresetAdmin.h"

#include "app/SuperManager.h"
#include "data/meta/MapPreset.h"
#include "manager/WindowManager.h"
#include "net/AdminManager.h"
#include "platform/core/Log.h"

namespace orvo {

void MapPresetAdmin::updatePreset(const std::shared_ptr<MapPreset>& preset) {
    if (!preset) return;
    AdminManager::current().updateAdminData(AdminManager::MAP_PRESETS, *preset, {},
                                            alertOnFailure(UPDATE_FAILED, preset->key()));
}

void MapPresetAdmin::removePreset(const std::shared_ptr<MapPreset>& preset) {
    if (!preset) return;
    AdminManager::current().removeData(*preset, {}, alertOnFailure(REMOVE_FAILED, preset->key()));
}

NetCon::ErrorFunc MapPresetAdmin::alertOnFailure(const char* text, const std::string& presetKey) {
    // The pointer is kept as it is, so the text must outlive the call, as the two class constants
    // do; the key is copied.
    return [text, presetKey](const NetCon::Failure& failure) {
        platform::logWarning(std::string(text) + ": " + presetKey + " (" + failure.reason + ")");
        SuperManager::windowManager().openAlert(std::string(text) + " (" + failure.reason + ")");
    };
}

}  // namespace orvo
