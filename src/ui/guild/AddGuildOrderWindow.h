#pragma once

#include <memory>

#include "data/DataQty.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class Guild;
class GuildPurchaseGageBody;

// The delivery to the guild's current order: up to the player's whole stock of the order's item,
// even past what the order still needs. "확인" hands the delivery to a guild store; the goods are
// charged and the contribution recorded in the same step (and saved), and given back if the store
// refuses; the window closes when the store has taken it. Without a store nothing is delivered.
class AddGuildOrderWindow : public Window {
public:
    static constexpr const char* TITLE = "수매";

    AddGuildOrderWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~AddGuildOrderWindow() override;
    static std::shared_ptr<AddGuildOrderWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    // The chosen quantity of the order's item, and the most that can be chosen.
    const DataQty& chosen() const { return chosen_; }
    int maxQty() const { return maxQty_; }
    // A delivery handed to the store and not answered yet.
    bool isDelivering() const { return delivering_; }

    // Null until the window is on the stage.
    const std::shared_ptr<platform::Button>& minusBtn() const { return minusBtn_; }
    const std::shared_ptr<platform::Button>& plusBtn() const { return plusBtn_; }
    const std::shared_ptr<platform::Button>& allBtn() const { return allBtn_; }
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }
    const std::shared_ptr<GuildPurchaseGageBody>& gage() const { return gage_; }

protected:
    void addedToStage() override;

private:
    void build();
    void choose(int qty);
    void deliver();
    void onRefused();

    std::shared_ptr<Guild> guild_;
    DataQty chosen_;
    int maxQty_ = 0;
    bool delivering_ = false;
    std::shared_ptr<platform::Button> minusBtn_;
    std::shared_ptr<platform::Button> plusBtn_;
    std::shared_ptr<platform::Button> allBtn_;
    std::shared_ptr<platform::Button> okBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::TextField> qtyTF_;
    std::shared_ptr<GuildPurchaseGageBody> gage_;
};

}  // namespace orvo
