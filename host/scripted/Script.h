#pragma once

#include <string>
#include <vector>

namespace host {

// Scripted time: every frame is 1/60 s.
constexpr float kScriptFramesPerSecond = 60.f;

// One line of a play script (the language is described in the README).
struct ScriptStep {
    enum class Kind {
        Wait,           // wait SECONDS
        Frames,         // frames N
        Tap,            // tap X Y
        Drag,           // drag X1 Y1 X2 Y2 SECONDS
        TouchDown,      // touch down FINGER X Y
        TouchMove,      // touch move FINGER X Y
        TouchUp,        // touch up FINGER X Y
        KeyBack,        // key back
        KeyMenu,        // key menu
        KeyFullscreen,  // key fullscreen
        Resize,         // resize WIDTH HEIGHT
        Background,     // background
        Foreground,     // foreground
        Shot,           // shot FILE.png
        Dump,           // dump FILE.json
        ExpectVisible,  // expect visible NAME
        ExpectHidden,   // expect hidden NAME
        ExpectText,     // expect text NAME TEXT...
        ExpectSetting,  // expect setting KEY VALUE...
        ExpectScene,    // expect scene NAME
    };

    Kind kind;
    int line = 0;
    float numbers[5] = {};  // coordinates in design points, seconds, counts
    int finger = 0;
    std::string name;   // file, node name, setting key or scene name
    std::string value;  // expected text or setting value

    // The line as written, for messages.
    std::string source;
};

// Parses a whole script; false with `error` = "LINE: message" at the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace host
