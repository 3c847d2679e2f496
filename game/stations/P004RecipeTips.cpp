/*
 * Draws an ice cream order and dresses its card in steps that share m_recipe. The size comes
 * first, because it picks the card's file; the topping and flavours are then drawn for that size,
 * and the sprites get their pictures last.
 */
#include "game/stations/P004RecipeTips.h"

#include "app/utils/TQUtils.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/node/TQSprite.h"

std::string P004RecipeTips::queryTipsJsonName() {
    m_recipe.size = m_learn ? P004Order::learnRecipe().size : TQUtils::randomInt(P004Order::kSizeCount) + 1;
    return P004Order::cardFile(m_recipe.size);
}

void P004RecipeTips::onDoRandomRecipe() {
    if (m_learn) {
        m_recipe = P004Order::learnRecipe();
        return;
    }
    const int seasoning = TQUtils::randomInt(P004Order::kSeasoningCount + 1);
    std::vector<int> flavours;
    for (int n = 0; n < m_recipe.size; ++n) flavours.push_back(TQUtils::randomInt(P004Order::kFlavourCount));
    // fromDraws adds one to the size, so the size already drawn goes in less one: 3 is passed as 2
    // and comes back as 3, still matching the card.
    m_recipe = P004Order::fromDraws(m_recipe.size - 1, seasoning, flavours);
}

void P004RecipeTips::onResetUI() {
    bool complete = true;
    for (int n = 1; n <= m_recipe.size; ++n) {
        TQSprite* scoop = getSubSpriteByKey(TQUtils::createFileName("cream", n, 3, ""));
        TQSprite* seasoning = getSubSpriteByKey(TQUtils::createFileName("seasoning_placed_", n, 3, ""));
        // A missing sprite is remembered and the loop goes on, so the rest of the card is still
        // filled and the fault is logged once.
        complete = complete && scoop && seasoning;
        if (scoop) scoop->loadSpriteTexture(P004Order::scoopPicture(m_recipe.scoops[n - 1]), false);
        if (!seasoning) continue;
        seasoning->setVisible(m_recipe.seasoning != 0);
        if (m_recipe.seasoning != 0)
            seasoning->loadSpriteTexture(P004Order::seasoningPicture(m_recipe.seasoning), false);
    }
    if (!complete)
        eng::logContentConsequence(eng::LogLevel::Error, "P004", {getJsonFileName()},
                                   "order card without its scoops or toppings (%s)",
                                   getJsonFileName().c_str());
}
