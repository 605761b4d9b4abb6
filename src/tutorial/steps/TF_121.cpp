/*
 * Zeroes the price on the truck shop's first card before the words, then points at that card's buy
 * button until the window closes. Window and card are held weakly between the two calls, so if
 * either has gone by then the step ends at once.
 */
#include "tutorial/steps/TF_121.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "platform/display/Button.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageTruckSymbol.h"

namespace orvo {

// The shop's cards are in truck id order: the first is the first truck.
void TF_121::beforeShowWords(CompFunc compFunc) {
    auto window = getWindowByClass<GarageCarWindow>();
    GridContainer* grid = window ? window->gridContainer() : nullptr;
    // A first symbol of another type gives a null card, and its price is left alone.
    auto card = grid && !grid->symbols().empty() ? std::dynamic_pointer_cast<GarageTruckSymbol>(grid->symbols().front())
                                                 : nullptr;
    window_ = window;
    card_ = card;
    if (card) card->updateCosts({DataQty::make(Param::COIN_KEY, 0)});
    compFunc();
}

void TF_121::afterShowWords() {
    auto window = window_.lock();
    auto card = card_.lock();
    if (!window || !card || !card->buyBtn()) {
        complete();
        return;
    }
    addTarget(card->buyBtn());
    addCompleteOnWindowClosed(window);
}

}  // namespace orvo
