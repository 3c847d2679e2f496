/*
 * Chooses the recipe an order card asks for and shows it; onResetUI only reads m_recipe, so the
 * draw in onDoRandomRecipe has to come first.
 */
#include "game/stations/P007RecipeTips.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/node/TQSprite.h"

void P007RecipeTips::onDoRandomRecipe() {
    if (m_learn) {
        m_recipe = P007Order::learnRecipe();
        return;
    }
    // Shape and colour are drawn in statements of their own because C++ does not fix the order in
    // which call arguments are evaluated.
    const int shape = TQUtils::randomInt(P007Order::kShapeCount);
    const int colour = TQUtils::randomInt(P007Order::kColourCount);
    // The extra outcome stands for no topping. Draws of 2, 0 and 0 give shape 3, colour 1 and no
    // topping.
    m_recipe = P007Order::fromDraws(shape, colour, TQUtils::randomInt(P007Order::kSeasoningCount + 1));
}

void P007RecipeTips::onResetUI() {
    TQSprite* candy = getSubSpriteByKey("colour_and_shape");
    TQSprite* seasoning = getSubSpriteByKey("seasoning");
    if (!candy || !seasoning) {
        eng::logContentConsequence(eng::LogLevel::Error, "P007", {kCardFile},
                                   "order card without its candy or topping (%s)", kCardFile);
    }
    if (candy) candy->loadSpriteTexture(P007Order::candyPicture(m_recipe.colour, m_recipe.shape), false);
    if (!seasoning) return;
    seasoning->setVisible(m_recipe.seasoning != 0);
    if (m_recipe.seasoning != 0)
        seasoning->loadSpriteTexture(P007Order::seasoningPicture(m_recipe.seasoning), false);
}
