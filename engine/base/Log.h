#pragma once

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

// One line to stderr: "[level] tag: message". Lines below the threshold are dropped. Control
// characters in the message (names and text read from files among them) are written as \xNN,
// so a damaged file can neither break the line nor reach the terminal.
void log(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

void setLogThreshold(LogLevel level);
LogLevel getLogThreshold();

// Tests can watch what was logged; the sink receives the formatted line without a newline.
using LogSink = void (*)(LogLevel level, const char* tag, const char* message);
void setLogSink(LogSink sink);  // nullptr restores stderr

}  // namespace eng

#define ENG_LOGD(tag, ...) ::eng::log(::eng::LogLevel::Debug, tag, __VA_ARGS__)
#define ENG_LOGI(tag, ...) ::eng::log(::eng::LogLevel::Info, tag, __VA_ARGS__)
#define ENG_LOGW(tag, ...) ::eng::log(::eng::LogLevel::Warning, tag, __VA_ARGS__)
#define ENG_LOGE(tag, ...) ::eng::log(::eng::LogLevel::Error, tag, __VA_ARGS__)
