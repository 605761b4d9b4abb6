#pragma once

#include "data/Data.h"

#include <memory>
#include <string>

namespace orvo {

// One text in every language; only the editor loads this table (the game reads ALocalString).
class LocalString : public Data {
public:
    static constexpr const char* KOREAN = "ko";
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* JAPANESE = "ja";

    static std::shared_ptr<LocalString> create(const nlohmann::json& row);

    const std::string& ko() const { return ko_; }
    const std::string& en() const { return en_; }
    const std::string& en_ko() const { return en_ko_; }
    const std::string& ja() const { return ja_; }
    const std::string& chi() const { return chi_; }

    // The language's text with its references expanded from the same language (not written back).
    std::string koReal() const;
    std::string enReal() const;
    std::string en_koReal() const;
    std::string jaReal() const;

    nlohmann::json toJSON() const override;

private:
    using Language = const std::string& (LocalString::*)() const;
    std::string expanded(Language language) const;

    std::string ko_;
    std::string en_;
    std::string en_ko_;
    std::string ja_;
    std::string chi_;
};

}  // namespace orvo
