#pragma once

// The host calls the native side through two exported functions with JNI signatures. Where
// the JNI headers are present they use the real types; elsewhere (a desktop build without a
// JDK) a thin equivalent with the same names keeps one source for both.
#if __has_include(<jni.h>)
#include <jni.h>
#define YUMBLY_HAVE_JNI 1
#else
#include <cstdint>
#define YUMBLY_HAVE_JNI 0
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
struct JNIEnv;
using jint = int32_t;
using jclass = void*;
using jstring = const char*;  // UTF-8 text owned by the caller
#endif
