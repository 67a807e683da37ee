#include "Classes/AppFrame/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct Form {
    int length;
    unsigned char leadMark;
    unsigned char leadPayload;
    char32_t firstCodePoint;
};

// Longest first.
constexpr std::array<Form, 6> kForms{{
    {6, 0xFC, 0x01, 0x4000000},
    {5, 0xF8, 0x03, 0x200000},
    {4, 0xF0, 0x07, 0x10000},
    {3, 0xE0, 0x0F, 0x800},
    {2, 0xC0, 0x1F, 0x80},
    {1, 0x00, 0xFF, 0},
}};

constexpr int kContinuationBits = 6;
constexpr unsigned char kContinuationMark = 0x80;
constexpr unsigned char kContinuationPayload = 0x3F;

const Form& formOfLeadByte(unsigned char lead) {
    return *std::ranges::find_if(kForms, [lead](const Form& form) { return lead >= form.leadMark; });
}

const Form& formOfCodePoint(char32_t codePoint) {
    return *std::ranges::find_if(kForms, [codePoint](const Form& form) { return codePoint >= form.firstCodePoint; });
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & ~kContinuationPayload) == kContinuationMark;
}

char32_t decode(const Form& form, const char* bytes) {
    char32_t codePoint = static_cast<unsigned char>(bytes[0]) & form.leadPayload;
    for (int i = 1; i < form.length; ++i) {
        codePoint = codePoint << kContinuationBits | (static_cast<unsigned char>(bytes[i]) & kContinuationPayload);
    }
    return codePoint;
}

void encode(const Form& form, char32_t codePoint, char* bytes) {
    for (int i = form.length - 1; i > 0; --i, codePoint >>= kContinuationBits) {
        bytes[i] = static_cast<char>(kContinuationMark | (codePoint & kContinuationPayload));
    }
    bytes[0] = static_cast<char>(form.leadMark | (codePoint & form.leadPayload));
}

} // namespace

int UTF8toUnicode(const char* text, int length, char32_t* codePoints, int capacity) {
    int written = 0;
    for (int read = 0; read < length && written < capacity;) {
        const Form& form = formOfLeadByte(static_cast<unsigned char>(text[read]));
        if (form.length > length - read) {
            std::fputs("Decoding UTF-8 to Unicode failed, Check the input using UTF-8 encoding!\n", stderr);
            break;
        }
        codePoints[written++] = decode(form, text + read);
        read += form.length;
    }
    return written;
}

int UnicodetoUTF8(const char32_t* codePoints, int count, int start, char* text, int capacity) {
    int written = 0;
    for (int read = std::max(start, 0); read < count && written < capacity; ++read) {
        const Form& form = formOfCodePoint(codePoints[read]);
        if (form.length > capacity - written) {
            std::fputs("Decoding Unicode to UTF-8 failed, Not enough UTF-8 buffer!\n", stderr);
            break;
        }
        encode(form, codePoints[read], text + written);
        written += form.length;
    }
    return written;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
    std::size_t end = std::min(text.size(), maxBytes);
    while (end > 0 && end < text.size() && isContinuation(text[end])) --end;
    return std::string(text.substr(0, end));
}
