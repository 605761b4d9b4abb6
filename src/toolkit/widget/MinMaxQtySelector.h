#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolkit/display/NewPanel.h"

namespace orvo {

// A "-" / quantity / "+" selector. Each press moves the quantity by step and announces
// "QtySelectorChanged" (not bubbling); the buttons never carry it past its bounds.
class MinMaxQtySelector : public NewPanel {
public:
    static constexpr const char* CHANGED = "QtySelectorChanged";

    // Missing buttons are made as ph x ph dummy buttons labelled "-" and "+".
    MinMaxQtySelector(std::int32_t pw, std::int32_t ph, std::shared_ptr<platform::Button> plusBtn = nullptr,
                      std::shared_ptr<platform::Button> minusBtn = nullptr, std::int32_t qty = 0,
                      std::int32_t minQty = 0, std::int32_t maxQty = std::numeric_limits<std::int32_t>::max());

    std::int32_t qty() const { return qty_; }
    // Shows the quantity as given: no event and no bound check.
    void setQty(std::int32_t value);
    std::int32_t minQty() const { return minQty_; }
    std::int32_t maxQty() const { return maxQty_; }
    std::int32_t step() const { return step_; }
    void setStep(std::int32_t value) { step_ = value; }
    bool showMax() const { return showMax_; }
    void setShowMax(bool value);

    // Sets quantity and bounds together and shows them; no event.
    void resetQty(std::int32_t qty, std::int32_t minQty, std::int32_t maxQty);

    const std::shared_ptr<platform::Button>& plusBtn() const { return plusBtn_; }
    const std::shared_ptr<platform::Button>& minusBtn() const { return minusBtn_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }

private:
    void arrange();
    void pressMinus();
    void pressPlus();
    void changeTo(std::int64_t value);
    void showQty();

    std::shared_ptr<platform::Button> plusBtn_;
    std::shared_ptr<platform::Button> minusBtn_;
    std::shared_ptr<platform::TextField> qtyTF_;
    std::int32_t qty_;
    std::int32_t minQty_;
    std::int32_t maxQty_;
    std::int32_t step_ = 1;
    bool showMax_ = true;
    // The buttons may be the owner's and outlive the selector: a press after the selector is gone
    // does nothing.
    LifetimeToken lifetime_;
};

}  // namespace orvo
