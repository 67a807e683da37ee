/*
 * Turns PNG and JPEG files into rows of RGBA pixels, writes them back as PNG, and works on the
 * pixels in place or into a new picture. Loading reads the size that the file's header announces
 * before the decoder sees a byte, so an oversized picture costs no pixel memory. The decoded
 * surface is then converted to one pixel format and copied, so the result owns its memory.
 */
#include "Platform/Engine/Graphics/Image.h"

#include "Platform/Engine/Graphics/Surface.h"
#include "Platform/Engine/Services/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Room for a phone's photograph. A few bytes from a stranger can announce gigabytes of pixels.
constexpr std::uint64_t kMostPixels = 5000 * 4000;

// Past the end it reads fewer bytes or none, giving 0 for none, so callers need no bounds checks.
// The start is clamped because substr throws beyond the size.
std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// Walks the segments after the two opening bytes until one starts a frame, where the height stands
// 5 bytes in and the width 7. A read past the end gives 0, not 0xFF, and ends the walk.
std::optional<std::uint64_t> jpegPixelCount(std::string_view bytes) {
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint64_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return bigEndian(bytes, at + 5, 2) * bigEndian(bytes, at + 7, 2);
        // Below 0xC0 and from 0xD0 to 0xD9 a marker has no length, and no business ahead of the frame.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) break;
        // A length counts its own two bytes but not the marker: a segment at 2 of length 16 leads
        // to 20. A repeated 0xFF is padding, passed one byte at a time.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> announcedPixelCount(std::string_view bytes) {
    // The decoder would skip an unknown chunk ahead of the header, and with it the size that was checked here.
    if (bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12) {
        return bigEndian(bytes, 16, 4) * bigEndian(bytes, 20, 4);
    }
    if (bytes.starts_with("\xFF\xD8")) return jpegPixelCount(bytes);
    return std::nullopt;
}

} // namespace

std::optional<Image> imageOf(const Surface& surface) {
    if (!surface) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Image image{rgba->w, rgba->h};
    const auto width = static_cast<std::size_t>(image.width);
    image.pixels.resize(width * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Row by row, since a surface's rows may be padded: its pitch can exceed width * 4.
        std::memcpy(&image.pixels[y * width], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, width * 4);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& path, std::size_t mostBytes) {
    const std::optional<std::string> bytes = Files::shared().read(path, mostBytes);
    // A file of neither kind has no count, and the fallback of one above the bound refuses it.
    if (!bytes || announcedPixelCount(*bytes).value_or(kMostPixels + 1) > kMostPixels) return std::nullopt;
    return imageOf(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE)));
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels, and freeing it leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// The two passes below run over every picture shown, hence the plain pointers.

bool Image::isOpaque() const {
    const auto* byte = reinterpret_cast<const std::uint8_t*>(pixels.data());
    for (const std::uint8_t* const end = byte + pixels.size() * 4; byte != end; byte += 4) {
        if (byte[3] != 255) return false;
    }
    return true;
}

void Image::premultiplyAlpha() {
    auto* byte = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (const std::uint8_t* const end = byte + pixels.size() * 4; byte != end; byte += 4) {
        if (byte[3] == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Alpha
        // itself stays, so a second call would darken the picture again.
        for (int channel = 0; channel < 3; ++channel) byte[channel] = (byte[channel] * byte[3] + 127) / 255;
    }
}

// An odd last column or row is averaged with itself, so 5 by 3 becomes 3 by 2.
Image Image::halved() const {
    Image half{(width + 1) / 2, (height + 1) / 2};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < height; y += 2) {
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            Pixel& mean = half.pixels.emplace_back();
            for (std::size_t c = 0; c < mean.size(); ++c) {
                mean[c] = (at(x, y)[c] + at(right, y)[c] + at(x, below)[c] + at(right, below)[c] + 2) / 4;
            }
        }
    }
    return half;
}

} // namespace engine
