#pragma once

// Yumbly's own: the parents' corner, opened from the home scene's info dialog once a grown-up has
// passed the parental gate. It sets how long customers wait (CustomerPatience), switches music
// and effects, and starts the game again after a yes/no question (GameProgress::clear, then the
// home scene as on a first start). Everything is stored as settings at once.

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

class TQSpritePList;
class ZVModalDialog;

class ParentsCorner : public eng::Layer {
public:
    static constexpr const char* kDialogFile = "parentsCorner/dialog.plist";
    // Above the store (-100003 ...), below the parental gate (-200000).
    static constexpr int kTouchPriority = -150000;
    static constexpr const char* kStartAgainQuestion =
        "Start again?|All gold, bought goods and the stations' progress will be cleared.";
    // The board's buttons, by tag.
    enum Button {
        kCloseTag = 0,
        kNormalTag = 1,  // the patience buttons follow CustomerPatience's levels from here
        kGentleTag = 2,
        kRelaxedTag = 3,
        kMusicTag = 4,
        kEffectsTag = 5,
        kStartAgainTag = 6,
    };

    // Opens the corner on `parent` at z; `onClosed` runs on target when it closes (not after a
    // start again, which replaces the scene). Null (logged) when the board cannot be read.
    static ParentsCorner* show(eng::Node* parent, int z, eng::Ref* target, eng::SEL_CallFunc onClosed);

    void onButtonClick(eng::Node* node, void* touch);
    // The host's answer to the start-again question ("yes" or "no").
    void onStartAgainAnswer(int tag, const char* value);
    void closeMe();

    ZVModalDialog* getDialog() const { return m_dialog; }
    TQSpritePList* getBoard() const { return m_board; }

protected:
    ParentsCorner() = default;
    bool init(eng::Ref* target, eng::SEL_CallFunc onClosed);

private:
    // Every button shows the stored setting.
    void refresh();

    ZVModalDialog* m_dialog = nullptr;
    TQSpritePList* m_board = nullptr;
    eng::Ref* m_target = nullptr;  // not retained: the home scene the corner sits in
    eng::SEL_CallFunc m_onClosed = nullptr;
};
