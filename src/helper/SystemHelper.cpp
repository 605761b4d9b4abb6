/*
 * Hands out the version and label constants of AppInfo as strings, through one shared instance
 * built on first use.
 */
#include "helper/SystemHelper.h"

#include "app/AppInfo.h"

namespace orvo {

SystemHelper& SystemHelper::current() {
    static SystemHelper instance;
    return instance;
}

std::string SystemHelper::getAppVersion() const { return AppInfo::VERSION; }

std::string SystemHelper::getAppLabel() const { return AppInfo::LABEL; }

}  // namespace orvo
