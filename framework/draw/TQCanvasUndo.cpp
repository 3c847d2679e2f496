/*
 * Keeps a bounded history of whole-painting snapshots and puts the newest back on undo. The list
 * runs from oldest at the front to newest at the back, and holds one reference to each image.
 * Pushing, undoing and, on request, clearing report a code to one listener after the list has
 * changed.
 */
#include "framework/draw/TQCanvas.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"

namespace {

// History lines go to the shared debug tag in the form "function: message count".
constexpr const char* kLogTag = "TQUtils";

enum UndoCode { kCleared = 0, kPushed = 1, kUndone = 2, kPushedDroppingOldest = 3 };

}  // namespace

void TQCanvas::setOnUndoChanged(eng::Ref* target, SEL_TQCanvasUndo selector) {
    m_undoTarget = target;
    m_undoSelector = selector;
}

void TQCanvas::doEventUndoChanged(int code) {
    if (m_undoTarget && m_undoSelector) (m_undoTarget->*m_undoSelector)(this, code);
}

// Starts the history afresh, also when undo stays on, and sends no event. A maximum of zero counts
// as disabled. With a maximum of 3 and five fitting images, the first two are released again.
void TQCanvas::enableUndo(bool enable, unsigned maxCount, const std::vector<eng::Image*>* images) {
    releaseUndoImages();
    m_undoEnabled = enable && maxCount > 0;
    m_undoMaxCount = m_undoEnabled ? maxCount : 0;
    if (!m_undoEnabled || !images) return;
    for (eng::Image* image : *images) {
        if (!image || image->getWidth() != m_canvasWidth || image->getHeight() != m_canvasHeight) {
            ENG_LOGW("TQCanvas", "undo image left out: not of the painting's size");
            continue;
        }
        image->retain();
        m_undoImages.push_back(image);
    }
    // Only the newest fit.
    while (m_undoImages.size() > m_undoMaxCount) {
        m_undoImages.front()->release();
        m_undoImages.erase(m_undoImages.begin());
    }
}

eng::Image* TQCanvas::snapshotPainting() { return m_render->createImage(); }

void TQCanvas::pushUndo() {
    eng::Image* image = snapshotPainting();
    // A failed snapshot leaves the history as it was and sends no event.
    if (!image) {
        ENG_LOGD(kLogTag, "%s: %s", "pushUndo", "get render image failed.");
        return;
    }
    // The oldest goes only now that the new snapshot exists.
    bool dropped = false;
    if (m_undoImages.size() >= m_undoMaxCount) {
        ENG_LOGD(kLogTag, "%s: %s %d", "pushUndo", "pop first:", static_cast<int>(m_undoImages.size()));
        m_undoImages.front()->release();
        m_undoImages.erase(m_undoImages.begin());
        dropped = true;
    }
    image->retain();
    m_undoImages.push_back(image);
    // One event per push: a full history reports the dropping code instead of the plain one, not
    // both.
    doEventUndoChanged(dropped ? kPushedDroppingOldest : kPushed);
    ENG_LOGD(kLogTag, "%s: %s %d", "pushUndo", "push undo:", static_cast<int>(m_undoImages.size()));
}

bool TQCanvas::undo() {
    if (m_undoImages.empty()) return false;
    ENG_LOGD(kLogTag, "%s: %s %d", "undo", "undo:", static_cast<int>(m_undoImages.size()));
    // The list's reference passes to this pointer and is given up only after the pixels are
    // loaded, so the image lives through loadImage.
    eng::Image* last = m_undoImages.back();
    m_undoImages.pop_back();
    m_render->loadImage(last);
    last->release();
    doEventUndoChanged(kUndone);
    return true;
}

void TQCanvas::clearUndo(bool notify) {
    releaseUndoImages();
    if (notify) doEventUndoChanged(kCleared);
}

void TQCanvas::releaseUndoImages() {
    // Gives back the reference that each entry took when it was added; clearing the list alone
    // would leak the images.
    for (eng::Image* image : m_undoImages) image->release();
    m_undoImages.clear();
}
