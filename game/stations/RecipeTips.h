#pragma once

#include <string>

#include "engine/base/InitOrDrop.h"
#include "framework/layout/TQLayerJson.h"

// An order card: a layout showing a recipe the customer wants. Card is the card class, Recipe
// the record it holds. create() reads the card's layout, fills the recipe (the learner's in learn
// mode, drawn through TQUtils otherwise) and shows it.
template <typename Card, typename Recipe>
class RecipeTips : public TQLayerJson {
public:
    static Card* create(bool learnMode) {
        Card* card = new Card();
        card->m_learn = learnMode;
        return eng::initOrDrop(card, [](Card& c) {
            if (!c.initFromJsonFile(c.queryTipsJsonName())) return false;
            c.onDoRandomRecipe();
            c.onResetUI();
            return true;
        });
    }

    const Recipe& queryRecipe() const { return m_recipe; }
    bool isLearn() const { return m_learn; }

    // The card's layout file.
    virtual std::string queryTipsJsonName() = 0;
    // Fills the recipe.
    virtual void onDoRandomRecipe() = 0;
    // Shows the recipe on the card.
    virtual void onResetUI() = 0;

protected:
    RecipeTips() = default;

    Recipe m_recipe{};
    bool m_learn = true;
};
