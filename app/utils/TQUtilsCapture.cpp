/*
 * Keeps one last screenshot and makes, reloads and saves it. A capture draws a node off screen,
 * makes an image of the target and hands it to keepImage; a picture file is remembered by its path
 * instead. Both replace the earlier screenshot through releaseLastScreenShot, which empties both
 * fields, so image and file are never set together. The saving functions that pick their own
 * folder build a path and pass it to the one that takes a path, where image or file is chosen.
 */
#include <cmath>

#include "app/bridge/HostActionCodes.h"
#include "app/utils/TQUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

bool TQUtils::s_isCaptureScreen = false;

namespace {

const char* kTag = "TQUtils";

// The one last screenshot of the game: an image, or a picture file, or nothing.
struct LastScreenShot {
    eng::Image* image = nullptr;  // retained
    std::string file;             // full path; empty when the screenshot is an image
};

LastScreenShot& last() {
    static LastScreenShot shot;
    return shot;
}

bool isJpegPath(const std::string& path) {
    return TQUtils::endWith(path, ".jpg") || TQUtils::endWith(path, ".jpeg");
}

bool isPngPath(const std::string& path) {
    return TQUtils::endWith(path, ".png");
}

// folder + "/" + name, without doubling a slash the host already put at the end.
std::string inFolder(const std::string& folder, const std::string& name) {
    return TQUtils::endWith(folder, "/") ? folder + name : folder + "/" + name;
}

// The image becomes the last screenshot, under its key in the texture cache.
eng::Texture2D* keepImage(eng::Image* image) {
    // Retained before the old one is released, so passing the image already kept does not free it.
    // The release also removes the old texture under this key, leaving the key free for the new
    // picture.
    image->retain();
    TQUtils::releaseLastScreenShot();
    last().image = image;
    return eng::TextureCache::getInstance()->addImage(image, TQUtils::kScreenShotTextureKey);
}

// Writes `image` to `path`, un-premultiplying a copy when asked so the kept image stays as drawn.
bool saveImage(const eng::Image* image, const std::string& path, bool jpeg, bool unblendAlpha) {
    // With nothing premultiplied to undo, the kept image is written directly and no copy is made.
    if (!unblendAlpha || !image->isPremultipliedAlpha()) return image->saveToFile(path, !jpeg);
    eng::Image* copy =
        eng::Image::createWithRawData(image->getData(), image->getWidth(), image->getHeight(), true);
    if (!copy) return false;
    copy->unpremultiplyAlpha();
    return copy->saveToFile(path, !jpeg);
}

// A remembered file is copied as it is when that already gives the asked type, else re-encoded.
bool saveFile(const std::string& file, const std::string& path, bool jpeg, bool unblendAlpha) {
    const bool sameType = (isPngPath(file) && isPngPath(path)) || (isJpegPath(file) && isJpegPath(path));
    // A .png source may carry alpha, which a plain copy would keep although jpeg asks to drop it:
    // shot.png to out.png with jpeg true is re-encoded, while shot.jpg to out.jpeg is copied.
    const bool keepsAlpha = !jpeg || !isPngPath(file);
    if (sameType && keepsAlpha && !unblendAlpha) return TQUtils::copyFile(file, path);
    eng::Image* image = eng::Image::createWithImageFile(file);
    return image && saveImage(image, path, jpeg, unblendAlpha);
}

}  // namespace

eng::Texture2D* TQUtils::captureScreen(eng::Node* node, bool inPixels) {
    return captureScreen(node, eng::Rect(), inPixels);
}

eng::Texture2D* TQUtils::captureScreen(eng::Node* node, const eng::Rect& rect, bool inPixels) {
    if (!node) {
        ENG_LOGW(kTag, "%s: %s", "captureScreen", "no node");
        return nullptr;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::Rect area = rect;
    // Only the width is tested: a rect of width 0 is replaced whole, including its origin and
    // height.
    if (area.size.width == 0) area = eng::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    const float scaleX = inPixels ? director->getScaleX() : 1.f;
    const float scaleY = inPixels ? director->getScaleY() : 1.f;
    // Rounded to the nearest pixel: a width of 100.5 at scale 1.5 is 150.75 and gives 151, while
    // 0.3 at scale 1 gives 0 and is refused below.
    const long widthPx = std::lround(area.size.width * scaleX);
    const long heightPx = std::lround(area.size.height * scaleY);
    if (widthPx < 1 || heightPx < 1) {
        ENG_LOGW(kTag, "%s: %s %d", "captureScreen", "no pixels to capture, width",
                 static_cast<int>(widthPx));
        return nullptr;
    }
    eng::RenderTexture* target = eng::RenderTexture::create(
        static_cast<int>(widthPx), static_cast<int>(heightPx), eng::Texture2D::PixelFormat::RGBA8888, true);
    if (!target) {
        ENG_LOGW(kTag, "%s: %s", "captureScreen", "cannot make the off-screen target");
        return nullptr;
    }

    // Kept to put the node back afterwards, since the capture moves and scales the live node
    // rather than a copy.
    const float nodeScaleX = node->getScaleX();
    const float nodeScaleY = node->getScaleY();
    const eng::Vec2 position = node->getPosition();
    // The node scales about its anchor, which lies at position + shift in its parent: moving that
    // point to scale * (point - rect corner) draws exactly the screen's picture, whatever the anchor.
    const eng::Vec2 shift =
        node->isIgnoreAnchorPointForPosition() ? node->getAnchorPointInPoints() : eng::Vec2();
    node->setScaleX(nodeScaleX * scaleX);
    node->setScaleY(nodeScaleY * scaleY);
    // With scale 2, position 100, shift 10 and area origin 40 the anchor point must land at 2 *
    // (110 - 40) = 140. The shift is taken off again because the node's position does not include
    // it, so 130 is set.
    node->setPosition(scaleX * (position.x + shift.x - area.origin.x) - shift.x,
                      scaleY * (position.y + shift.y - area.origin.y) - shift.y);

    target->beginWithClear({0.f, 0.f, 0.f, 0.f});
    s_isCaptureScreen = true;
    target->renderNode(node);
    s_isCaptureScreen = false;
    target->end();

    // Restored before the image is made, so the node is back in place even when that step fails
    // and returns null.
    node->setPosition(position);
    node->setScaleX(nodeScaleX);
    node->setScaleY(nodeScaleY);
    return captureScreenFromRender(target);
}

eng::Texture2D* TQUtils::captureScreenFromRender(eng::RenderTexture* renderTexture) {
    eng::Image* image = renderTexture ? renderTexture->createImage() : nullptr;
    if (!image) {
        ENG_LOGW(kTag, "%s: %s", "captureScreenFromRender", "no image");
        return nullptr;
    }
    return keepImage(image);
}

eng::Texture2D* TQUtils::captureScreenFromFile(const std::string& file) {
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
    // Loaded before the old screenshot is let go, so a file that is not found or cannot load
    // leaves the last one untouched.
    eng::Texture2D* texture = path.empty() ? nullptr : eng::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        ENG_LOGW(kTag, "%s: %s", "captureScreenFromFile", file.c_str());
        return nullptr;
    }
    // Releasing the same file again would drop the texture just loaded.
    if (path != last().file) {
        releaseLastScreenShot();
        last().file = path;
    }
    return texture;
}

eng::Texture2D* TQUtils::getLastScreenShotTexture() {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    LastScreenShot& shot = last();
    if (shot.image) {
        // The kept image can outlast its cached texture; the texture is then made again from it
        // under the same key.
        eng::Texture2D* texture = cache->textureForKey(kScreenShotTextureKey);
        return texture ? texture : cache->addImage(shot.image, kScreenShotTextureKey);
    }
    return shot.file.empty() ? nullptr : cache->addImage(shot.file);
}

eng::Image* TQUtils::getLastScreenShotImage() {
    return last().image;
}

void TQUtils::releaseLastScreenShot() {
    LastScreenShot& shot = last();
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    if (shot.image) {
        shot.image->release();
        shot.image = nullptr;
    }
    cache->removeTextureForKey(kScreenShotTextureKey);
    // The path is the cache key here, so it has to be used before it is cleared.
    if (!shot.file.empty()) cache->removeTextureForKey(shot.file);
    shot.file.clear();
}

// --- Saving ----------------------------------------------------------------------------------------

bool TQUtils::saveLastScreenShot(const std::string& path, bool jpeg, bool unblendAlpha) {
    const LastScreenShot& shot = last();
    bool saved = false;
    if (shot.image) {
        saved = saveImage(shot.image, path, jpeg, unblendAlpha);
    } else if (!shot.file.empty()) {
        saved = saveFile(shot.file, path, jpeg, unblendAlpha);
    } else {
        ENG_LOGW(kTag, "%s: %s", "saveLastScreenShot", "no screenshot to save");
        return false;
    }
    if (!saved) ENG_LOGW(kTag, "%s: %s", "saveLastScreenShot", path.c_str());
    return saved;
}

std::string TQUtils::saveLastScreenShot(bool jpeg, bool unblendAlpha) {
    const std::string folder = getTemporaryFolderPath();
    // Without a folder from the host nothing is written, least of all at the root or here.
    if (folder.empty()) {
        ENG_LOGW(kTag, "%s: %s", "saveLastScreenShot", "no temporary folder");
        return "";
    }
    const std::string path = inFolder(folder, jpeg ? "screenshot.jpg" : "screenshot.png");
    return saveLastScreenShot(path, jpeg, unblendAlpha) ? path : "";
}

std::string TQUtils::saveLastScreenShotToSystemAlbum(const char* albumName, bool jpeg, bool unblendAlpha) {
    const std::string album = albumName ? albumName : "";
    const std::string folder = callaction_retstr(HostAction::PhotoAlbumFolder, album.c_str());
    if (folder.empty()) {
        ENG_LOGW(kTag, "%s: %s", "saveLastScreenShotToSystemAlbum", "no album folder");
        return "";
    }
    // For album "Trip" with jpeg set the name is "Trip", then fourteen digits of local date and
    // time, then ".jpg".
    const std::string path = inFolder(folder, album + getSystemYMDHMS() + (jpeg ? ".jpg" : ".png"));
    if (!saveLastScreenShot(path, jpeg, unblendAlpha)) return "";
    // The host is told only once the file is written; a failed save has already returned, with
    // neither gallery entry nor message.
    callaction_void(HostAction::AddToGallery, path.c_str());
    showMessage("Success!|The picture that created has been added into your Photos Album!");
    return path;
}
