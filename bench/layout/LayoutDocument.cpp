/*
 * Makes pseudo-random layout documents of a wanted size for the layout benchmarks. A generator
 * walks down the document tree and hands each key and value to a writer, which adds the commas,
 * line breaks and indentation; the JSON is well formed as long as each open has its close. The
 * writer's growing length tells the generator when to stop adding widgets. Random values come from
 * one seeded engine, so the order of the draws shapes the result: an extra draw changes the values
 * after it. A generator serves for one document, since its text is moved out at the end.
 */
#include "LayoutDocument.h"

#include <cstdio>
#include <random>

namespace {

// Writes pretty-printed JSON, two spaces per level, keeping track of commas.
class PrettyWriter {
public:
    void open(const char* key, char bracket) {
        beginValue(key);
        out_ += bracket;
        ++depth_;
        first_ = true;
    }
    // The depth drops before the line break, so the bracket lines up with the line that opened it.
    // Clearing first_ is right for the enclosing level, which now holds at least this value.
    void close(char bracket) {
        --depth_;
        newLine();
        out_ += bracket;
        first_ = false;
    }
    // The value is written as it stands, so a caller must pass text that is already escaped for
    // JSON.
    void string(const char* key, const std::string& value) {
        beginValue(key);
        out_ += '"';
        out_ += value;
        out_ += '"';
    }
    void number(const char* key, double value) {
        char text[32];
        // Ten significant digits drop needless zeros, so 768.0 becomes 768, and still write the
        // eight-digit tags in full without an exponent.
        std::snprintf(text, sizeof text, "%.10g", value);
        beginValue(key);
        out_ += text;
    }
    void boolean(const char* key, bool value) {
        beginValue(key);
        out_ += value ? "true" : "false";
    }
    void null(const char* key) {
        beginValue(key);
        out_ += "null";
    }
    size_t size() const { return out_.size(); }
    std::string take() { return std::move(out_); }

private:
    // A null key marks the root or an array element. The root, at depth 0, gets neither a comma
    // nor a line break.
    void beginValue(const char* key) {
        if (depth_ > 0) {
            if (!first_) out_ += ',';
            newLine();
        }
        first_ = false;
        if (key != nullptr) {
            out_ += '"';
            out_ += key;
            out_ += "\": ";
        }
    }
    void newLine() {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth_) * 2, ' ');
    }

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

// Repeating a name raises its odds: ImageView fills three of six places, so about half of the
// widgets are pictures.
const char* const kClasses[] = {"ImageView", "Button", "Label", "Panel", "ImageView", "ImageView"};

class LayoutGenerator {
public:
    explicit LayoutGenerator(unsigned seed) : random_(seed) {}

    // The size is checked between the root's children, so the result passes the target by part of
    // the last widget and the closing text.
    std::string generate(size_t targetBytes) {
        w_.open(nullptr, '{');
        w_.null("classname");
        w_.number("designHeight", 768);
        w_.number("designWidth", 1024);
        w_.open("textures", '[');
        w_.close(']');
        w_.open("texturesPng", '[');
        w_.close(']');
        w_.string("version", "1.2.0.0");
        // The timeline goes first so that widgets can fill the document up to the target size.
        animation();
        w_.open("widgetTree", '{');
        w_.string("classname", "Panel");
        w_.open("children", '[');
        while (w_.size() < targetBytes) widget(2);
        w_.close(']');
        w_.null("name");
        options("Panel", "root");
        w_.close('}');
        w_.close('}');
        return w_.take();
    }

private:
    // Only panels have children, and levels limits the nesting: from widget(2), a panel in a panel
    // may hold widgets, but those have none. With at most 3 children each, one call adds up to 1 +
    // 3 + 9 = 13 widgets.
    void widget(int levels) {
        const char* classname = kClasses[pick(std::size(kClasses))];
        w_.open(nullptr, '{');
        w_.string("classname", classname);
        w_.open("children", '[');
        if (levels > 0 && std::string(classname) == "Panel") {
            for (size_t i = pick(4); i > 0; --i) widget(levels - 1);
        }
        w_.close(']');
        w_.null("name");
        options(classname, name());
        w_.close('}');
    }

    void options(const char* classname, const std::string& widgetName) {
        w_.open("options", '{');
        w_.string("__type", std::string(classname) + "Surrogate:#EditorCommon.JsonModel.Component.GUI");
        w_.string("classname", classname);
        w_.string("name", widgetName);
        w_.number("ZOrder", static_cast<double>(pick(10)));
        w_.number("actiontag", static_cast<double>(random_() % 100000000));
        w_.number("anchorPointX", 0.5);
        w_.number("anchorPointY", 0.5);
        for (const char* key : {"colorB", "colorG", "colorR", "opacity"}) w_.number(key, 255);
        w_.string("customProperty", "");
        w_.boolean("flipX", pick(8) == 0);
        w_.boolean("flipY", false);
        w_.number("height", static_cast<double>(16 + pick(300)));
        w_.boolean("ignoreSize", pick(2) == 0);
        w_.number("positionPercentX", fraction());
        w_.number("positionPercentY", fraction());
        // About a quarter of the widgets are turned, by -180 to just under 180 degrees.
        w_.number("rotation", pick(4) == 0 ? fraction() * 360.0 - 180.0 : 0.0);
        w_.number("scaleX", pick(3) == 0 ? 0.5 + fraction() : 1.0);
        w_.number("scaleY", 1);
        w_.number("tag", static_cast<double>(pick(5000)));
        w_.boolean("touchAble", pick(3) == 0);
        w_.boolean("visible", true);
        w_.number("width", static_cast<double>(16 + pick(400)));
        w_.number("x", fraction() * 1024.0 - 512.0);
        w_.number("y", fraction() * 768.0 - 384.0);
        if (std::string(classname) == "ImageView" || std::string(classname) == "Button") {
            w_.open("fileNameData", '{');
            w_.string("path", "food/" + widgetName + ".png");
            w_.string("plistFile", "");
            w_.number("resourceType", 0);
            w_.close('}');
        }
        if (std::string(classname) == "Label") {
            w_.string("fontName", "Arial");
            w_.number("fontSize", 24);
            // The doubled backslash puts a JSON escape into the document, so parsers have to
            // decode it too.
            w_.string("text", "Caf\\u00e9 " + widgetName);
        }
        w_.close('}');
    }

    // Has a fixed size whatever the target: 3 actions of 4 tracks with 5 frames each, 60 frames
    // with ids from 0 to 40.
    void animation() {
        w_.open("animation", '{');
        w_.open("actionlist", '[');
        for (int a = 0; a < 3; ++a) {
            w_.open(nullptr, '{');
            w_.string("name", "ani" + std::to_string(a));
            w_.boolean("loop", a == 0);
            w_.number("unittime", 0.1);
            w_.open("actionnodelist", '[');
            for (int track = 0; track < 4; ++track) {
                w_.open(nullptr, '{');
                w_.number("ActionTag", static_cast<double>(random_() % 100000000));
                w_.string("name", name());
                w_.open("actionframelist", '[');
                for (int frame = 0; frame < 5; ++frame) {
                    w_.open(nullptr, '{');
                    w_.number("frameid", frame * 10);
                    for (const char* key : {"positionx", "positiony", "rotation"})
                        w_.number(key, fraction() * 100);
                    for (const char* key : {"scalex", "scaley"}) w_.number(key, 1);
                    w_.number("opacity", 255);
                    w_.number("tweenType", 0);
                    w_.close('}');
                }
                w_.close(']');
                w_.close('}');
            }
            w_.close(']');
            w_.close('}');
        }
        w_.close(']');
        w_.close('}');
    }

    // Gives 0 to count - 1; count must not be 0, as the remainder would be undefined.
    size_t pick(size_t count) { return random_() % count; }
    // Runs from 0 to 0.9999 in steps of 0.0001 and never reaches 1.
    double fraction() { return static_cast<double>(random_() % 10000) / 10000.0; }
    // Pads to three digits, so 42 gives "node042". With 1000 possible names, large documents
    // repeat some.
    std::string name() {
        char text[16];
        std::snprintf(text, sizeof text, "node%03zu", pick(1000));
        return text;
    }

    std::mt19937 random_;
    PrettyWriter w_;
};

}  // namespace

std::string makeLayoutDocument(size_t targetBytes, unsigned seed) {
    return LayoutGenerator(seed).generate(targetBytes);
}
