#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class HorDataQtyLogSymbol;
class Recipe;
class RecipeCostSymbol;

// One recipe of a factory's list. Unlocked, it shows the product's icon, the recipe's name on a
// dark strip, how many of the product the player has, the duration and the inputs as small icons.
// Selected, it grows to 507 x 227 and shows the name large, the inputs with owned/needed counts
// and the make button, which sends FactoryWindowEventType::MAKE bubbling. A recipe above the
// player's level is locked: the lock shows its level, and it has no inputs and cannot be selected.
// While it grows or shrinks it sends UI_RESIZE bubbling, so that its list lays itself out again.
class RecipeSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 426;
    static constexpr std::int32_t HEIGHT = 106;
    static constexpr std::int32_t SELECTED_WIDTH = 507;
    static constexpr std::int32_t SELECTED_HEIGHT = 227;
    static constexpr double GROW_SECONDS = 0.1;
    static constexpr const char* DEFAULT_BACK = "factory_recipe_default.png";
    static constexpr const char* SELECTED_BACK = "factory_recipe_selected.png";
    static constexpr const char* LOCKED_BACK = "factory_locked_slot_back.png";
    static constexpr const char* LOCK_ICON = "lock_icon.png";
    static constexpr const char* MAKE_BUTTON = "factory_recipe_start_btn.png";
    static constexpr const char* MAKE_TEXT = "생산";

    // The recipe is the cell's referer. Locked or not is decided here, by the player's level now.
    RecipeSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<Recipe> recipe);
    ~RecipeSymbol() override;

    static std::shared_ptr<RecipeSymbol> make(std::int32_t pw, std::int32_t ph, std::shared_ptr<Recipe> recipe);

    const std::shared_ptr<Recipe>& recipe() const { return recipe_; }
    // Shown only while the card is selected (and its growth has ended).
    const std::shared_ptr<platform::Button>& makeBtn() const { return makeBtn_; }
    // True when the recipe's level is above lv.
    bool isLocked(std::int64_t lv) const;
    bool isSelected() const { return selected_; }

    void showSelected(bool selected) override;
    // Reads the player's counts of the inputs again, in both input rows.
    void refresh() override;

    // The parts tests and the tutorial look at.
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    const std::shared_ptr<platform::Image>& selectedBack() const { return selectedBack_; }
    const std::shared_ptr<platform::Sprite>& nameStrip() const { return nameStrip_; }
    const std::shared_ptr<platform::TextField>& largeNameTF() const { return largeNameTF_; }
    const std::shared_ptr<platform::TextField>& ownedTF() const { return ownedTF_; }
    const std::shared_ptr<platform::TextField>& durationTF() const { return durationTF_; }
    // Null for a locked card.
    const std::shared_ptr<platform::Sprite>& lockSign() const { return lockSign_; }
    const std::shared_ptr<platform::Sprite>& inputRow() const { return inputRow_; }
    const std::shared_ptr<platform::Sprite>& costRow() const { return costRow_; }

private:
    void build(bool locked);
    void addIconAndCounts();
    void addNameStrip();
    void addDuration();
    void addLockSign();
    void addInputRows();
    void addSelectedParts();
    void showSelectedParts(bool shown);
    void showSmallParts(bool shown);
    // Scales the back to width x height, the card's size following it at every step; then done runs.
    void growBackTo(double width, double height, std::function<void()> done);
    void followBack();

    std::shared_ptr<Recipe> recipe_;
    bool locked_ = false;
    bool selected_ = false;
    // The size the card is made with, to which it shrinks back.
    double restWidth_ = WIDTH;
    double restHeight_ = HEIGHT;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::Image> selectedBack_;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::TextField> ownedTF_;
    std::shared_ptr<platform::TextField> durationTF_;
    std::shared_ptr<platform::Sprite> nameStrip_;
    std::shared_ptr<platform::TextField> largeNameTF_;
    std::shared_ptr<platform::Sprite> lockSign_;
    std::shared_ptr<platform::Sprite> inputRow_;
    std::shared_ptr<platform::Sprite> costRow_;
    std::vector<std::shared_ptr<HorDataQtyLogSymbol>> inputSymbols_;
    std::vector<std::shared_ptr<RecipeCostSymbol>> costSymbols_;
    std::shared_ptr<platform::Button> makeBtn_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
