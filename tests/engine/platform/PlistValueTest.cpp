/*
 * Pins down how PlistValue converts between kinds and when it falls back to the caller's default,
 * first for single values in a table and then for dictionary lookups. The defaults are chosen to
 * differ from the converted results, so that a fallback can be told from a conversion.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlistValue.h"

namespace {

using eng::PlistValue;

TEST(PlistValueTest, TypedReadsConvertWhereSensibleAndOtherwiseAnswerTheDefault) {
    struct Case {
        PlistValue value;
        std::string asString;
        int64_t asInteger;
        double asReal;
        bool asBool;
    };
    // Defaults used below: "d", -7, -7.5, and for bools both true and false are tried.
    const Case cases[] = {
        {PlistValue::makeString("42"), "42", 42, 42.0, true},
        {PlistValue::makeString("2.75"), "2.75", 2, 2.75, true},
        {PlistValue::makeString("0"), "0", 0, 0.0, false},
        {PlistValue::makeString("YES"), "YES", -7, -7.5, true},
        {PlistValue::makeString("false"), "false", -7, -7.5, false},
        {PlistValue::makeString("12 apples"), "12 apples", -7, -7.5, true},
        {PlistValue::makeString(""), "", -7, -7.5, true},
        {PlistValue::makeInteger(-3), "-3", -3, -3.0, true},
        {PlistValue::makeReal(0.1), "0.1", 0, 0.1, true},
        {PlistValue::makeReal(1e300), "1e+300", -7, 1e300, true},
        {PlistValue::makeBoolean(true), "true", 1, 1.0, true},
        {PlistValue(), "d", -7, -7.5, true},
        {PlistValue::makeArray(), "d", -7, -7.5, true},
    };
    // Conversion takes the whole text or nothing: "2.75" cuts to the integer 2, but "12 apples"
    // gives -7 and not 12. A real of 1e300 is beyond int64_t, so its integer read is -7 too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asString("d"), c.asString);
        EXPECT_EQ(c.value.asInteger(-7), c.asInteger);
        EXPECT_EQ(c.value.asReal(-7.5), c.asReal);
        EXPECT_EQ(c.value.asBool(true), c.asBool);
    }
    EXPECT_FALSE(PlistValue::makeString("12 apples").asBool(false)) << "not a boolean: the default";
}

TEST(PlistValueTest, DictionaryReadsUseTheDefaultForMissingOrOutOfRangeEntries) {
    PlistValue dictionary = PlistValue::makeDictionary();
    dictionary.set("count", PlistValue::makeInteger(5));
    // Two to the power of 40 fits the stored 64-bit integer but not an int, so getInt must not
    // truncate it.
    dictionary.set("big", PlistValue::makeInteger(int64_t{1} << 40));
    dictionary.set("scale", PlistValue::makeString("0.5"));
    dictionary.set("back", PlistValue::makeBoolean(true));
    EXPECT_EQ(dictionary.getInt("count"), 5);
    EXPECT_EQ(dictionary.getInt("big", -1), -1) << "does not fit an int";
    // The entry is a string, so dictionary reads convert just as the direct reads do; 0.5 is exact
    // in binary and can be compared with equality.
    EXPECT_EQ(dictionary.getFloat("scale", 1.f), 0.5f);
    EXPECT_TRUE(dictionary.getBool("back"));
    EXPECT_EQ(dictionary.getString("absent", "none"), "none");
    EXPECT_FALSE(dictionary.hasKey("absent"));
    EXPECT_TRUE(dictionary[3].isNull()) << "index on a dictionary";

    PlistValue text = PlistValue::makeString("x");
    // Adding to a value that is not a container is silently ignored and does not turn it into one.
    text.set("ignored", PlistValue::makeInteger(1));
    text.append(PlistValue::makeInteger(1));
    EXPECT_EQ(text.size(), 0u) << "only containers take entries";
}

}  // namespace
