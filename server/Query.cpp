/*
 * Turns a request's query parameters into a Query and runs that query over a node's children.
 * fromParams reads print, shallow and orderBy in a first pass and the filters in a second, because
 * checking a filter depends on the ordering already being known. apply then sorts the children,
 * drops those outside the bounds, cuts the list to a limit and writes the rest as canonical JSON.
 * The same comparison rules serve sorting and bounds, so a bound selects a contiguous run of the
 * sorted list.
 */
#include "Query.h"

#include "CanonicalJson.h"
#include "DbError.h"
#include "DbPath.h"
#include "KeyOrder.h"
#include "TreeWalk.h"
#include "ValueOrder.h"

#include <algorithm>
#include <charconv>

namespace farmserver {

namespace {

// Lives at namespace scope so that orderValue can return a reference to it when a child lacks the
// ordered value.
const nlohmann::json nullValue;

nlohmann::json parseParamJson(const std::string& name, const std::string& text) {
    // With exceptions switched off, a syntax error yields a discarded value, which becomes a 400
    // here. The unquoted text $key is such an error; "$key" with its quotes parses.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw DbError(400, name + " must be a valid JSON value (strings in double quotes).");
    }
    return value;
}

std::size_t parseLimit(const std::string& name, const std::string& text) {
    std::size_t limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    // from_chars accepts neither a sign nor leading spaces and reports overflow through error. The
    // end check refuses trailing text: "10x" parses as 10 but stops before the x. Zero is refused
    // too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || limit == 0) {
        throw DbError(400, name + " must be a positive integer.");
    }
    return limit;
}

bool parseFlag(const std::string& name, const std::string& text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    throw DbError(400, name + " must be true or false.");
}

}  // namespace

Query Query::fromParams(const Params& params) {
    Query query;
    for (const auto& [name, value] : params) {
        if (name == "print") {
            if (value != "silent" && value != "pretty") {
                throw DbError(400, "print must be silent or pretty.");
            }
            query.silent_ = value == "silent";
        } else if (name == "shallow") {
            query.shallow_ = parseFlag(name, value);
        } else if (name == "orderBy") {
            query.parseOrderBy(value);
        }
    }
    // Must follow the loop: parseFilters looks at orderBy_, orderKind_ and shallow_, which the
    // loop sets.
    query.parseFilters(params);
    return query;
}

void Query::parseOrderBy(const std::string& text) {
    const nlohmann::json parsed = parseParamJson("orderBy", text);
    if (!parsed.is_string()) {
        throw DbError(400, "orderBy must be a JSON string such as \"$key\".");
    }
    const auto& name = parsed.get_ref<const std::string&>();
    orderBy_ = name;
    if (name == "$key") {
        orderKind_ = OrderKind::key;
    } else if (name == "$value") {
        orderKind_ = OrderKind::value;
    } else {
        orderKind_ = OrderKind::child;
        // Going through DbPath gives a list of keys, which orderValue follows down into each
        // child.
        orderChild_ = DbPath().joined(name).keys();
    }
}

void Query::parseFilters(const Params& params) {
    bool anyFilter = false;
    for (const auto& [name, value] : params) {
        if (name == "startAt" || name == "endAt" || name == "equalTo") {
            anyFilter = true;
            auto& bound = name == "startAt" ? startAt_ : (name == "endAt" ? endAt_ : equalTo_);
            bound = parseParamJson(name, value);
            // compareToBound takes a string reference from the bound when ordering by key, and
            // that throws for other JSON types. orderBy_ is tested as well because orderKind_
            // starts out as key: startAt=5 without orderBy should get the missing orderBy message
            // below.
            if (orderBy_ && orderKind_ == OrderKind::key && !bound->is_string()) {
                throw DbError(400, "With orderBy \"$key\", " + name + " must be a string.");
            }
        } else if (name == "limitToFirst" || name == "limitToLast") {
            anyFilter = true;
            (name == "limitToFirst" ? limitToFirst_ : limitToLast_) = parseLimit(name, value);
        }
    }
    // filters() reports only whether orderBy_ is set, so a lone filter would otherwise be ignored
    // without a word.
    if (anyFilter && !orderBy_) {
        throw DbError(400, "orderBy must be defined when other query parameters are defined.");
    }
    // Testing orderBy_ is enough to cover the filters, since the check above has already refused
    // filters without it.
    if (shallow_ && orderBy_) {
        throw DbError(400, "Mixing shallow with other query parameters is not allowed.");
    }
    if (limitToFirst_ && limitToLast_) {
        throw DbError(400, "limitToFirst and limitToLast cannot be used together.");
    }
}

// The result refers into the child or to nullValue, so it must not outlive the child. A missing
// path sorts and compares as null.
const nlohmann::json& Query::orderValue(const std::pair<std::string, nlohmann::json>& child) const {
    if (orderKind_ == OrderKind::value) {
        return child.second;
    }
    const nlohmann::json* found = TreeWalk::find(child.second, orderChild_);
    return found == nullptr ? nullValue : *found;
}

// Negative, zero or positive as the child sorts before, level with or after the bound.
int Query::compareToBound(const std::pair<std::string, nlohmann::json>& child, const nlohmann::json& bound) const {
    if (orderKind_ == OrderKind::key) {
        return KeyOrder::compare(child.first, bound.get_ref<const std::string&>());
    }
    return ValueOrder::compare(orderValue(child), bound);
}

// Both ends are inclusive and an absent bound lets everything through: with startAt=3 and endAt=7,
// the values 3 and 7 stay and 8 goes.
bool Query::passes(const std::pair<std::string, nlohmann::json>& child) const {
    return (!startAt_ || compareToBound(child, *startAt_) >= 0) && (!endAt_ || compareToBound(child, *endAt_) <= 0) &&
           (!equalTo_ || compareToBound(child, *equalTo_) == 0);
}

std::string Query::apply(Children children) const {
    std::sort(children.begin(), children.end(), [this](const auto& a, const auto& b) {
        if (orderKind_ != OrderKind::key) {
            const int byValue = ValueOrder::compare(orderValue(a), orderValue(b));
            if (byValue != 0) {
                return byValue < 0;
            }
        }
        // Breaks ties between equal values by key, so which of them survive a limit does not
        // depend on the input order.
        return KeyOrder::less(a.first, b.first);
    });
    // Filtering comes before the limits. For the values 1 to 5 with startAt=2 and limitToFirst=2
    // this keeps 2 and 3; limiting first would leave only 2.
    std::erase_if(children, [this](const auto& child) { return !passes(child); });
    if (limitToFirst_ && children.size() > *limitToFirst_) {
        children.resize(*limitToFirst_);
    }
    if (limitToLast_ && children.size() > *limitToLast_) {
        // Drops the front of the list: with 5 children and a limit of 2, the first 3 go. The size
        // test keeps the start of the kept range from falling before begin().
        children.erase(children.begin(), children.end() - static_cast<std::ptrdiff_t>(*limitToLast_));
    }
    std::vector<CanonicalJson::Child> kept;
    kept.reserve(children.size());
    for (const auto& [key, value] : children) {
        kept.emplace_back(key, CanonicalJson::dump(value));
    }
    return CanonicalJson::composeObject(std::move(kept));
}

}  // namespace farmserver
