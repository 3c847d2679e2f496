#include "host/scripted/TargetAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/SceneRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/node/TQBase.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/node/TQScrollLayer.h"
#include "game/core/LearnTouchAreaLayer.h"
#include "host/scripted/NodeQuery.h"
#include "host/scripted/ScriptRunner.h"
#include "host/session/GameSession.h"
#include "uikit/ZVModalDialog.h"

namespace host {

namespace {

constexpr int kSettleFrames = 240;  // customers seated and their orders shown, a tutorial begun
struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {{"4:3", 1024, 768}, {"16:9", 1920, 1080}};

eng::Rect worldBox(eng::Node* node, const eng::Rect& local) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const eng::Vec2& corner : {eng::Vec2{local.getMinX(), local.getMinY()}, eng::Vec2{local.getMaxX(), local.getMinY()},
                                    eng::Vec2{local.getMinX(), local.getMaxY()}, eng::Vec2{local.getMaxX(), local.getMaxY()}}) {
        const eng::Vec2 p = node->convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string nameOf(const eng::Node& node) {
    return node.getName().empty() ? NodeQuery::className(node) : node.getName();
}

// What a touch hits: the node's touch rectangle with its padding. A scroll layer is hit in its
// window, which keeps its place in the parent's space while the strip moves; a modal dialog
// takes every touch outside its content, so its box is its whole layer.
eng::Rect hitBox(eng::Node* node, TQBase& base) {
    if (dynamic_cast<ZVModalDialog*>(node)) return worldBox(node, {{}, node->getContentSize()});
    if (dynamic_cast<TQScrollLayer*>(node)) {
        if (!base.hasCustomizeTouchRect()) return worldBox(node, {{}, node->getContentSize()});
        return node->getParent() ? worldBox(node->getParent(), base.getCustomizeTouchRect())
                                 : base.getCustomizeTouchRect();
    }
    const eng::Rect rect = base.getTouchRect();
    return base.isTouchRectInNodeSpace() ? worldBox(node, rect) : rect;
}

bool inside(const eng::Rect& box, const eng::Rect& visible) {
    constexpr float kSlack = 0.5f;  // rounding of the fit
    return box.getMinX() >= visible.getMinX() - kSlack && box.getMinY() >= visible.getMinY() - kSlack &&
           box.getMaxX() <= visible.getMaxX() + kSlack && box.getMaxY() <= visible.getMaxY() + kSlack;
}

// `clip`: the view of the innermost scroll container around the node; its content scrolled out
// of view is not there to hit until a child scrolls it in.
void gather(eng::Node* node, const eng::Rect* clip, std::vector<TargetAudit::Target>& out) {
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) return;
    TQBase* base = TQBase::convertToTQBase(node);
    const bool target = base && base->isEnabled() && (base->clickAble || base->moveAble);
    const eng::Rect box = base ? hitBox(node, *base) : eng::Rect{};
    if (target && (!clip || inside(box, *clip))) out.push_back({node, nameOf(*node), box, "", -1.f, "", false});
    eng::Rect view;
    if (dynamic_cast<TQScrollLayer*>(node)) {
        view = box;
        clip = &view;
    }
    for (eng::Node* child : node->getChildren()) gather(child, clip, out);
}

// A strip the finger drags sideways (the home train, which the home backgrounds follow) brings
// in whatever lies beside the view.
bool hasSidewaysStrip(const std::vector<TargetAudit::Target>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const TargetAudit::Target& t) {
        const TQBase* base = TQBase::convertToTQBase(t.node);
        return base && base->moveAble && base->moveAbleX && !base->moveAbleY;
    });
}

bool insideVertically(const eng::Rect& box, const eng::Rect& visible) {
    return inside({visible.getMinX(), box.getMinY(), visible.size.width, box.size.height}, visible);
}

// The last shown modal dialog in drawing order: it holds every touch, so only its targets count.
eng::Node* topDialog(eng::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    eng::Node* top = nullptr;
    if (auto* dialog = dynamic_cast<ZVModalDialog*>(node); dialog && dialog->isShowing()) top = dialog;
    for (eng::Node* child : node->getChildren()) {
        if (eng::Node* inner = topDialog(child)) top = inner;
    }
    return top;
}

bool isAncestor(const eng::Node* ancestor, const eng::Node* node) {
    for (const eng::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

void addFlag(std::string& flags, const char* flag) {
    if (!flags.empty()) flags += ' ';
    flags += flag;
}

// A box covering the whole visible area is a mask or backdrop catching stray touches (the
// tutorial's, a dialog's), not a control to find.
bool coversScreen(const eng::Rect& box, const eng::Rect& visible) {
    return box.getMinX() <= visible.getMinX() && box.getMinY() <= visible.getMinY() &&
           box.getMaxX() >= visible.getMaxX() && box.getMaxY() >= visible.getMaxY();
}

// The targeted handlers in the order a beginning touch is offered to them, and among them the
// swallowing ones spanning the screen (tutorial mask, store blocker, dialog mask): a touch such a
// blocker takes reaches nothing asked after it.
class TouchOrder {
public:
    explicit TouchOrder(const eng::Rect& visible) {
        const auto registrations = eng::TouchDispatcher::getInstance()->getTargetedInOrder();
        for (size_t i = 0; i < registrations.size(); ++i) {
            auto* base = dynamic_cast<TQBase*>(registrations[i].delegate);
            if (!base) continue;
            eng::Node* node = base->nodeInstance();
            m_order[node] = i;
            if (registrations[i].swallows && base->isEnabled() && (base->clickAble || base->moveAble) &&
                coversScreen(hitBox(node, *base), visible)) {
                m_blockers.push_back({base, i});
            }
        }
    }

    // Whether a touch at `point` reaches `node`: no blocker asked before it takes the touch. A node
    // not registered (a tree outside the running scene) is judged by its box alone.
    // Whether `node` is asked after `first`, both registered.
    bool askedAfter(const eng::Node* node, const eng::Node* first) const {
        const auto it = m_order.find(node), before = m_order.find(first);
        return it != m_order.end() && before != m_order.end() && it->second > before->second;
    }

    bool reaches(const eng::Node* node, const eng::Vec2& point) const {
        const auto it = m_order.find(node);
        if (it == m_order.end()) return true;
        eng::Touch probe(-1, point);
        for (const Blocker& blocker : m_blockers) {
            if (blocker.order < it->second && blocker.base->takesTouchAt(&probe)) return false;
        }
        return true;
    }

    // Whether a finger can hit some part of the box: a grid of points, so a target half under a
    // mask's window still counts.
    bool reachesSomewhere(const eng::Node* node, const eng::Rect& box) const {
        for (float fx : kGrid) {
            for (float fy : kGrid) {
                if (reaches(node, {box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height})) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr float kGrid[] = {0.1f, 0.5f, 0.9f};
    struct Blocker {
        TQBase* base;
        size_t order;
    };
    std::map<const eng::Node*, size_t> m_order;
    std::vector<Blocker> m_blockers;
};

// The shown tutorial mask of the tree, else null.
LearnTouchAreaLayer* shownLearnMask(eng::Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* mask = dynamic_cast<LearnTouchAreaLayer*>(node); mask && mask->isEnabled()) return mask;
    for (eng::Node* child : node->getChildren()) {
        if (LearnTouchAreaLayer* mask = shownLearnMask(child)) return mask;
    }
    return nullptr;
}

}  // namespace

std::vector<TargetAudit::Target> TargetAudit::collect(eng::Node* root, const eng::Rect& visible) {
    std::vector<Target> targets;
    if (eng::Node* top = topDialog(root)) root = top;
    if (root) gather(root, nullptr, targets);
    const bool sideways = hasSidewaysStrip(targets);
    std::erase_if(targets, [&](const Target& t) { return coversScreen(t.box, visible); });
    const TouchOrder order(visible);
    std::erase_if(targets, [&](const Target& t) { return !order.reachesSomewhere(t.node, t.box); });
    for (Target& target : targets) {
        for (const Target& other : targets) {
            // A target inside another (a button on its panel) is the nearer one to hit, not a crowd.
            if (&other == &target || isAncestor(other.node, target.node) || isAncestor(target.node, other.node)) {
                continue;
            }
            const float gap = target.box.distanceTo(other.box);
            if (target.gap < 0.f || gap < target.gap) {
                target.gap = gap;
                target.neighbour = other.name;
            }
        }
        if (std::min(target.box.size.width, target.box.size.height) < kMinSide) addFlag(target.flags, "small");
        if (target.gap >= 0.f && target.gap < kMinGap) addFlag(target.flags, "crowded");
        if (inside(target.box, visible)) continue;
        target.scrollsIn = sideways && insideVertically(target.box, visible);
        if (!target.scrollsIn) addFlag(target.flags, "outside");
    }
    // A tutorial mask that lets no target through its window leaves the step it shows undoable
    // (unless something over the mask, such as the store, holds the screen for now).
    if (LearnTouchAreaLayer* mask = root ? shownLearnMask(root) : nullptr) {
        eng::Node* parent = mask->getParent();
        const eng::Rect window = parent ? worldBox(parent, mask->getWindowRect()) : mask->getWindowRect();
        const bool through = std::any_of(targets.begin(), targets.end(),
                                         [&](const Target& t) { return order.askedAfter(t.node, mask); });
        if (!through && order.reaches(mask, {window.getMidX(), window.getMidY()})) {
            targets.push_back({mask, nameOf(*mask), window, "", -1.f, "blocked", false});
        }
    }
    return targets;
}

int TargetAudit::run(GameSession& session, ScriptRunner& runner, const std::vector<std::string>& scenes) {
    eng::Director* director = eng::Director::getInstance();
    int flagged = 0;
    for (const Screen& screen : kScreens) {
        session.resizeSurface(screen.width, screen.height);
        for (const std::string& name : scenes) {
            eng::Scene* scene = SceneRegistry::create(name);
            if (!scene) continue;
            director->replaceScene(scene);
            if (!runner.frames(kSettleFrames)) return flagged;
            const eng::Rect visible{director->getVisibleOrigin(), director->getVisibleSize()};
            const std::vector<Target> targets = collect(director->getRunningScene(), visible);
            std::printf("audit %s %s\n", name.c_str(), screen.name);
            for (const Target& t : targets) {
                std::printf("  %-24s %4.0f x %-4.0f at (%4.0f, %4.0f)  nearest %-20s gap %5.1f  %s%s\n", t.name.c_str(),
                            t.box.size.width, t.box.size.height, t.box.getMinX(), t.box.getMinY(),
                            t.neighbour.empty() ? "-" : t.neighbour.c_str(), t.gap, t.flags.c_str(),
                            !t.scrollsIn ? "" : t.flags.empty() ? "(scrolls in)" : " (scrolls in)");
            }
            // One line per flag to grep for, written whole between the log's lines.
            for (const Target& t : targets) {
                if (t.flags.empty()) continue;
                ++flagged;
                std::printf("flag %s %s %s %s\n", name.c_str(), screen.name, t.name.c_str(), t.flags.c_str());
            }
            std::fflush(stdout);
        }
    }
    std::printf("audit: %d flagged targets\n", flagged);
    return flagged;
}

}  // namespace host
