#include "data/block/ClassLuckyGains.h"

#include "data/DataManager.h"
#include "data/meta/Lucky.h"

namespace orvo {

const LuckyGainList& ClassLuckyGains::get() {
    DataDefPtr def = DataManager::current().getDataDefByClass(cls_);
    // A new load brings new tables; the list of an earlier load must not outlive it.
    const bool sameTables = def ? builtFrom_.lock() == def : !builtFromTable_;
    if (built_ && sameTables) {
        return luckyGains_;
    }
    luckyGains_.clear();
    if (def) {
        if (auto lucky = Lucky::findByDataDef(*def)) {
            luckyGains_ = lucky->luckyGains();
        }
    }
    builtFrom_ = def;
    builtFromTable_ = def != nullptr;
    built_ = true;
    return luckyGains_;
}

}  // namespace orvo
