/*
 * Asks fontconfig which installed font stands in for Arial, and checks its family and file.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Layouts name "Arial"; the machine must resolve it to the installed metric-compatible font.
TEST(FontResolution, ArialResolvesToLiberationSans) {
    ASSERT_TRUE(FcInit());
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    ASSERT_NE(pattern, nullptr);
    // Both substitutions must precede the match: the first applies the configured aliases, the
    // second fills in unset properties.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // A match alone proves little, since fontconfig returns the closest font it has; hence the
    // family check below.
    ASSERT_NE(match, nullptr);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    EXPECT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &family), FcResultMatch);
    EXPECT_EQ(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(family)), "Liberation Sans")
        << "install fonts-liberation2 (scripts/packages.txt)";
    EXPECT_TRUE(std::filesystem::exists(reinterpret_cast<const char*>(file)));
    // family and file point into match, so it is destroyed only after their last use.
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}
