#pragma once

#include <cstdint>
#include <memory>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class GachaMachine;
class WindowArmatureAsset;

// One gacha machine's card in the machine list: the machine's armature and its "시작" button,
// which sends GachaWindowEventType::START bubbling from the card. The armature comes from the
// list's skeletal asset, which the card only borrows; a machine without one shows the button alone.
class GachaMachineSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 360;
    static constexpr std::int32_t HEIGHT = 500;
    static constexpr const char* START_TEXT = "시작";
    // The armature of machine <id> is "gachaSymbol_<id>".
    static constexpr const char* ARMATURE_PREFIX = "gachaSymbol_";

    GachaMachineSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GachaMachine> machine,
                       std::shared_ptr<WindowArmatureAsset> armatureAsset);
    static std::shared_ptr<GachaMachineSymbol> make(std::int32_t pw, std::int32_t ph,
                                                    std::shared_ptr<GachaMachine> machine,
                                                    std::shared_ptr<WindowArmatureAsset> armatureAsset);

    std::shared_ptr<GachaMachine> gachaMachine() const;
    // Null until the card has been on the stage; the armature also when the asset lacks it.
    const std::shared_ptr<platform::Button>& startBtn() const { return startBtn_; }
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addArmature();
    void addStartButton();

    std::shared_ptr<WindowArmatureAsset> armatureAsset_;
    std::shared_ptr<platform::Armature> armature_;
    std::shared_ptr<platform::Button> startBtn_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
