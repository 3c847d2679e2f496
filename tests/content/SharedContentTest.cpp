/*
 * Lists the pictures, sounds, fonts, particles and dialogs that aren't tied to one station. Each
 * test fills its own ContentContract with paths, many built from a name or a frame number, and
 * calls check() once after the last of them. A renamed or added asset has to be changed in these
 * lists too.
 */
#include "tests/support/ContentContract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives two paths per name, plain and _selected, in the order of the input. A name may hold a
// folder: snapshot/close becomes button/snapshot/close.png and button/snapshot/close_selected.png.
std::vector<std::string> withPressedLooks(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        out.push_back("button/" + name + ".png");
        out.push_back("button/" + name + "_selected.png");
    }
    return out;
}

}  // namespace

// Pictures of the toolbar, pop-up menu, snapshot preview, tutorial, pause and lock.
TEST(SharedContent, PicturesThatTheUiLoadsByPath) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // Thirteen names, so 26 files.
    contract.files(withPressedLooks({"menu", "menu_opened", "home", "music_on", "music_off", "music_def_on",
                                     "music_def_off", "camera", "moregame", "snapshot/close",
                                     "snapshot/facebook", "snapshot/email", "snapshot/photos"}));
    // These are listed by full path because no _selected partner is asked for.
    contract.files({"base/none.png", "base/frameleft.png", "snapshotBg.png", "snapshotEffect.png",
                    "food/ui/gold.png", "food/ui/hand.png", "food/ui/mask001.png", "food/ui/mask002.png",
                    "food/ui/paused.png", "food/ui/Watermark.png", "food/homePage/suo.png"});
    // Frame numbers start at 1 and have no leading zeros, so the first is 1.png and the last
    // 13.png.
    for (int frame = 1; frame <= 13; ++frame)
        contract.file("food/ui/Heart/" + std::to_string(frame) + ".png");
    EXPECT_TRUE(contract.check());
}

// The tick and the cross on the buttons of the desktop's own dialogs.
TEST(SharedContent, PicturesOfTheDesktopDialogs) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // Only the plain pictures are required here, unlike the buttons above.
    contract.files({"button/ok.png", "button/no.png"});
    EXPECT_TRUE(contract.check());
}

TEST(SharedContent, ParticlesAndFonts) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // The number font needs both its description and its glyph picture.
    contract.files({"particles/magic.plist", "particles/start.plist", "particles/smoke.plist",
                    "fonts/number.fnt", "fonts/number.png"});
    EXPECT_TRUE(contract.check());
}

// The effect table registered at start-up, in registry order, and the four music tracks.
TEST(SharedContent, EveryRegisteredSound) {
    const char* const effects[] = {
        "button",      "button2",      "button3", "button4",   "button5",     "camera",        "close",
        "abandon",     "cotton_candy", "emm",     "fried",     "garbage",     "gold_coin",     "i_like_it",
        "i_like_this", "ice",          "juicer",  "popcorn",   "popcorn2",    "popcorn3",      "pour",
        "put_into",    "roast",        "sausage", "seasoning", "squeeze",     "steam_whistle", "switch",
        "thank_you",   "train",        "take",    "haha",      "heihei",      "spit",          "nausea",
        "beizi",       "kao1",         "kao2",    "kao3",      "jonrneyend1", "jonrneyend2", "forParentBird"};
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // The key is made a std::string so that + joins text and == compares it; on the bare pointers
    // neither would work.
    for (const std::string key : effects) {
        // The camera sound is the one .wav among the effects.
        contract.file("sound/" + key + (key == "camera" ? ".wav" : ".mp3"));
    }
    // Tracks count from 0, giving background0 to background3.
    for (int track = 0; track <= 3; ++track)
        contract.file("sound/background" + std::to_string(track) + ".mp3");
    // Pins the length of the list, so a name dropped or added by accident fails even when the
    // files named all exist.
    EXPECT_EQ(std::size(effects), 42u);
    EXPECT_TRUE(contract.check());
}

// The plist dialogs: the home scene's info dialog dispatches on the tags 0 ... 3, the parental gate
// on 1 (close) and 2 (bird), and swaps the number picture and plays the bird's frames.
TEST(SharedContent, PlistDialogsAndTheirIndexes) {
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    // The number beside a name is the index expected of that sprite. The first two dialogs count
    // from 0 with the close button first, while forParent starts at 1 and lists num without an
    // index.
    contract.subSprites("infoDialog/dialog.plist",
                        {{"btnClose", 0}, {"btnLikeUs", 1}, {"btnContactUs", 2}, {"btnRateForUs", 3}, {"btnParents", 4}})
        .subSprites("parentsCorner/dialog.plist", {{"btnClose", 0}, {"btnNormal", 1}, {"btnGentle", 2}, {"btnRelaxed", 3},
                                                   {"btnMusic", 4}, {"btnEffects", 5}, {"btnStartAgain", 6}})
        .subSprites("forParent/dialog.plist", {{"btnClose", 1}, {"bird", 2}, {"num"}})
        .files({"forParent/002.png", "forParent/003.png", "forParent/004.png"});
    for (int frame = 1; frame <= 4; ++frame) contract.file("forParent/bird" + std::to_string(frame) + ".png");
    // The three modes have a plain picture and an _on one, but the two switches below have _on and
    // _off and no plain one: 6 + 4 = 10 files.
    for (const char* name : {"normal", "gentle", "relaxed"})
        contract.files({std::string("parentsCorner/") + name + ".png", std::string("parentsCorner/") + name + "_on.png"});
    for (const char* name : {"music", "effects"})
        contract.files({std::string("parentsCorner/") + name + "_on.png", std::string("parentsCorner/") + name + "_off.png"});
    EXPECT_TRUE(contract.check());
}
