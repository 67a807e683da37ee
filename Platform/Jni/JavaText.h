// Texts across the Java boundary. JNI's own "UTF" is not UTF-8 (it spells an emoji differently, and aborts on
// invalid bytes), so both ways go through UTF-16. What is invalid becomes a replacement mark.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Null gives null.
jstring toJava(JNIEnv& env, const char* text);
// Null gives the empty text.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace engine
