// Pictures by file name, and named parts of pictures.
#pragma once

#include "Platform/Engine/Graphics/Texture.h"

#include <map>
#include <string_view>

namespace engine {

struct SpriteFrame {
    Ref<Texture> texture;
    // In points, from the picture's top left.
    Rect rect;
};

class TextureCache {
public:
    static TextureCache& shared();

    // Null, with a log line, for a file that is missing or will not decode.
    Texture* load(std::string_view file);
    // Makes the next `load` read the file again; whoever holds the old picture keeps it.
    void forget(std::string_view file);
    // Lets go of the large and the downloaded pictures that nothing shows.
    void purgeUnused();

    void addFrame(std::string_view name, SpriteFrame frame);
    // Null for an unknown name.
    const SpriteFrame* frame(std::string_view name) const;

private:
    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

} // namespace engine
