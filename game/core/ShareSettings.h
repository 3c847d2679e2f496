#pragma once

// What the share buttons send along with a photo, and where the home scene's info dialog leads.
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
// The info dialog: the maker's social page and the feedback e-mail's address and subject.
constexpr const char* kSocialPage = "https://yumbly.example/social";
constexpr const char* kSupportAddress = "support@yumbly.example";
constexpr const char* kFeedbackSubject = "Feedback about Yumbly!(Android) V";
}  // namespace ShareSettings
