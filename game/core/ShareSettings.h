#pragma once

// What the station's share buttons send along with a photo.
namespace ShareSettings {
constexpr const char* kEmailSubject = "Yumbly!";
// The maker's store page, linked at the end of the e-mail.
constexpr const char* kStoreLink = "https://yumbly.example/app";
constexpr const char* kEmailBodyStart =
    "Look at the best app for you!\n\nIt's the most fun Kids game.\n\n"
    "Here is a link to Yumbly in the App Store: ";
// The social application the photo is posted through.
constexpr const char* kSocialAppId = "yumbly-app";
constexpr const char* kSocialCaption = "Yumbly!";
}  // namespace ShareSettings
