#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace orvo {

// The record class of a logger: how its saved records are read back (the class's static
// `create(key, value)`) and how a new, empty record is made (the no-argument constructor; counter
// loggers make new counters this way).
struct LogClass {
    using Create = std::function<LogPtr(const std::string& key, const nlohmann::json& value)>;
    using Make = std::function<LogPtr()>;

    std::string name;  // for log lines
    Create create;
    Make make;  // empty for classes without a no-argument constructor

    template <class T>
    static LogClass of(std::string name) {
        LogClass logClass;
        logClass.name = std::move(name);
        logClass.create = [](const std::string& key, const nlohmann::json& value) -> LogPtr {
            return T::create(key, value);
        };
        if constexpr (std::is_default_constructible_v<T>) {
            logClass.make = []() -> LogPtr { return std::make_shared<T>(); };
        }
        return logClass;
    }
};

}  // namespace orvo
