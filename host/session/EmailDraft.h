#pragma once

#include <string>

namespace host {

// An e-mail the player asked to send, written as an .eml file for any mail program to open.
struct EmailDraft {
    std::string to;
    std::string subject;
    std::string body;
    std::string attachmentPath;  // attached (base64) when readable

    // From the action parameter "to|subject|body|attachment" (trailing fields may be absent).
    static EmailDraft fromParameter(const std::string& parameter);
    // The whole message text; header fields lose line breaks so they cannot add headers.
    std::string toMessage(const std::string& date) const;
    // Writes a new file into `folder`; answers its path, or "" (and a log line) on failure.
    std::string writeInto(const std::string& folder) const;
};

}  // namespace host
