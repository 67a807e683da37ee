/*
 * Converts between UTF-8 and Java's UTF-16, mending invalid input before each conversion because
 * the library's converters throw on it.
 */
#include "Platform/Jni/JavaText.h"

#include <utf8.h>

namespace engine {
namespace {

constexpr char16_t kReplacementMark = 0xfffd;

bool isHighSurrogate(char16_t unit) {
    // The mask keeps the top six bits, so 0xd800 to 0xdbff match; 0xd83d, for one, gives 0xd800.
    return (unit & 0xfc00) == 0xd800;
}

bool isLowSurrogate(char16_t unit) {
    return (unit & 0xfc00) == 0xdc00;
}

void replaceLoneSurrogates(std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        // For the last unit, i + 1 reads the string's terminating zero, which is no low surrogate.
        if (isHighSurrogate(units[i]) && isLowSurrogate(units[i + 1])) {
            // Steps over the second half of a valid pair, which would otherwise be taken for a
            // lone one.
            ++i;
        } else if (isHighSurrogate(units[i]) || isLowSurrogate(units[i])) {
            units[i] = kReplacementMark;
        }
    }
}

} // namespace

jstring toJava(JNIEnv& env, const char* text) {
    if (!text) return nullptr;
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text)));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

} // namespace engine
