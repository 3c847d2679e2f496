#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// The scene side of a toolbar: records every item its handler hears.
class ToolbarOwner : public eng::Ref {
public:
    void onButtonClick(eng::Ref* item) {
        items.push_back(item);
        auto* node = dynamic_cast<eng::Node*>(item);
        tags.push_back(node ? node->getTag() : -1);
    }

    std::vector<eng::Ref*> items;
    std::vector<int> tags;
};
