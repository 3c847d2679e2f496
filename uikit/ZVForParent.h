#pragma once

// The parental gate: a dialog shows a number from 2 to 4 and a bird; an adult taps the bird exactly
// that many times, each tap within 2 s of the one before. Passing calls the owner back with the
// value and text it gave; a tap too many, a pause or the close button just closes the gate.
//
// Timing: the pass lands 1.5 s after the last tap; a pause of 2 s after a tap closes the gate;
// a tap too many closes it at once. A closed gate leaves its parent 1 s later.
//
// Beyond the description (Yumbly's own): the game asks the gate before every action that leaves
// the game or reaches other people (links, e-mails, photo uploads, more games, the parents' corner)
// and goes on only in the callback. Hence three guarantees: a gate that leaves with its parent
// lets the next one open; the owner's callback may remove the gate's parent; and the gate takes
// its touches at its own priority (-200000 by default), above the store and every other overlay.

#include <string>

#include "engine/scene/Layer.h"

class TQSpritePList;
class TQSpriteAni;
class ZVModalDialog;

using SEL_ForParentCallback = void (eng::Ref::*)(int value, const char* text);
#define forparent_selector(X) static_cast<::SEL_ForParentCallback>(&X)

class ZVForParent : public eng::Layer {
public:
    static constexpr const char* kDialogFile = "forParent/dialog.plist";
    static constexpr const char* kBirdPrefix = "forParent/bird";
    // Every picture of the dialog, so the gate draws in one call over whatever it covers.
    static constexpr const char* kSheetFile = "forParent/gate.sheet.plist";
    static constexpr const char* kSheetPicture = "forParent/gate.sheet.png";
    static constexpr int kDefaultTouchPriority = -200000;
    static constexpr int kCloseTag = 1;
    static constexpr int kBirdTag = 2;
    static constexpr int kMinTaps = 2;
    static constexpr int kMaxTaps = 4;

    // Opens a gate on `parent` at z-order z; priority 0 means kDefaultTouchPriority. Null (and
    // nothing shown) while another gate is open or when the gate cannot be built (logged).
    static ZVForParent* show(eng::Node* parent, int z, eng::Ref* owner, SEL_ForParentCallback selector, int value,
                             const char* text, int priority);
    // -1 before the first gate of the process, 1 while a gate is open, 0 otherwise.
    static int s_isShowing;

    virtual bool init(eng::Ref* owner, SEL_ForParentCallback selector, int value, const char* text, int priority);
    // Shows the dialog (bounce animation) and tells analytics.
    void show();
    // Plays "close" and closes; the gate leaves its parent 1 s later.
    void closeMe();
    // Calls the owner back and leaves at once.
    void passedAndCloseMe();

    void onButtonClick(eng::Node* node, void* touch);
    // A gate taken away while open (scene change, parent removed) no longer blocks the next one.
    void onExit() override;

    // --- State, for tests and scripts ---
    int getRequiredTaps() const { return m_requiredTaps; }
    int getTaps() const { return m_taps; }
    ZVModalDialog* getDialog() const { return m_dialog; }
    TQSpritePList* getBoard() const { return m_board; }
    TQSpriteAni* getBird() const { return m_bird; }

protected:
    ZVForParent() = default;

private:
    bool buildDialog(int priority);
    void onBirdClick();
    void setOpen(bool open);

    ZVModalDialog* m_dialog = nullptr;
    TQSpritePList* m_board = nullptr;
    TQSpriteAni* m_bird = nullptr;
    eng::Ref* m_owner = nullptr;  // not retained: the owner opens the gate over itself
    SEL_ForParentCallback m_selector = nullptr;
    int m_value = 0;
    std::string m_text;
    int m_requiredTaps = kMinTaps;
    int m_taps = 0;
    unsigned m_birdSoundId = 0;
    bool m_open = false;  // this gate is the one s_isShowing counts
};
