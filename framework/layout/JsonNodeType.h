#pragma once

// The widget classes of a layout document, by the code the loader gives each "classname".
enum class JsonNodeType {
    None = 0,         // missing or unknown: the widget and its subtree are skipped
    Panel = 1,        // TQLayer
    ImageView = 2,    // TQSprite
    Button = 3,       // TQButton
    Label = 4,        // eng::LabelTTF
    SpineView = 5,    // TQSkeletonAnimation ("ZVSpineView")
    LabelBMFont = 6,  // eng::LabelBMFont
    ScrollView = 7,   // TQHScrollLayer or TQVScrollLayer
    ListView = 8,     // the same
    PageView = 9,     // the same, paging
};
