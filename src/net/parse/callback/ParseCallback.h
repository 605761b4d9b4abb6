#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace orvo {

// One answer of the Parse service, as the caller of a request receives it: the whole answer object
// (for an error answer, the answer with its "error" field).
class ParseCallback {
public:
    virtual ~ParseCallback() = default;

    virtual void reset(const nlohmann::json& answer) { result_ = answer; }
    const nlohmann::json& result() const { return result_; }

protected:
    // The text of a field of the answer; "" when it is missing or no text.
    static std::string textOf(const nlohmann::json& answer, const char* field);

private:
    nlohmann::json result_;
};

}  // namespace orvo
