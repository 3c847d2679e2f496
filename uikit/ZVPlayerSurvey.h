#pragma once

// The player survey: asks once for gender or for age in a modal dialog and hands the answer to
// the marketing services' analytics hook. Each question is asked until it has been answered once
// ("playerSurveyGender", "playerSurveyAge"); after that the owner's callback runs at once.
//
// In Yumbly the analytics hook is empty, so answers never leave the device (see README).
// Beyond the description: the dialog takes its touches at -200000 (buttons -200001), above the
// store and every other overlay, and a survey that cannot open still calls the owner back
// (without marking the question answered) so the owner never waits for it.

#include <string>

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

class TQLayerJson;
class ZVModalDialog;

// Held in an int, so a number that names no type is a value showDialog can refuse (logged) rather
// than one outside the type.
enum ZVSurveyType : int {
    ZVSurveyTypeGender = 0,
    ZVSurveyTypeAgePink = 1,
    ZVSurveyTypeAgeGreen = 2,
};

class ZVPlayerSurvey : public eng::Layer {
public:
    static constexpr const char* kGenderKey = "playerSurveyGender";
    static constexpr const char* kAgeKey = "playerSurveyAge";
    static constexpr const char* kEnterAgeMessage = "Please enter your Age.";
    static constexpr int kDialogTouchPriority = -200000;
    static constexpr int kButtonTouchPriority = -200001;

    // Open the question on parent at z, or call the owner back at once when it was answered.
    static void showGenderDialog(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector);
    static void showAgeDialogPink(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector);
    static void showAgeDialogGreen(eng::Node* parent, int z, eng::Ref* owner, eng::SEL_CallFunc selector);
    // Creates, adds and shows a survey; null when it cannot (logged, and the owner called back).
    static ZVPlayerSurvey* showDialog(ZVSurveyType type, eng::Node* parent, int z, eng::Ref* owner,
                                      eng::SEL_CallFunc selector);
    // The layout of a type ("" for an unknown type).
    static const char* layoutFile(ZVSurveyType type);

    // False when the layout cannot be loaded or lacks its buttons.
    virtual bool init(ZVSurveyType type, eng::Ref* owner, eng::SEL_CallFunc selector);
    void show();
    // Plays "close", closes the dialog, calls the owner back; the survey leaves 1 s later.
    void closeMe();

    void onButtonClick(eng::Node* node, void* touch);

    ZVSurveyType getType() const { return m_type; }
    TQLayerJson* getLayout() const { return m_layout; }
    ZVModalDialog* getDialog() const { return m_dialog; }

protected:
    ZVPlayerSurvey() = default;

private:
    void onGenderClick(const std::string& name);
    void onAgeClick(const std::string& name);
    // Stores the answered flag, flushed, reports the answer and closes.
    void answer(const char* key, const std::string& detail);
    static void callBack(eng::Ref* owner, eng::SEL_CallFunc selector);

    ZVSurveyType m_type = ZVSurveyTypeGender;
    eng::Ref* m_owner = nullptr;  // not retained: the owner opens the survey over itself
    eng::SEL_CallFunc m_selector = nullptr;
    TQLayerJson* m_layout = nullptr;
    ZVModalDialog* m_dialog = nullptr;
    bool m_closed = false;
};
