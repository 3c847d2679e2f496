/*
 * Checks a mail draft from the bar-separated action parameter to the file on disk. Splitting comes
 * first, then the message text with line breaks kept out of the headers, and last the written file
 * with its encoded attachment.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/session/EmailDraft.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(EmailDraftTest, FieldsComeFromTheActionParameter) {
    struct Case {
        const char* parameter;
        const char* to;
        const char* subject;
        const char* body;
        const char* attachment;
    };
    // The first two fields are address and subject, and with four or more the last is the
    // attachment. Bars between belong to the body, so "a@b|s|one|two|/tmp/x.png" has the body
    // "one|two". Fields left out are empty.
    const Case cases[] = {
        {"help@example.org|Feedback about Yumbly!(Android) V1.0", "help@example.org",
         "Feedback about Yumbly!(Android) V1.0", "", ""},
        {"|Look|My snack|/tmp/shot.png", "", "Look", "My snack", "/tmp/shot.png"},
        {"a@b|s|one|two|/tmp/x.png", "a@b", "s", "one|two", "/tmp/x.png"},
        {"only", "only", "", "", ""},
    };
    for (const Case& c : cases) {
        host::EmailDraft draft = host::EmailDraft::fromParameter(c.parameter);
        EXPECT_EQ(draft.to, c.to) << c.parameter;
        EXPECT_EQ(draft.subject, c.subject) << c.parameter;
        EXPECT_EQ(draft.body, c.body) << c.parameter;
        EXPECT_EQ(draft.attachmentPath, c.attachment) << c.parameter;
    }
}

TEST(EmailDraftTest, HeaderFieldsCannotAddHeaders) {
    host::EmailDraft draft{"a@b\r\nBcc: everyone@example.org", "Hi\nX-Evil: 1", "line one\nline two", ""};
    std::string message = draft.toMessage("Fri, 01 May 2026 10:00:00 +0000");
    // The carriage return and the line feed each become a space, hence the two spaces before
    // "Bcc:". The words stay, but no longer begin a line.
    EXPECT_NE(message.find("To: a@b  Bcc: everyone@example.org\r\n"), std::string::npos);
    EXPECT_EQ(message.find("\nBcc:"), std::string::npos);
    EXPECT_EQ(message.find("\nX-Evil:"), std::string::npos);
    // Line breaks in the body are text and must survive.
    EXPECT_NE(message.find("line one\nline two"), std::string::npos);
}

TEST(EmailDraftTest, AttachmentIsEncodedAndTheDraftLandsInTheOutbox) {
    TempFolder folder;
    std::string picture = folder.write("shot.png", "abcd");
    host::EmailDraft draft{"", "Look", "My snack", picture};
    std::string path = draft.writeInto(folder.path() + "/");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(path.size() - 4), ".eml");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The attachment is named by its file name alone, without the folder it was read from.
    EXPECT_NE(text.str().find("filename=\"shot.png\""), std::string::npos);
    // The first three bytes give "YWJj" and the one left over gives "ZA==", so this also covers
    // the padding.
    EXPECT_NE(text.str().find("YWJjZA=="), std::string::npos);  // base64 of "abcd"
    EXPECT_NE(draft.writeInto(folder.path() + "/"), path);      // a second draft does not overwrite
}

}  // namespace
