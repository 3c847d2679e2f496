// PBase, section 10: pictures loaded on entering.

#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "framework/layout/TQLayerJson.h"
#include "game/core/Model.h"
#include "game/core/PBase.h"

namespace {

// The textures a node tree's sprites show, one reference each; whatever sheet or file they
// came from.
void holdTexturesOf(eng::Node* node, std::vector<eng::Ref*>& held) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite && sprite->getTexture()) {
        sprite->getTexture()->retain();
        held.push_back(sprite->getTexture());
    }
    for (eng::Node* child : node->getChildren()) holdTexturesOf(child, held);
}

// Builds a layout once, off the scene, for the pictures it loads.
void holdPicturesOfLayout(const char* file, std::vector<eng::Ref*>& held) {
    if (TQLayerJson* layout = TQLayerJson::create(file)) holdTexturesOf(layout, held);
}

}  // namespace

void PBase::preloadPictures() {
    Model::preloadPictures(m_preloaded);
    holdPicturesOfLayout(Model::kLayoutFile, m_preloaded);
    holdPicturesOfLayout(kEndDialogFile, m_preloaded);
}

PBase::~PBase() {
    for (eng::Ref* ref : m_preloaded) ref->release();
    releaseLandscapePasses();
}
