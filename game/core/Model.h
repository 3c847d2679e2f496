#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "framework/layout/TQLayerJson.h"

namespace eng {
class Touch;
}
class TQSkeletonAnimation;

// An animal customer on a seat: the layout "food/model/model.json" with the animal's skeleton,
// the order bubble above its head and the heart meter that greys out over 24 s (or as the
// parents' corner sets the customers' patience, CustomerPatience).
// Arriving (0.3 s fade-in) -> waiting -> order shown -> served or out of hearts -> reacting (2 s)
// -> hiding (0.3 s) -> hidden, still in its seat until the station releases it.
class Model : public TQLayerJson {
public:
    static constexpr const char* kLayoutFile = "food/model/model.json";
    static constexpr int kHeartTimerTag = 1;
    static constexpr float kHeartSeconds = 24.f;

    // --- Creation ---
    // Animal 1 ... 4 (cat, dog, monkey, rabbit); null when the layout cannot be built.
    static Model* create(int modelNo);
    // The next animal in the fixed order cat, dog, monkey, rabbit, from a random start.
    static Model* createNextModle();
    // After the layout has loaded: the skeleton in the animal's skin and clothes replaces "model".
    bool initFromJsonFile(const std::string& path) override;

    // The skeleton every animal shares and each picture a customer may show beyond its layout
    // (clothes, heart frames, from the sheet on the skeleton's page), loaded now; what the caches
    // would not keep is appended to `held` with one reference each.
    static void preloadPictures(std::vector<eng::Ref*>& held);

    static const char* getModelName(int n);  // "" outside 1 ... 4
    const char* getModelName() const { return getModelName(m_modelNo); }
    int getModelNo() const { return m_modelNo; }
    int getSiteNo() const { return m_siteNo; }
    void setSiteNo(int siteNo) { m_siteNo = siteNo; }
    bool isLearnMode() const { return m_learnMode; }
    // A guided first play's customer has no heart timer.
    void setLearnMode(bool learnMode) { m_learnMode = learnMode; }
    TQSkeletonAnimation* getSkeleton() const { return m_skeleton; }

    // Called with the customer once it has disappeared.
    void setOnHided(eng::Ref* target, eng::SEL_CallFuncN selector);
    void doEventModelHided();

    // --- Arriving and ordering ---
    void show();
    void onModelShow();
    // Puts the order bubble in place of "popup" and starts the hearts (not in learn mode).
    void popupFood(TQLayerJson* order);
    bool isPopupedFood() const { return m_popupedFood; }
    // The node now under "popup": the order bubble once shown.
    eng::Node* getPopupFood() const;

    // --- Heart meter ---
    void startHeartToGray();
    void stopHeartToGray();
    void onHeartGray();
    bool isHeartGray() const { return m_heartGray; }
    // From the end of the fade-in until the customer starts to leave: only then it takes food.
    bool isWaiting() const { return m_waiting; }

    // --- Eating ---
    // The touch (plus offset) lies in the box "rect_mouth".
    bool checkMouthCollision(eng::Touch* touch, const eng::Vec2& offset);
    // The centre of "rect_mouthPos", where served food flies to.
    eng::Vec2 getMouthPosInWorld();

    // --- Reactions and leaving ---
    void happyAndSound();
    void hateAndSound();
    void happyAndHide();
    void hateAndHide();
    // Stops taking food at once and hides after `seconds`.
    void hideDelay(float seconds);
    void hide();

    // Only the heart meter (its timer lives there); the station pauses the rest.
    void pauseSchedulerAndActionsWithModel();
    void resumeSchedulerAndActionsWithModel();

    void onSkeletonCompleted(TQSkeletonAnimation* node, int track);

protected:
    explicit Model(int modelNo) : m_modelNo(modelNo) {}

private:
    void react(const char* animation);
    eng::Node* heart() const { return getSubNodeByKey("heart"); }

    int m_modelNo;
    int m_siteNo = 0;
    bool m_learnMode = false;
    bool m_popupedFood = false;
    bool m_heartGray = false;
    bool m_waiting = false;
    eng::Ref* m_onHidedTarget = nullptr;  // not retained: the station that seats the customer
    eng::SEL_CallFuncN m_onHidedSelector = nullptr;
    TQSkeletonAnimation* m_skeleton = nullptr;
};
