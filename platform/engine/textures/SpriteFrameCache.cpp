/*
 * Reads sprite-sheet property lists into frames and hands them out by name. Loading finds the
 * sheet, picks its texture, then turns each entry into a frame; nothing is recorded until both
 * sheet and texture are there, so a failed load can be tried again. The cache holds one reference
 * to each frame in its map, and the add and remove methods keep that count. A second map remembers
 * which names came from which sheet, both to skip repeated loads and to remove a sheet's frames
 * together.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/TextureCache.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {
// The numbers of a sheet's "{{x,y},{w,h}}" or "{x,y}" text, in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* cursor = text.c_str();
    while (*cursor) {
        // strtof leaves end at the cursor when no number starts there, so braces and commas are
        // stepped over one character at a time. "{{2,3},{10,20}}" gives 2, 3, 10, 20.
        char* end = nullptr;
        float number = std::strtof(cursor, &end);
        if (end == cursor) {
            ++cursor;
            continue;
        }
        numbers.push_back(number);
        cursor = end;
    }
    return numbers;
}

std::vector<float> numbersOf(Dictionary* entry, const std::string& key, std::size_t count) {
    std::vector<float> numbers = numbersIn(entry->valueForKey(key));
    // Short or missing text is filled up with zeros and extra numbers are cut, so callers can
    // index up to count: "{5}" with a count of 2 gives 5, 0.
    numbers.resize(count, 0);
    return numbers;
}

float floatOf(Dictionary* entry, const std::string& key) {
    return std::strtof(entry->valueForKey(key).c_str(), nullptr);
}

bool boolOf(Dictionary* entry, const std::string& key) {
    // A missing key and a value that is not a String both end as null here, and so read as false.
    auto* text = dynamic_cast<String*>(entry->objectForKey(key));
    return text && text->boolValue();
}

// Frame entries: "frame"/"offset"/"sourceSize", "textureRect"/"spriteOffset"/"spriteSourceSize",
// or the oldest form with separate numbers.
SpriteFrame* frameFrom(Dictionary* entry, Texture2D* texture) {
    const char* keys[3] = {"frame", "offset", "sourceSize"};
    const char* rotatedKey = "rotated";
    // The presence of "textureRect" alone decides which set of names is used for the whole entry.
    if (entry->objectForKey("textureRect")) {
        keys[0] = "textureRect";
        keys[1] = "spriteOffset";
        keys[2] = "spriteSourceSize";
        rotatedKey = "textureRotated";
    }
    // With neither rectangle key present the entry is read as separate numbers, a form in which no
    // rotation is looked up.
    if (!entry->objectForKey(keys[0])) {
        Rect rect(floatOf(entry, "x"), floatOf(entry, "y"), floatOf(entry, "width"),
                  floatOf(entry, "height"));
        // The sign of an original size is dropped, so -64 is taken as 64.
        Size original(std::abs(floatOf(entry, "originalWidth")), std::abs(floatOf(entry, "originalHeight")));
        return SpriteFrame::createWithTexture(
            texture, rect, false, Vec2(floatOf(entry, "offsetX"), floatOf(entry, "offsetY")), original);
    }
    std::vector<float> rect = numbersOf(entry, keys[0], 4);
    std::vector<float> offset = numbersOf(entry, keys[1], 2);
    std::vector<float> original = numbersOf(entry, keys[2], 2);
    return SpriteFrame::createWithTexture(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                                          boolOf(entry, rotatedKey), Vec2(offset[0], offset[1]),
                                          Size(original[0], original[1]));
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Made on the first call and never deleted, so it stays usable while other statics are torn
    // down at exit.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    addSpriteFramesWithFile(plistName, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    // A sheet already recorded is left alone, even when this call names another texture.
    if (isSpriteFramesWithFileLoaded(plistName)) return;
    std::string path = FileUtils::getInstance()->fullPathForFilename(plistName);
    Dictionary* sheet = path.empty() ? nullptr : PropertyList::readDictionary(path);
    if (!sheet) {
        qxLog(kLogError, "engine", "sprite sheet %s cannot be read", plistName.c_str());
        return;
    }
    std::string texturePath = textureName.empty() ? textureNameFor(plistName, sheet) : textureName;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    if (!texture) {
        qxLog(kLogError, "engine", "texture %s of sprite sheet %s cannot be found", texturePath.c_str(),
              plistName.c_str());
        return;
    }
    addFrames(plistName, sheet, texture);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    if (!frame) return;
    // Retain before release: when the same frame is added again under its name, releasing first
    // could destroy it while it is still needed.
    frame->retain();
    // A new name gets a null slot, so there is nothing to release for it.
    SpriteFrame*& slot = m_frames[frameName];
    if (slot) slot->release();
    slot = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const {
    // Looked up with find, so asking for an unknown name adds no empty entry. The frame returned
    // is not retained for the caller.
    auto found = m_frames.find(frameName);
    return found == m_frames.end() ? nullptr : found->second;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistName) const {
    return m_framesOfFile.count(plistName) > 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& frameName) {
    auto found = m_frames.find(frameName);
    if (found == m_frames.end()) return;
    SpriteFrame* frame = found->second;
    // The entry goes before the release, so the map never holds a pointer to a frame that may just
    // have been destroyed.
    m_frames.erase(found);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    auto found = m_framesOfFile.find(plistName);
    if (found == m_framesOfFile.end()) return;
    // Frames are dropped by name, and names already removed one by one are passed over.
    for (const std::string& frameName : found->second) removeSpriteFrameByName(frameName);
    m_framesOfFile.erase(found);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Names are gathered first because erasing inside the loop over the map would invalidate its
    // iterator. A count of 1 is the cache's own reference.
    std::vector<std::string> unused;
    for (const auto& entry : m_frames)
        if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
    for (const std::string& frameName : unused) removeSpriteFrameByName(frameName);
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // The map is emptied by the swap before any release, so code run by a frame's destruction
    // finds no dying frames here.
    frames.swap(m_frames);
    for (auto& entry : frames) entry.second->release();
    m_framesOfFile.clear();
    m_loadedFiles.clear();
}

const std::vector<std::string>& SpriteFrameCache::getLoadedFiles() const { return m_loadedFiles; }

void SpriteFrameCache::addFrames(const std::string& plistName, Dictionary* sheet, Texture2D* texture) {
    // This creates the record even when the sheet has no "frames" dictionary, so such a sheet
    // still counts as loaded. The reference stays valid, as adding frames does not touch this map.
    std::vector<std::string>& names = m_framesOfFile[plistName];
    m_loadedFiles.push_back(plistName);
    auto* frames = dynamic_cast<Dictionary*>(sheet->objectForKey("frames"));
    if (!frames) return;
    for (const std::string& frameName : frames->allKeys()) {
        auto* entry = dynamic_cast<Dictionary*>(frames->objectForKey(frameName));
        if (!entry) continue;
        addSpriteFrame(frameFrom(entry, texture), frameName);
        names.push_back(frameName);
    }
}

std::string SpriteFrameCache::textureNameFor(const std::string& plistName, Dictionary* sheet) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the folder is empty.
    // "ui/menu.plist" gives "ui/".
    std::string folder = plistName.substr(0, plistName.find_last_of('/') + 1);
    if (auto* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"))) {
        // Tried in this order; the first name that is not empty wins.
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            std::string named = metadata->valueForKey(key);
            if (!named.empty()) return folder + named;
        }
    }
    std::string::size_type dot = plistName.find_last_of('.');
    // A dot inside the folder part is no extension: in "v1.2/menu" the dot is at 2 and the folder
    // is 5 long, so the result is "v1.2/menu.png".
    bool hasExtension = dot != std::string::npos && dot >= folder.size();
    return (hasExtension ? plistName.substr(0, dot) : plistName) + ".png";
}

}  // namespace engine
