/*
 * Feeds property list text to PlistReader and checks the PlistValue tree that comes back, covering
 * nesting, key order, repeated keys, malformed input and reading through the FileUtils search
 * paths. Bad input is expected to yield a null value plus a single log line, never an exception or
 * a partial tree. The cases build their XML with a shared wrapper, and LogCapture collects the
 * messages while it is in scope.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using eng::PlistReader;
using eng::PlistValue;

// Puts the declaration, doctype and root element around a body, so that a case states just the
// part it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

TEST(PlistReaderTest, ReadsNestedValuesAndKeepsKeysInDocumentOrder) {
    PlistValue root = PlistReader::readString(plist(R"(
        <dict>
            <key>zebra</key><string>first &amp; &lt;only&gt;</string>
            <key>apple</key>
            <array>
                <integer>-12</integer>
                <real>2.5</real>
                <true/>
                <false/>
                <dict><key>inner</key><array><string> spaced </string><string/></array></dict>
                <array/>
            </array>
            <key>mango</key><dict/>
            <key>when</key><date>2014-03-01T10:00:00Z</date>
            <key>blob</key><data>
                AAEC
            </data>
        </dict>)"));
    ASSERT_TRUE(root.isDictionary());
    std::vector<std::string> keys;
    for (const auto& [key, value] : root.entries()) keys.push_back(key);
    // Document order, not sorted order, which would put apple first.
    EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "apple", "mango", "when", "blob"}));
    EXPECT_EQ(root.getString("zebra"), "first & <only>");

    const PlistValue& items = root["apple"];
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].getType(), PlistValue::Type::Integer);
    EXPECT_EQ(items[0].asInteger(), -12);
    EXPECT_EQ(items[1].asReal(), 2.5);
    EXPECT_TRUE(items[2].isBoolean() && items[2].asBool());
    // The default is true, so a false answer can only come from the stored value.
    EXPECT_TRUE(items[3].isBoolean() && !items[3].asBool(true));
    EXPECT_EQ(items[4]["inner"][0].asString(), " spaced ");
    EXPECT_TRUE(items[4]["inner"][1].isString());
    // An empty string element is a real value and not a null, so the default is not used.
    EXPECT_EQ(items[4]["inner"][1].asString("default"), "");
    EXPECT_TRUE(items[5].isArray());
    EXPECT_EQ(items[5].size(), 0u);
    EXPECT_TRUE(root["mango"].isDictionary());
    EXPECT_EQ(root.getString("when"), "2014-03-01T10:00:00Z");
    // Data stays as its encoded text with the surrounding white space removed, while the string "
    // spaced " above keeps its blanks.
    EXPECT_EQ(root.getString("blob"), "AAEC");
    // A lookup on a missing entry gives a null that can itself be looked into, so long chains need
    // no checks in between.
    EXPECT_TRUE(root["missing"]["deeper"][3].isNull());
}

TEST(PlistReaderTest, ARepeatedKeyKeepsItsFirstPlaceAndTheLastValue) {
    PlistValue root =
        PlistReader::readString(plist("<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
                                      "<key>a</key><integer>3</integer></dict>"));
    // Key a is first stored as 1, then overwritten by 3 in its old slot ahead of b, which leaves
    // two entries and not three.
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.entries()[0].first, "a");
    EXPECT_EQ(root.getInt("a"), 3);
}

TEST(PlistReaderTest, BadInputGivesNullAndOneLogLine) {
    // The tags are balanced, so the depth of 100 is the only thing wrong with this document.
    std::string tooDeep;
    for (int i = 0; i < 100; ++i) tooDeep += "<array>";
    for (int i = 0; i < 100; ++i) tooDeep += "</array>";
    // The first cases break the XML or the root element; the later ones are well-formed XML whose
    // content is not a valid property list.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "<dict><key>no plist root</key><true/></dict>",
        plist(""),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><string>value without key</string></dict>"),
        plist("<dict><key>n</key><integer>12x</integer></dict>"),
        plist("<array><real>abc</real></array>"),
        plist("<array><color>red</color></array>"),
        plist(tooDeep),
    };
    for (const std::string& xml : cases) {
        // A new capture for every case keeps the count to that document's own messages.
        LogCapture log;
        EXPECT_TRUE(PlistReader::readString(xml, "case.plist").isNull()) << xml;
        // This must stop the test on failure, because the next checks read the first line.
        ASSERT_EQ(log.getLines().size(), 1u) << xml;
        EXPECT_NE(log.getLines()[0].find("Plist: "), std::string::npos);
        EXPECT_NE(log.getLines()[0].find("(case.plist)"), std::string::npos) << log.getLines()[0];
    }
}

TEST(PlistReaderTest, ReadsFilesThroughTheSearchPaths) {
    TempFolder temp;
    temp.write("res/store/lock.plist", plist("<dict><key>yellowButton001</key><dict><key>lock</key>"
                                             "<integer>1</integer></dict></dict>"));
    eng::FileUtils::getInstance()->setSearchPaths({temp / "res"});
    // The default 99999 would show up if either the file or the key were not found.
    EXPECT_EQ(PlistReader::readFile("store/lock.plist")["yellowButton001"].getInt("lock", 99999), 1);
    {
        LogCapture log;
        EXPECT_TRUE(PlistReader::readFile("store/missing.plist").isNull());
        ASSERT_EQ(log.getLines().size(), 1u);
        // The line comes from FileUtils alone; the reader adds no message of its own for a missing
        // file.
        EXPECT_EQ(log.getLines()[0], "FileUtils: file not found (store/missing.plist)");
    }
    // There is no fixture here to do this, and later tests in the process would otherwise inherit
    // a search path into the temporary folder.
    eng::FileUtils::destroyInstance();
}

}  // namespace
