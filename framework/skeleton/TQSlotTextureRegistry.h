#pragma once

#include <string>

namespace eng {
class Texture2D;
}

// Textures in memory standing in for atlas pages: the page-texture hook looks a page name up here
// before it asks the texture cache. The registry keeps no reference; whoever registers a texture
// keeps it alive until it removes the key. Safe from any thread (atlases may be read on a worker).
namespace tqslot {

// An existing key keeps its texture.
void _addSlotAttachmentTexture(const std::string& key, eng::Texture2D* texture);
// The texture or null.
eng::Texture2D* _getSlotAttachmentTexture(const std::string& key);
void _removeSlotAttachmentTexture(const std::string& key);
void _clearSlotAttachmentTexture();
// The texture retained for the caller while the registry is locked, or null; for the page hook,
// so a key removed on another thread cannot free the texture between lookup and retain.
eng::Texture2D* retainSlotAttachmentTexture(const std::string& key);
// A page's reference taken or dropped under the same lock, so pages opened and closed on several
// threads keep a texture's count exact.
void retainPageTexture(eng::Texture2D* texture);
void releasePageTexture(eng::Texture2D* texture);

}  // namespace tqslot
