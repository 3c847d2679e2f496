#include "framework/layout/TQJsonAnimation.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

TQJsonAnimation::~TQJsonAnimation() {
    for (const Track& track : m_tracks) {
        track.action->release();
        track.node->release();
    }
}

void TQJsonAnimation::addTrack(eng::Node* node, eng::Action* action) {
    if (!node || !action) return;
    node->retain();
    action->retain();
    m_tracks.push_back(Track{node, action});
}

void TQJsonAnimation::stopTrack(const Track& track) {
    // Several tracks (of this timeline or another) may share a tag on one widget: stop them all.
    const int tag = track.action->getTag();
    while (track.node->getActionByTag(tag)) track.node->stopActionByTag(tag);
}

void TQJsonAnimation::playAnimation(bool stopAll) {
    // All stops first: stopping by tag after a track started could stop a sibling just started.
    for (const Track& track : m_tracks) {
        if (stopAll) {
            track.node->stopAllActions();
        } else {
            stopTrack(track);
        }
    }
    for (const Track& track : m_tracks) {
        // A track's action may still run on the widget it animated before a replacement.
        if (track.action->getTarget()) track.action->getTarget()->stopAction(track.action);
        track.node->runAction(track.action);
    }
}

void TQJsonAnimation::stopAnimation() {
    for (const Track& track : m_tracks) stopTrack(track);
}

bool TQJsonAnimation::isAnimationPlaying() const {
    for (const Track& track : m_tracks) {
        if (track.node->getActionByTag(track.action->getTag())) return true;
    }
    return false;
}

void TQJsonAnimation::retargetNode(eng::Node* from, eng::Node* to) {
    if (!from || !to || from == to) return;
    for (Track& track : m_tracks) {
        if (track.node != from) continue;
        to->retain();
        track.node->release();
        track.node = to;
    }
}

eng::Node* TQJsonAnimation::getTrackNode(int index) const {
    return index >= 0 && index < getTrackCount() ? m_tracks[static_cast<size_t>(index)].node : nullptr;
}
