#pragma once

#include <string>

namespace host {

// Where the desktop host keeps what a phone would keep in its own places.
class DesktopFolders {
public:
    // The user's pictures folder: $XDG_PICTURES_DIR, the entry in user-dirs.dirs, or ~/Pictures.
    static std::string picturesFolder();
    // picturesFolder()/album, created when missing; "" when it cannot be made. Slashes and
    // leading dots in the album name are dropped, so the name cannot leave the pictures folder.
    static std::string albumFolder(const std::string& album);
    // A folder for e-mail drafts under the writable folder, with a trailing "/".
    static std::string outboxFolder();
    // A private temporary folder under the writable folder, with a trailing "/".
    static std::string temporaryFolder();
};

}  // namespace host
