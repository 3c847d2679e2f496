/*
 * Checks that the home layout contains the nodes, and the resource folder the files, that the home
 * scene asks for by name. The names are built with the same TQUtils helper the game uses,
 * collected in a ContentContract and judged by the final check().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/utils/TQUtils.h"
#include "game/home/Welcome.h"
#include "tests/support/ContentContract.h"

namespace {

// Every file and layout name the home scene looks up.
TEST(WelcomeContentTest, TheHomeLayoutHasEveryNodeAndFileTheSceneLooksUp) {
    std::vector<std::string> names = {"play", "title", "train", "trainHead", "chimney", "bg001", "bg002", "Bg02_1",
                                      "cloud", "Butterfly1", "Butterfly2", "info", "sound", "store", "uiOwner"};
    // The third argument is the number of digits, so this gives train01 to train09, and 3 gives
    // eye001 to eye010.
    for (int i = 1; i <= 9; ++i) names.push_back(TQUtils::createFileName("train", i, 2, ""));
    for (int i = 1; i <= 10; ++i) names.push_back(TQUtils::createFileName("eye", i, 3, ""));
    // Goods 001 has five locks in the layout, numbered without padding, so the padded loop below
    // starts at 2.
    for (int i = 1; i <= 5; ++i) names.push_back("yellowButton001_" + std::to_string(i));
    for (int i = 2; i <= 8; ++i) names.push_back(TQUtils::createFileName("yellowButton", i, 3, ""));
    for (int i = 1; i <= 7; ++i) names.push_back(TQUtils::createFileName("blueButton", i, 3, ""));
    ContentContract contract(YUMBLY_RESOURCES_DIR);
    contract.nodes(Welcome::kLayoutFile, names);
    for (const char* skeleton : {"Train", "Butterfly", "UI_Final"}) {
        const std::string folder = std::string("food/homePage/skeleton/") + skeleton + "/";
        contract.files({folder + "skeleton.json", folder + "skeleton.atlas", folder + "skeleton.png"});
    }
    // The sound switch's "_off" picture and the eyes' three frames beside their open pictures.
    contract.files({"food/homePage/ui/sound.png", "food/homePage/ui/sound_off.png", "base/none.png"});
    for (const char* eye : {"food/homePage/eye/trainEye", "food/homePage/eye/foodEye"}) {
        for (int frame = 1; frame <= 3; ++frame) contract.file(TQUtils::createFileName(eye, frame, 3));
    }
    EXPECT_TRUE(contract.check());
}

}  // namespace
