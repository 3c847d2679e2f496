// The timelines of a layout: reading "animation" -> "actionlist" and playing them by name.

#include <cmath>
#include <vector>

#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ContentFaults.h"
#include "engine/base/Log.h"
#include "framework/layout/Json.h"
#include "framework/layout/TQJsonTween.h"
#include "framework/layout/TQLayerJson.h"

namespace {

// Tag of the log lines written by the reading and lookup code below.
constexpr const char* kTag = "TQLayerJson";
constexpr float kDefaultUnitTime = 0.1f;  // seconds per frame unit

// Opacity in 0 ... 255 for any integer, negative ones included.
uint8_t wrappedOpacity(int value) {
    // The C++ remainder keeps the sign of its left operand, so -1 gives -1, then 255 after the
    // addition. The second remainder folds what the addition pushed past 255: 300 gives 44, then
    // 300, then 44 again.
    return static_cast<uint8_t>(((value % 256) + 256) % 256);
}

// Frames out of order, a unit time of 0 or below or one too large to count make no step negative.
float stepSeconds(int frames, float unitTime) {
    const float seconds = static_cast<float>(frames) * unitTime;
    // A NaN product fails the comparison and an overflow to infinity fails isfinite, so the result
    // is finite and not negative, as the sums of durations need. Going from frame 4 to frame 10 at
    // 0.1 gives 0.6 seconds.
    return seconds > 0.f && std::isfinite(seconds) ? seconds : 0.f;
}

}  // namespace

// ---- Playing ---------------------------------------------------------------------------------------

TQJsonAnimation* TQLayerJson::getAnimation(std::string_view name) const {
    // The map keeps ownership. Reading another animation of the same name destroys this one, so do
    // not hold the pointer across a new read.
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

// The lookup behind the calls that take a name: it warns with the operation that asked, whereas
// getAnimation stays silent on a miss.
TQJsonAnimation* TQLayerJson::findAnimation(std::string_view name, const char* operation) const {
    TQJsonAnimation* animation = getAnimation(name);
    if (!animation) {
        // A string_view need not end in a null character, so its length is passed along with its
        // data.
        eng::logContentConsequence(eng::LogLevel::Warning, kTag, {m_jsonFileName},
                                   "%s: no animation \"%.*s\" (%s)", operation, static_cast<int>(name.size()),
                                   name.data(), m_jsonFileName.c_str());
    }
    return animation;
}

// False means only that no animation has this name.
bool TQLayerJson::playAnimation(std::string_view name, bool stopAll) {
    TQJsonAnimation* animation = findAnimation(name, "playAnimation");
    if (!animation) return false;
    animation->playAnimation(stopAll);
    return true;
}

bool TQLayerJson::stopAnimation(std::string_view name) {
    TQJsonAnimation* animation = findAnimation(name, "stopAnimation");
    if (!animation) return false;
    animation->stopAnimation();
    return true;
}

// A missing name counts as not playing, but it still logs the warning.
bool TQLayerJson::isAnimationPlaying(std::string_view name) const {
    const TQJsonAnimation* animation = findAnimation(name, "isAnimationPlaying");
    return animation && animation->isAnimationPlaying();
}

bool TQLayerJson::isAnimationLoop(std::string_view name) const {
    const TQJsonAnimation* animation = findAnimation(name, "isAnimationLoop");
    return animation && animation->isLoop();
}

// An unknown name gives 0 seconds.
float TQLayerJson::getAnimationDuration(std::string_view name) const {
    const TQJsonAnimation* animation = findAnimation(name, "getAnimationDuration");
    return animation ? animation->getDuration() : 0.f;
}

void TQLayerJson::playAllAnimation(bool stopAll) {
    for (auto& entry : m_animations) entry.second->playAnimation(stopAll);
}

void TQLayerJson::stopAllAnimation() {
    for (auto& entry : m_animations) entry.second->stopAnimation();
}

// The names are copies, so they stay valid when the map changes later.
std::vector<std::string> TQLayerJson::getAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(m_animations.size());
    for (const auto& entry : m_animations) names.push_back(entry.first);
    return names;
}

// Tracks are tied to node pointers, so a widget whose node is exchanged has to be replaced in
// every animation, not just in the one that is playing.
void TQLayerJson::retargetAnimations(eng::Node* from, eng::Node* to) {
    for (auto& entry : m_animations) entry.second->retargetNode(from, to);
}

// ---- Reading ---------------------------------------------------------------------------------------

void TQLayerJson::readAllJsonAnimation(const zv::Json* section) {
    const zv::Json* list = zv::Json_getItem(section, "actionlist");
    for (const zv::Json* item = list ? list->firstChild : nullptr; item; item = item->next)
        readJsonAnimation(item);
}

// Widgets must be registered before this runs, because a track finds its node by name through
// getSubNodeByKey and is skipped otherwise.
void TQLayerJson::readJsonAnimation(const zv::Json* object) {
    const char* name = zv::Json_getString(object, "name", nullptr);
    if (!name) {
        ENG_LOGW(kTag, "an animation without a name is ignored (%s)", m_jsonFileName.c_str());
        return;
    }
    const bool loop = zv::Json_getBool(object, "loop", false);
    const float unitTime = zv::Json_getFloat(object, "unittime", kDefaultUnitTime);
    const zv::Json* tracks = zv::Json_getItem(object, "actionnodelist");
    if (zv::Json_getSize(tracks) == 0) {
        ENG_LOGW(kTag, "animation \"%s\" has no tracks and is ignored (%s)", name, m_jsonFileName.c_str());
        return;
    }
    // Shared by all tracks: each one raises it if it ends later, so it becomes the length of the
    // longest track.
    float maxTime = 0.f;
    // The tracks wait here because the animation takes its duration in the constructor, and that
    // is known only once every track has been read.
    std::vector<std::pair<eng::Node*, eng::Action*>> kept;
    for (const zv::Json* track = tracks->firstChild; track; track = track->next) {
        const char* widget = zv::Json_getString(track, "name", nullptr);
        eng::Node* node = widget ? getSubNodeByKey(widget) : nullptr;
        if (!node) {
            ENG_LOGW(kTag, "animation \"%s\": track of unregistered widget \"%s\" skipped (%s)", name,
                     widget ? widget : "", m_jsonFileName.c_str());
            continue;
        }
        if (eng::Action* action = readJsonNodeAnimation(node, track, loop, unitTime, maxTime))
            kept.emplace_back(node, action);
    }
    // An animation whose tracks were all skipped is still stored, with a duration of 0, so looking
    // it up by name succeeds.
    auto animation = std::make_unique<TQJsonAnimation>(maxTime, loop);
    for (const auto& [node, action] : kept) animation->addTrack(node, action);
    // When two animations share a name, the later one in the document wins.
    m_animations.insert_or_assign(name, std::move(animation));
}

// Turns the key frames of one widget into a sequence of steps. It returns null when there is
// nothing to play, and then leaves maxTime as it was.
eng::Action* TQLayerJson::readJsonNodeAnimation(eng::Node* node, const zv::Json* track, bool loop,
                                                float unitTime, float& maxTime) {
    const zv::Json* frames = zv::Json_getItem(track, "actionframelist");
    if (zv::Json_getSize(frames) == 0) return nullptr;
    std::vector<eng::FiniteTimeAction*> steps;
    steps.reserve(static_cast<size_t>(zv::Json_getSize(frames)));
    // Frame ids are absolute, while a step lasts for the difference to the frame before it. Ids 0,
    // 5 and 12 at 0.1 give steps of 0, 0.5 and 0.7 seconds, 1.2 in total; the first one puts the
    // widget in its starting pose at once.
    int previousFrame = 0;
    float endTime = 0.f;
    for (const zv::Json* frame = frames->firstChild; frame; frame = frame->next) {
        const int frameId = zv::Json_getInt(frame, "frameid", 0);
        const float duration = stepSeconds(frameId - previousFrame, unitTime);
        if (eng::ActionInterval* step = readJsonNodeAnimationFrame(node, frame, duration))
            steps.push_back(step);
        endTime += duration;
        previousFrame = frameId;
    }
    eng::ActionInterval* sequence = eng::Sequence::create(steps);
    if (!sequence) return nullptr;
    // The cast gives both branches one type. A loop repeats the whole sequence, and maxTime counts
    // a single pass of it.
    eng::Action* action = loop ? static_cast<eng::Action*>(eng::RepeatForever::create(sequence)) : sequence;
    if (!action) return nullptr;
    action->setTag(zv::Json_getInt(track, "ActionTag", 0));
    if (endTime > maxTime) maxTime = endTime;
    return action;
}

// Builds one step that moves, rotates, scales and fades over the same duration, then wraps it in
// the easing the frame names.
eng::ActionInterval* TQLayerJson::readJsonNodeAnimationFrame(eng::Node* node, const zv::Json* frame,
                                                             float duration) {
    // Measured from the parent's anchor point, as widget positions are.
    eng::Vec2 origin;
    // The offset is worked out once, at reading time, so the node must already have its parent,
    // and later changes of the parent's size or anchor are not followed. A 200 by 100 parent
    // anchored at 0.5, 0.5 adds 100 and 50, so a positionx of 10 becomes 110.
    if (const eng::Node* parent = node->getParent()) {
        const eng::Size& size = parent->getContentSize();
        const eng::Vec2& anchor = parent->getAnchorPoint();
        origin = eng::Vec2(size.width * anchor.x, size.height * anchor.y);
    }
    // A key missing from a frame means its default and not the widget's present value: position 0,
    // rotation 0, scale 1 and opacity 255 are animated to like any written value.
    const eng::Vec2 target(zv::Json_getFloat(frame, "positionx", 0.f) + origin.x,
                           zv::Json_getFloat(frame, "positiony", 0.f) + origin.y);
    eng::ActionInterval* group = eng::Spawn::create({
        eng::MoveTo::create(duration, target),
        eng::RotateTo::create(duration, zv::Json_getFloat(frame, "rotation", 0.f)),
        eng::ScaleTo::create(duration, zv::Json_getFloat(frame, "scalex", 1.f),
                             zv::Json_getFloat(frame, "scaley", 1.f)),
        eng::FadeTo::create(duration, wrappedOpacity(zv::Json_getInt(frame, "opacity", 255))),
    });
    return tqtween::ease(zv::Json_getInt(frame, "tweenType", 0), zv::Json_getItem(frame, "tweenParameter"),
                         group);
}
