#pragma once

#include "game/stations/P004Order.h"
#include "game/stations/RecipeTips.h"

// The ice cream order card "food/iceCream_db_0n.json" for a cone of n scoops: its sprites
// "cream001" ... show the wanted flavours and "seasoning_placed_001" ... the topping over each.
class P004RecipeTips : public RecipeTips<P004RecipeTips, iceScreamRecipe> {
public:
    // Draws the size first (1 for the learner): the size picks the card's layout.
    std::string queryTipsJsonName() override;
    void onDoRandomRecipe() override;
    void onResetUI() override;

private:
    friend class RecipeTips<P004RecipeTips, iceScreamRecipe>;
    P004RecipeTips() = default;
};
