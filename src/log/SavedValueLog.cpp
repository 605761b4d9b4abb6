/*
 * Looks a name up in the saved object first, then falls back to Log.
 */
#include "log/SavedValueLog.h"

namespace orvo {

nlohmann::json SavedValueLog::property(const std::string& name) const {
    if (value_.is_object()) {
        const auto it = value_.find(name);
        if (it != value_.end()) return *it;
    }
    return Log::property(name);
}

}  // namespace orvo
