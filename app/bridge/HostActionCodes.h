#pragma once

// Action codes of the host protocol used by the game's own features.
namespace HostAction {
constexpr int OpenURL = 1;
constexpr int SendEMail = 2;            // to|subject|body|attachment
constexpr int MessageYesNo = 3;         // callback: title|message or message
constexpr int PhotoAlbumFolder = 5;     // string: album name -> folder
constexpr int MessageBox = 7;           // callback without target
constexpr int UploadPhoto = 8;          // application id|photo path|caption
constexpr int HostRequest = 16;         // back item / menu key; the host decides
constexpr int AddToGallery = 17;        // file path
constexpr int VersionText = 18;         // string
constexpr int ListPackagedFolder = 28;  // string: folder|suffix -> "name|name|"
constexpr int DeviceType = 33;          // string
constexpr int TemporaryFolder = 40;     // string
// Host -> game events.
constexpr int PauseAudio = 54;
constexpr int ResumeAudio = 55;
constexpr int PostNotification = 56;  // value "name,payload"
constexpr int RestoreVolumes = 76;
}  // namespace HostAction

// A callback tag the host uses for its low-memory signal.
constexpr int kHostTagLowMemory = 15;
