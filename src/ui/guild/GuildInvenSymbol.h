#pragma once

#include <cstdint>
#include <memory>

#include "log/DataLog.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

// One kind of goods in the guild storage: its icon, its name and the stored count against the
// storage's capacity ("0/10").
class GuildInvenSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 360;
    static constexpr std::int32_t HEIGHT = 80;

    GuildInvenSymbol(std::int32_t pw, std::int32_t ph, DataLogPtr dataLog, int maxQty);
    static std::shared_ptr<GuildInvenSymbol> make(std::int32_t pw, std::int32_t ph, DataLogPtr dataLog, int maxQty);

    DataLogPtr dataLog() const;
    int maxQty() const { return maxQty_; }
    // Null until the row is on the stage.
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }

    // The count again from the counter.
    void refresh() override;

protected:
    void addedToStage() override;

private:
    int maxQty_;
    std::shared_ptr<platform::TextField> qtyTF_;
};

}  // namespace orvo
