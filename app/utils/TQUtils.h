#pragma once

// The game's shared services, all static:
//   1. time, random numbers and the click throttle      (TQUtilsTime.cpp)
//   2. numbered file names, strings and parsing          (TQUtilsStrings.cpp)
//   3. angles, node helpers and small containers         (TQUtilsGeometry.cpp)
//   4. files in the writable folder and folder listings  (TQUtilsFiles.cpp)
//   5. music and effects with persistent mute switches  (TQUtilsMusic.cpp, TQUtilsEffects.cpp)
//   6. the action protocol with the host                 (TQUtilsBridge.cpp)
//   7. scene switches                                    (TQUtilsScene.cpp)
//   8. screen capture                                    (TQUtilsCapture.cpp)

#include <cstdint>
#include <string>
#include <vector>

#include "app/bridge/HostCallback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class Image;
class Node;
class RenderTexture;
class Scene;
class Texture2D;
class TransitionScene;
}  // namespace eng

// Horizontal or vertical anchoring of a host-drawn view (see design2RuntimeX).
enum TQAlignment { TQAlignmentNone = 0, TQAlignmentStart = 1, TQAlignmentEnd = 2 };

class TQUtils {
public:
    // ---- 1. Time, random numbers, click throttle ----

    // Wall-clock time in milliseconds (the engine clock, so tests and scripted runs control it).
    static int64_t millisecond();
    static std::string getSystemYMD();     // local date, "%Y%m%d"
    static std::string getSystemYMDHMS();  // local date and time, "%Y%m%d%H%M%S"
    static void randomize();               // seeds from the current time in seconds
    static void randomize(unsigned seed);  // a fixed seed, so scripted runs repeat exactly
    static int randomInt(int n);           // 0 ... n - 1; 0 for n == 0 without drawing a number

    // True when more than `interval` ms passed since the last true answer for `key`.
    static bool canClick(const std::string& key, int64_t interval);
    static bool canClick(int64_t interval);  // key "_default_"
    static void resetClickThrottles();       // every key as on first start

    // ---- 2. Numbered file names, strings, parsing ----

    // prefix + n zero-padded to `digits` + ext (".png" when ext is null).
    static std::string createFileName(const char* prefix, int n, int digits, const char* ext = nullptr);
    // `count` heap strings prefix + (start + i) + ".png"; free with deleteFileList.
    static char** createFileList(const char* prefix, int count, int start, int digits);
    static void deleteFileList(char** list, int count);
    static void stringAddInt(std::string& text, int n, int digits);  // appends in place
    static std::string stringAddInt(const char* text, int n, int digits);
    // Drops an earlier `suffix`, then inserts suffix + extra before the last ".".
    static std::string addFileSuffix(const std::string& file, const std::string& suffix,
                                     const std::string& extra);
    static std::string addFileSuffix(const std::string& file, const std::string& suffix, int n);
    // Removes `suffix` up to the extension, unless the suffix lies in the folder part.
    static std::string removeFileSuffix(const std::string& file, const std::string& suffix);
    static std::string getFilePath(const std::string& path);  // up to and including the last "/"
    static std::string getFileName(const std::string& path);  // after the last "/"

    static bool replace(std::string& text, const std::string& from, const std::string& to);  // first only
    static std::string replace(const char* text, const std::string& from, const std::string& to);
    static bool startWith(const std::string& text, const std::string& prefix);
    static bool endWith(const std::string& text, const std::string& suffix);
    static bool equals(const std::string& a, const char* b);
    static bool equals(const char* a, const char* b);  // false when either is null

    // "{x,y}" -> x, y; without a "," both stay unchanged.
    static void parsePositionCString(const char* text, float& x, float& y);
    static void parsePositionString(const std::string& text, float& x, float& y);
    static void parseIntString(const char* text, std::vector<int>& list);  // "1,2,3"

    // ---- 3. Angles, nodes, containers ----

    static float radianToDegree(float r);
    static float degreeToRadian(float d);
    static float twoPointRadian(const eng::Vec2& a, const eng::Vec2& b);
    static float twoPointRadianNormal(const eng::Vec2& a, const eng::Vec2& b);  // b -> a in [0, 2pi)
    static float subDegree(float a, float b);  // unsigned angle between two directions, degrees

    // Changes the anchor point without moving the node on screen.
    static void setNodeAnchorPoint(eng::Node* node, const eng::Vec2& anchor);
    static bool isVisibleInParent(eng::Node* node);  // false if it or any ancestor is hidden

    static void vectorToArray(const std::vector<std::string>& list, const char** array);
    static void clearCcpArray(std::vector<eng::Vec2*>& points);
    static void releaseCcpArray(std::vector<eng::Vec2*>* points);
    static eng::Color4F** cloneColorArray(const eng::Color4F* colours, int n);
    static void deleteColorArray(eng::Color4F** array, int n);

    // ---- 4. Files ----

    // Writable folder + sub, created (0755) when missing; null sub -> the writable folder itself.
    static std::string getWritableFolderPath(const char* sub);
    static std::string getCachesFolderPath(const char* sub);
    static bool fileExists(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    // Appends folder + "/" + name for each file ending with suffix; sortMode 1 ascending, 2 reversed.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& list,
                               const std::string& suffix, int sortMode);

    // ---- 5. Music ----

    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static void playBackgroundMusic(const std::string& path);  // looped; remembered for resumeMusic
    static void stopBackgroundMusic();
    static void pauseMusic();   // entering the background
    static void resumeMusic();  // back in the foreground: restarts the track from its beginning
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static void setVolume0ToMute(bool volume0);  // mute by volume 0 (default) instead of pausing

    // ---- 5. Effects ----

    static void addEffect(const std::string& path);  // key = file name without folder and extension
    static void addEffect(const std::string& key, const std::string& path);
    static void addEffectOnce(const std::string& path);
    static int getEffectIndexByKey(const std::string& key);  // first equal key, or -1
    static unsigned playEffect(const std::string& key, bool loop = false);
    static unsigned playEffectForce(const std::string& key, bool loop = false);
    static unsigned playEffectByIndex(int index, bool loop = false);  // -1u when muted or unknown
    static unsigned playEffectForceByIndex(int index, bool loop = false);
    static void stopEffect(unsigned soundId);
    static void stopAllEffect();
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    static void releaseEffect(const std::string& path);
    static void clearEffect();
    static int getEffectCount();

    // Host audio events: pause (54), resume (55), restore volumes (76); a muted channel is left alone.
    static void pauseAllAudio();
    static void resumeAllAudio();
    static void restoreAudioVolumes();

    // Back to the first-start state: mute caches unread, no track, empty registry.
    static void resetSoundState();

    // ---- 6. Host action protocol ----

    static void callaction_void(int action, const char* parameter);
    // Remembers target and selector as the pending callback (null clears it), then asks the host.
    static void callaction_void_callback(int action, int tag, const char* parameter, eng::Ref* target,
                                         SEL_HostCallback selector);
    static std::string callaction_retstr(int action, const char* parameter);

    static void showMessage(const char* text);  // "title|message" or a message alone
    static void showMessageYesNo(const char* text, int tag, eng::Ref* target, SEL_HostCallback selector);
    static void openURL(const char* url);
    static void sendEMail(const char* to, const char* subject, const char* body, const char* attachmentPath);
    static void facebookUploadPhoto(const char* photoPath, const char* caption, const char* appId);
    static std::string getTemporaryFolderPath();
    static std::string getDeviceType();  // asked until non-empty, then kept
    static bool isIPhone5();
    static bool isLowPerformanceDevice();

    // Host entry: safe from any thread; handled on the main thread at the next frame.
    static void cppcallback(int tag, const char* value, int action);
    // Host query entry: the game's own features answer an empty string.
    static std::string javaActionRetString(int action);

    // Pixel placement of host-drawn views; results truncated to whole pixels.
    static int design2RuntimeX(float x, TQAlignment alignment);
    static int design2RuntimeY(float y, TQAlignment alignment);
    static int design2RuntimeW(float w);
    static int design2RuntimeH(float h);
    static float runtime2DesignW(float w);
    static float runtime2DesignH(float h);

    // ---- 7. Scene switches ----

    // Replaces the running scene; with a duration through a fade via black.
    static void showScene(eng::Scene* scene, float duration);
    static void showScene(eng::TransitionScene* transitionScene);

    // ---- 8. Screen capture: one last screenshot for the whole game ----

    // The texture key of the last screenshot's image.
    static constexpr const char* kScreenShotTextureKey = "_K_TQ_SC";

    // Draws `node` (in its parent's space) into an off-screen target of `rect` and keeps the
    // result as the last screenshot. A zero-width rect is the visible area; inPixels captures at
    // the screen's pixel resolution. Null, keeping the last screenshot, when the rect covers less
    // than a pixel or the target cannot be made.
    static eng::Texture2D* captureScreen(eng::Node* node, const eng::Rect& rect, bool inPixels);
    static eng::Texture2D* captureScreen(eng::Node* node, bool inPixels);
    // The image of an already drawn target becomes the last screenshot.
    static eng::Texture2D* captureScreenFromRender(eng::RenderTexture* renderTexture);
    // A picture file becomes the last screenshot; null (keeping the last one) when it cannot load.
    static eng::Texture2D* captureScreenFromFile(const std::string& file);
    // The image's texture (added to the cache again if it was dropped), else the file's, else null.
    static eng::Texture2D* getLastScreenShotTexture();
    static eng::Image* getLastScreenShotImage();
    static void releaseLastScreenShot();

    // Writes the last screenshot to `path`; the file type follows its extension (.png, .jpg,
    // .jpeg). jpeg drops the alpha channel; unblendAlpha undoes premultiplied alpha on a copy.
    // False when there is nothing to save or the file cannot be written.
    static bool saveLastScreenShot(const std::string& path, bool jpeg, bool unblendAlpha);
    // Into the host's temporary folder as "screenshot.jpg" / ".png": the path, or "" on failure.
    static std::string saveLastScreenShot(bool jpeg, bool unblendAlpha);
    // Into the host's album folder under albumName + local date and time; the host adds it to the
    // gallery and "Success!" is shown only then. The saved path, or "" on failure (one log line).
    static std::string saveLastScreenShotToSystemAlbum(const char* albumName, bool jpeg, bool unblendAlpha);

    // True only while a capture draws, for drawing code that must tell a capture from the screen
    // (clipping layers need not: the renderer maps their rectangles onto either).
    static bool s_isCaptureScreen;
};
