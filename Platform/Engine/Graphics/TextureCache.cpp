/*
 * Keeps one texture per file name and hands out the same one until it is forgotten or purged. A
 * new file goes from its resolved path through decode into a texture, which decodes that path
 * again when it needs another copy. A name that begins with a slash is foreign: it is read under a
 * size limit, shrunk and kept out of the atlas. Named frames hold references of their own, so a
 * picture in use by a frame is not purged.
 */
#include "Platform/Engine/Graphics/TextureCache.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Log.h"

namespace engine {
namespace {

// Pictures from outside the assets are players' heads, shown small: a photograph is reduced to spare memory and
// shimmer. A head comes in one web reply, and a file longer than any reply is not one.
constexpr int kLargestForeignSide = 256;

// A foreign picture of 1000 by 600 is halved to 500 by 300, then 250 by 150; one of 256 by 256
// stays as it is.
std::optional<Image> decode(const std::string& path, bool isAsset) {
    std::optional<Image> image = isAsset ? Image::load(path) : Image::load(path, HttpClient::kLargestBody);
    if (!image) return std::nullopt;
    image->premultiplyAlpha();
    while (!isAsset && std::max(image->width, image->height) > kLargestForeignSide) image = image->halved();
    return image;
}

} // namespace

TextureCache& TextureCache::shared() {
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(std::string_view file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) return found->second;

    const std::string path = Files::shared().require(file);
    // Failures are not remembered, so the next load of the name tries again.
    if (path.empty()) return nullptr;
    const bool isAsset = !file.starts_with('/');
    std::optional<Image> image = decode(path, isAsset);
    if (!image) {
        log("Not a picture: {}", path);
        return nullptr;
    }

    auto* texture = make<Texture>(
        std::string(file), std::move(*image), [path, isAsset] { return decode(path, isAsset); },
        isAsset ? Texture::Packing::InAtlas : Texture::Packing::Alone);
    m_textures.emplace(file, texture);
    return texture;
}

void TextureCache::forget(std::string_view file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) m_textures.erase(found);
}

void TextureCache::purgeUnused() {
    std::erase_if(m_textures, [](const auto& entry) {
        // A count of one is the map's own reference.
        return entry.second->referenceCount() == 1 && entry.second->packing() == Texture::Packing::Alone;
    });
}

void TextureCache::addFrame(std::string_view name, SpriteFrame frame) {
    m_frames[std::string(name)] = std::move(frame);
}

const SpriteFrame* TextureCache::frame(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

} // namespace engine
