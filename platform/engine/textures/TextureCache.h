#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Image;
class Texture2D;

// The textures loaded so far, by asset path (or by the key given with an image), and the
// names every addImage asked for, in order.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an asset file, loaded once; null when the file is not in the asset folder.
    Texture2D* addImage(const std::string& name);
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Nothing to upload again without a GPU; counted so a caller's recovery can be checked.
    void reloadAllTextures();
    unsigned int getReloadCount() const;
    std::size_t getTextureCount() const;
    const std::vector<std::string>& getRequestedNames() const;

private:
    std::string keyFor(const std::string& name) const;

    std::map<std::string, Texture2D*> m_textures;
    std::vector<std::string> m_requestedNames;
    unsigned int m_reloadCount = 0;
};

}  // namespace engine
