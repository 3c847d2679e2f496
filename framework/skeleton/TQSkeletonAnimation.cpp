/*
 * Builds skeleton nodes from files, cached records or borrowed data, copies them, and ties their
 * animation and touches to the scene. The factories share one helper that leaves the node
 * unscheduled; onEnter starts the updates and onExit ends them. File names and the cached record
 * are remembered because clone() builds from them, while cloneWithSkeletonData() shares the parsed
 * data and retains an object to keep it alive.
 */
#include "framework/skeleton/TQSkeletonAnimation.h"

#include "engine/base/InitOrDrop.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/RegionAttachment.h"
#include "framework/skeleton/TQSkeletonData.h"
#include "framework/skeleton/TQSkeletonHooks.h"

namespace {

constexpr const char* kTag = "TQSkeletonAnimation";

}  // namespace

// --- Creation ---------------------------------------------------------------------------------

template <typename Init>
TQSkeletonAnimation* TQSkeletonAnimation::created(Init init) {
    // Comes before init, so that whatever init loads already meets the hooks.
    TQSkeletonHooks::install();
    TQSkeletonAnimation* node = eng::initOrDrop(new TQSkeletonAnimation(), init);
    // The scheduler holds what it updates: a node that never enters a tree must not stay alive.
    // It animates from onEnter to onExit instead.
    if (node) node->unscheduleUpdate();
    return node;
}

TQSkeletonAnimation* TQSkeletonAnimation::createWithFile(const std::string& skeletonDataFile,
                                                         const std::string& atlasFile, float scale) {
    TQSkeletonAnimation* node =
        created([&](TQSkeletonAnimation& n) { return n.initWithFile(skeletonDataFile, atlasFile, scale); });
    if (!node) return nullptr;
    node->m_skeletonDataFile = skeletonDataFile;
    node->m_atlasFile = atlasFile;
    return node;
}

TQSkeletonAnimation* TQSkeletonAnimation::createWithFile(const std::string& skeletonDataFile,
                                                         const eng::Atlas& atlas, float scale) {
    TQSkeletonAnimation* node =
        created([&](TQSkeletonAnimation& n) { return n.initWithFile(skeletonDataFile, atlas, scale); });
    // The atlas name stays empty here, so clone() has nothing to build from and returns null;
    // cloneWithSkeletonData() does not need it.
    if (node) node->m_skeletonDataFile = skeletonDataFile;
    return node;
}

TQSkeletonAnimation* TQSkeletonAnimation::createWithData(TQSkeletonData* data) {
    if (!data) {
        ENG_LOGE(kTag, "no cached skeleton data (null)");
        return nullptr;
    }
    TQSkeletonAnimation* node = createOnData(data->getSkeletonData());
    // createOnData only borrows the data; this reference holds it until the destructor and lets
    // clone() reuse the record.
    if (node) eng::assignRetained(node->m_cachedData, data);
    return node;
}

TQSkeletonAnimation* TQSkeletonAnimation::createWithData(const eng::SkeletonData& data) {
    return createOnData(data);
}

TQSkeletonAnimation* TQSkeletonAnimation::createOnData(const eng::SkeletonData& data) {
    return created([&](TQSkeletonAnimation& n) { return n.initWithData(data); });
}

TQSkeletonAnimation::~TQSkeletonAnimation() {
    // With automatic registration off, onExit leaves the delegate in place, so it may still be
    // registered here.
    if (m_touchDelegateRegistered) eng::TouchDispatcher::getInstance()->removeDelegate(this);
    m_slotPictures.clear();
    // The runtime node's skeleton and state still point at the data; taking them down reads none of it.
    if (m_cachedData) m_cachedData->release();
    if (m_dataKeeper) m_dataKeeper->release();
}

// --- Cloning ------------------------------------------------------------------------------------

TQBase* TQSkeletonAnimation::clone(bool withEvents, bool) {
    TQSkeletonAnimation* copy = nullptr;
    if (m_cachedData) {
        copy = createWithData(m_cachedData);
    } else if (!m_skeletonDataFile.empty() && !m_atlasFile.empty()) {
        copy = createWithFile(m_skeletonDataFile, m_atlasFile, 1.f);
    } else {
        ENG_LOGE(kTag, "clone: neither cached data nor an atlas file to build from (%s)",
                 m_skeletonDataFile.c_str());
    }
    if (!copy) return nullptr;
    copyProperties(this, copy, withEvents);
    copyLookTo(copy);
    return copy;
}

TQSkeletonAnimation* TQSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool) {
    TQSkeletonAnimation* copy = createOnData(getSkeletonData());
    if (!copy) return nullptr;
    copy->m_skeletonDataFile = m_skeletonDataFile;
    copy->m_atlasFile = m_atlasFile;
    // Borrowed data stays alive with whoever owns it: the cached record, or the first node.
    eng::Ref* keeper = m_dataKeeper   ? m_dataKeeper
                       : m_cachedData ? static_cast<eng::Ref*>(m_cachedData)
                                      : this;
    // If A parsed the files, its clone B retains A, and a clone of B retains A as well, not B, so
    // copies form no chain. A node on plain borrowed data can only offer itself, and the caller
    // must still keep that data alive.
    eng::assignRetained(copy->m_dataKeeper, keeper);
    if (withProperties) {
        copyProperties(this, copy, true);
        copyLookTo(copy);
    }
    return copy;
}

void TQSkeletonAnimation::copyLookTo(TQSkeletonAnimation* copy) {
    copy->setOpacity(getOpacity());
    // Going through setColor2 both tints the copy and records the colour, so a copy of the copy
    // gets it too.
    copy->setColor2(m_displayColor);
}

// --- Scene and touches ----------------------------------------------------------------------------

void TQSkeletonAnimation::onEnter() {
    doOnEnter();
    if (isAutoRegisterTouchDelegate()) addTouchDelegate();
    // Makes up for the unscheduleUpdate in created(); without it the skeleton would not animate in
    // the scene.
    scheduleUpdate();
    SkeletonNode::onEnter();
}

void TQSkeletonAnimation::onExit() {
    doOnExit();
    if (isAutoRegisterTouchDelegate() && m_touchDelegateRegistered) {
        eng::TouchDispatcher::getInstance()->removeDelegate(this);
        // Must be cleared, because addTouchDelegate does nothing while it is set and the next
        // onEnter could not register again.
        m_touchDelegateRegistered = false;
    }
    unscheduleUpdate();
    SkeletonNode::onExit();
}

void TQSkeletonAnimation::addTouchDelegate() {
    // A node that neither clicks nor moves is not registered, so turning either on later takes
    // another call or a new entry into the scene. The flag keeps a second call from registering
    // twice.
    if (!(clickAble || moveAble) || m_touchDelegateRegistered) return;
    eng::TouchDispatcher::getInstance()->addTargetedDelegate(this, touchPriority, touchSwallowsTouches);
    m_touchDelegateRegistered = true;
}
