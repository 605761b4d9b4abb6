/*
 * Enters the core record classes into a registry under the paths by which table descriptors name
 * them. Each path must match the descriptor's class name exactly: DataDef::create looks it up in
 * qualified form, and DataLoader requests no rows for a table whose class was not found.
 */
#include "data/DataClassRegistry.h"
#include "data/meta/ALocalString.h"
#include "data/meta/Cost.h"
#include "data/meta/Gain.h"
#include "data/meta/Icon.h"
#include "data/meta/LocalString.h"
#include "data/meta/Lock.h"
#include "data/meta/Lucky.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/Setting.h"
#include "data/meta/SettingKV.h"
#include "data/meta/Shopping.h"

namespace orvo {

void registerCoreRecordClasses(DataClassRegistry& registry) {
    registry.add<Lucky>("data.meta.Lucky");
    registry.add<Cost>("data.meta.Cost");
    registry.add<Gain>("data.meta.Gain");
    registry.add<LuckyGain>("data.meta.LuckyGain");
    registry.add<Shopping>("data.meta.Shopping");
    registry.add<Setting>("data.meta.Setting");
    registry.add<SettingKV>("data.meta.SettingKV");
    registry.add<Icon>("data.meta.Icon");
    registry.add<Lock>("data.meta.Lock");
    registry.add<ALocalString>("data.meta.ALocalString");
    registry.add<LocalString>("data.meta.LocalString");
}

}  // namespace orvo
