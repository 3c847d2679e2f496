#pragma once

#include "game/stations/P007Order.h"
#include "game/stations/RecipeTips.h"

// The cotton candy order card "food/cottonCandy_db.json": the candy of the wanted colour and
// shape ("colour_and_shape") with the wanted topping over it ("seasoning", hidden for none).
class P007RecipeTips : public RecipeTips<P007RecipeTips, cottonCandyRecipe> {
public:
    static constexpr const char* kCardFile = "food/cottonCandy_db.json";

    std::string queryTipsJsonName() override { return kCardFile; }
    void onDoRandomRecipe() override;
    void onResetUI() override;

private:
    friend class RecipeTips<P007RecipeTips, cottonCandyRecipe>;
    P007RecipeTips() = default;
};
