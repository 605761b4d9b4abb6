#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include "toolkit/display/SymbolBase.h"

namespace orvo {

// The base of every list cell. Layouts and culling use the design size pw x ph, never the drawn
// size, so a cell that grows while pressed does not shift its neighbours. Cells build their
// content in the stage hooks.
class GridSymbol : public SymbolBase {
public:
    GridSymbol(std::int32_t pw, std::int32_t ph, std::any referer = {})
        : pw_(pw), ph_(ph), referer_(std::move(referer)) {}

    std::int32_t pw() const { return pw_; }
    std::int32_t ph() const { return ph_; }
    void setPw(std::int32_t value) { pw_ = value; }
    void setPh(std::int32_t value) { ph_ = value; }
    // The record the cell stands for.
    const std::any& referer() const { return referer_; }
    void setReferer(std::any value) { referer_ = std::move(value); }
    // Lets a grid find a cell by name (a tutorial step pointing at one character's cell).
    const std::optional<std::string>& key() const { return key_; }
    void setKey(std::string value) { key_ = std::move(value); }

    virtual void hide() {}
    // Redraws from the referer.
    virtual void refresh() {}
    virtual void showSelected(bool) {}

private:
    std::int32_t pw_, ph_;
    std::any referer_;
    std::optional<std::string> key_;
};

}  // namespace orvo
