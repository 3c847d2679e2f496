/*
 * Turns one bar-separated parameter into a mail draft and saves it as a MIME message.
 * fromParameter splits the text, toMessage builds headers and body, and writeInto dates the
 * message, picks a file name and writes it. An attachment that cannot be read is logged and left
 * out, and the draft is saved as plain text. A failed write gives an empty path.
 */
#include "host/session/EmailDraft.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/utils/TQUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace host {

namespace {

constexpr const char* kBoundary = "yumbly-draft-boundary";

// A line break ends a mail header, so one inside a subject or file name would start a new header.
// A CR LF pair becomes two spaces.
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    return line;
}

std::string base64(const std::string& data) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t column = 0;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Three bytes are packed into 24 bits and read back as four 6-bit digits. The casts keep
        // bytes above 127 from turning negative and setting the higher bits.
        unsigned n = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size()) n |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (i + 2 < data.size()) n |= static_cast<unsigned char>(data[i + 2]);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        // Missing input bytes become "=": "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives
        // "TQ==".
        out += i + 1 < data.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? digits[n & 63] : '=';
        column += 4;
        // MIME limits encoded lines to 76 characters, which is 19 groups or 57 input bytes.
        if (column >= 76) {
            out += "\r\n";
            column = 0;
        }
    }
    return out;
}

bool readWhole(const std::string& path, std::string& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

EmailDraft EmailDraft::fromParameter(const std::string& parameter) {
    EmailDraft draft;
    // to|subject|body|attachment; the body may hold "|" itself, so the attachment is after the last one.
    size_t first = parameter.find('|');
    // Without any bar, npos makes this the whole parameter, and the other fields stay empty.
    draft.to = parameter.substr(0, first);
    if (first == std::string::npos) return draft;
    size_t second = parameter.find('|', first + 1);
    draft.subject =
        parameter.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (second == std::string::npos) return draft;
    // In "bo|hi|x|y|pic.png" the bars used are at 2, 5 and 9, so the body is "x|y" and the
    // attachment "pic.png".
    size_t last = parameter.rfind('|');
    // Just two bars means no attachment. A body that holds a bar therefore needs a closing one:
    // "bo|hi|x|y|" keeps "x|y" whole, while "bo|hi|x|y" takes "y" as the attachment.
    if (last == second) {
        draft.body = parameter.substr(second + 1);
        return draft;
    }
    draft.body = parameter.substr(second + 1, last - second - 1);
    draft.attachmentPath = parameter.substr(last + 1);
    return draft;
}

std::string EmailDraft::toMessage(const std::string& date) const {
    std::ostringstream out;
    out << "To: " << oneLine(to) << "\r\n";
    out << "Subject: " << oneLine(subject) << "\r\n";
    out << "Date: " << date << "\r\n";
    // X-Unsent makes mail programs that know it open the file as a draft to edit and send.
    out << "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    std::string attachment;
    bool attach = !attachmentPath.empty() && readWhole(attachmentPath, attachment);
    if (!attachmentPath.empty() && !attach) {
        ENG_LOGW("DesktopHost", "e-mail attachment not readable (%s)", attachmentPath.c_str());
    }
    if (!attach) {
        out << "Content-Type: text/plain; charset=utf-8\r\n\r\n" << body << "\r\n";
        return out.str();
    }
    out << "Content-Type: multipart/mixed; boundary=\"" << kBoundary << "\"\r\n\r\n";
    out << "--" << kBoundary << "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" << body << "\r\n";
    std::string name = oneLine(TQUtils::getFileName(attachmentPath));
    out << "--" << kBoundary << "\r\nContent-Type: application/octet-stream; name=\"" << name << "\"\r\n";
    out << "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" << name
        << "\"\r\n\r\n";
    // The two dashes after the boundary mark the end of the last part.
    out << base64(attachment) << "\r\n--" << kBoundary << "--\r\n";
    return out.str();
}

std::string EmailDraft::writeInto(const std::string& folder) const {
    if (folder.empty()) return "";
    int64_t seconds, micros;
    eng::Clock::now(seconds, micros);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char date[64];
    // %z adds the offset from UTC that must go with local time.
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S %z", &local);
    std::string stamp = TQUtils::getSystemYMDHMS();
    std::string path;
    // Drafts saved within the same second share a stamp, so the number tells them apart: the first
    // ends in "-1", the next in "-2".
    for (int n = 1; n < 1000; ++n) {
        path = folder + "draft-" + stamp + "-" + std::to_string(n) + ".eml";
        if (!eng::FileUtils::getInstance()->isFileExist(path)) break;
    }
    std::string failure;
    if (!eng::FileUtils::writeFileAtomically(path, toMessage(date), failure)) {
        ENG_LOGW("DesktopHost", "cannot write the e-mail draft (%s: %s)", path.c_str(), failure.c_str());
        return "";
    }
    return path;
}

}  // namespace host
