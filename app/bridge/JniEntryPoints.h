#pragma once

#include "app/bridge/JniTypes.h"

// Exported for the host application; names and signatures are the host's contract.
extern "C" {
// A host answer or event: low memory (tag 15), notification (action 56), audio focus
// (54, 55, 76) or the answer to a callback-style action with the same tag.
JNIEXPORT void JNICALL Java_tq_utils_TQUtils_cppcallback(JNIEnv* env, jclass clazz, jint tag, jstring value,
                                                         jint action);
// The host's query: the game's own features answer an empty string.
JNIEXPORT jstring JNICALL Java_tq_utils_TQUtils_javaActionRetString(JNIEnv* env, jclass clazz, jint action);
}
