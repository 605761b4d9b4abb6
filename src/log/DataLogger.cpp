/*
 * Counts quantities per key on top of KeyLogger, making a counter when a key is first used and
 * adding it again after each change to announce the new sum.
 */
#include "log/DataLogger.h"

#include "platform/core/Log.h"

namespace orvo {

DataLogger::DataLogger(std::string name, LogClass counterClass) : KeyLogger(std::move(name), std::move(counterClass)) {}

void DataLogger::addDataQty(const std::string& key, std::int64_t qty) {
    DataLogPtr counter = findDataLog(key);
    if (!counter) {
        // A class without a no-argument constructor has an empty make, so a plain DataLog stands
        // in.
        LogPtr made = keyLogClass().make ? keyLogClass().make() : std::make_shared<DataLog>();
        counter = std::dynamic_pointer_cast<DataLog>(made);
        if (!counter) {
            platform::logError("counter class " + keyLogClass().name + " makes no counter; " + key + " is not counted");
            return;
        }
        // The key must be set before add, which files the record under it.
        counter->setKey(key);
        add(counter);
    }
    counter->addQty(qty);
    add(counter);
}

void DataLogger::addDataQtys(const DataQtyList& list) {
    for (const auto& entry : list) {
        if (entry) addDataQty(entry->key(), entry->qty());
    }
}

std::int64_t DataLogger::findQty(const std::string& key) const {
    const DataLogPtr counter = findDataLog(key);
    return counter ? counter->qty() : 0;
}

}  // namespace orvo
