#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

// The sprite frames known by name, most from sprite-sheet property lists (the "frames"
// dictionary in any of the usual formats), and the sheet files loaded, in order.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is the one the sheet's metadata names, beside the sheet, else the sheet's
    // name with ".png". Nothing is added when the sheet or its texture is missing.
    void addSpriteFramesWithFile(const std::string& plistName);
    void addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    SpriteFrame* getSpriteFrameByName(const std::string& frameName) const;  // null when unknown
    bool isSpriteFramesWithFileLoaded(const std::string& plistName) const;
    void removeSpriteFrameByName(const std::string& frameName);
    void removeSpriteFramesFromFile(const std::string& plistName);
    // Drops the frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    const std::vector<std::string>& getLoadedFiles() const;

private:
    SpriteFrameCache() = default;
    void addFrames(const std::string& plistName, Dictionary* sheet, Texture2D* texture);
    static std::string textureNameFor(const std::string& plistName, Dictionary* sheet);

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::vector<std::string>> m_framesOfFile;
    std::vector<std::string> m_loadedFiles;
};

}  // namespace engine
