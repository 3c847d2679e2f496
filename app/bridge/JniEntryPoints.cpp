/*
 * Forwards the host's two exported calls to TQUtils. One build converts real Java strings; the
 * other uses plain C strings in their place, with the same function names.
 */
#include "app/bridge/JniEntryPoints.h"

#include <string>

#include "app/utils/TQUtils.h"

#if YUMBLY_HAVE_JNI

void Java_tq_utils_TQUtils_cppcallback(JNIEnv* env, jclass, jint tag, jstring value, jint action) {
    // A null string stays null, and then there is nothing to release afterwards.
    const char* chars = (env && value) ? env->GetStringUTFChars(value, nullptr) : nullptr;
    TQUtils::cppcallback(tag, chars, action);
    // The characters are valid only up to here, so the release must follow the forwarded call.
    if (chars) env->ReleaseStringUTFChars(value, chars);
}

jstring Java_tq_utils_TQUtils_javaActionRetString(JNIEnv* env, jclass, jint action) {
    if (!env) return nullptr;
    return env->NewStringUTF(TQUtils::javaActionRetString(action).c_str());
}

#else

void Java_tq_utils_TQUtils_cppcallback(JNIEnv*, jclass, jint tag, jstring value, jint action) {
    TQUtils::cppcallback(tag, value, action);
}

jstring Java_tq_utils_TQUtils_javaActionRetString(JNIEnv*, jclass, jint action) {
    // Kept per thread until that thread's next query, like a local reference.
    thread_local std::string answer;
    answer = TQUtils::javaActionRetString(action);
    return answer.c_str();
}

#endif
