/*
 * Keeps one reference to each texture in a map keyed by resolved path or by the caller's key.
 * Adding looks in the map first and creates a texture only on a miss; for files just the header's
 * size is taken here, and the pixels are left to the texture. Returned pointers are borrowed, so a
 * caller that keeps one across a removal must retain it.
 */
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <iterator>

#include "engine/base/FileUtils.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {
// Width and height from a PNG header; zero for other files.
std::pair<int, int> pixelSizeOf(const std::vector<unsigned char>& data) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes cover the signature (8), the first chunk's length and type (8), then width and
    // height (4 each).
    if (data.size() < 24 || !std::equal(std::begin(signature), std::end(signature), data.begin()))
        return {0, 0};
    auto bigEndian = [&data](std::size_t at) {
        // Most significant byte first: 00 00 01 00 gives 256.
        return static_cast<int>(data[at] << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}
}  // namespace

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& name) {
    // Recorded before the lookup, so names that are missing or already cached are listed too,
    // repeats included.
    m_requestedNames.push_back(name);
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) return nullptr;
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    std::pair<int, int> size = pixelSizeOf(FileUtils::getInstance()->getDataFromFile(path));
    auto* texture = new Texture2D(path, size.first, size.second);
    m_textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // On a hit the given image is ignored, even if its pixels differ.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = m_textures.find(key);
    // The key is tried as given first, for textures added from images, then as a file name
    // resolved to its path.
    if (found == m_textures.end()) found = m_textures.find(keyFor(key));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto entry = m_textures.begin(); entry != m_textures.end(); ++entry) {
        if (entry->second != texture) continue;
        m_textures.erase(entry);
        texture->release();
        return;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { removeTexture(getTextureForKey(key)); }

void TextureCache::removeUnusedTextures() {
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        // A count of 1 is the cache's own reference.
        if (entry->second->getReferenceCount() > 1) {
            ++entry;
            continue;
        }
        entry->second->release();
        entry = m_textures.erase(entry);
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The map is emptied before the releases, so it holds no pointer to a texture already let go.
    textures.swap(m_textures);
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::reloadAllTextures() { ++m_reloadCount; }
unsigned int TextureCache::getReloadCount() const { return m_reloadCount; }
std::size_t TextureCache::getTextureCount() const { return m_textures.size(); }
const std::vector<std::string>& TextureCache::getRequestedNames() const { return m_requestedNames; }

std::string TextureCache::keyFor(const std::string& name) const {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

}  // namespace engine
