#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace farmserver {

// The query parameters of a request (auth aside): print, shallow, orderBy and its filters.
// Malformed values throw DbError (400).
class Query {
public:
    using Params = std::multimap<std::string, std::string>;
    using Children = std::vector<std::pair<std::string, nlohmann::json>>;

    static Query fromParams(const Params& params);

    bool silent() const { return silent_; }
    bool shallow() const { return shallow_; }
    bool filters() const { return orderBy_.has_value(); }

    // The children that pass the filters, as a canonical JSON object.
    std::string apply(Children children) const;

private:
    enum class OrderKind { key, value, child };

    void parseOrderBy(const std::string& text);
    void parseFilters(const Params& params);
    const nlohmann::json& orderValue(const std::pair<std::string, nlohmann::json>& child) const;
    bool passes(const std::pair<std::string, nlohmann::json>& child) const;
    int compareToBound(const std::pair<std::string, nlohmann::json>& child, const nlohmann::json& bound) const;

    bool silent_ = false;
    bool shallow_ = false;
    std::optional<std::string> orderBy_;
    OrderKind orderKind_ = OrderKind::key;
    std::vector<std::string> orderChild_;
    std::optional<nlohmann::json> startAt_;
    std::optional<nlohmann::json> endAt_;
    std::optional<nlohmann::json> equalTo_;
    std::optional<std::size_t> limitToFirst_;
    std::optional<std::size_t> limitToLast_;
};

}  // namespace farmserver
