/*
 * Keeps a frame name apart from the image shown, so a sprite can display a shared placeholder
 * until its frame is wanted. setFrameToLoad stores the name, then loads it or shows the
 * placeholder; loadIfNotLoading later ends in load, directly or through the scheduler. m_loading
 * marks a scheduled load and m_loaded a finished one.
 */
#include "kzs/view/KZSpriteBase.h"

#include "engine/base/Director.h"
#include "engine/layout/SpriteFrameLookup.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

const std::string kLoadKey = "KZSpriteBase.load";

std::string& emptyTextureFilename() {
    static std::string file;
    return file;
}

}  // namespace

KZSpriteBase* KZSpriteBase::create() { return engine::createInitialised<KZSpriteBase>(); }

bool KZSpriteBase::init() { return engine::Sprite::init(); }

void KZSpriteBase::setFrameToLoad(const std::string& frameName) {
    m_frameToLoad = frameName;
    m_loaded = false;
    if (m_onDemand) {
        showEmptyTexture();
    } else {
        load();
    }
}

const std::string& KZSpriteBase::getFrameToLoad() const { return m_frameToLoad; }

void KZSpriteBase::setOnDemand(bool onDemand) {
    m_onDemand = onDemand;
    if (onDemand && m_loaded) {
        m_loaded = false;
        showEmptyTexture();
    }
}

bool KZSpriteBase::isOnDemand() const { return m_onDemand; }

void KZSpriteBase::setAsynchronousLoad(bool asynchronous) { m_asynchronous = asynchronous; }

bool KZSpriteBase::isAsynchronousLoad() const { return m_asynchronous; }

bool KZSpriteBase::isLoading() const { return m_loading; }

bool KZSpriteBase::isLoaded() const { return m_loaded; }

void KZSpriteBase::loadIfNotLoading() {
    if (m_loading || m_loaded || m_frameToLoad.empty()) return;
    if (!m_asynchronous) return load();
    // Blocks a second schedule until load clears it; the frame name is read when load runs, so a
    // later name wins.
    m_loading = true;
    scheduleOnce([this](float) { load(); }, 0, kLoadKey);
}

void KZSpriteBase::setEmptyTextureFilename(const std::string& file) { emptyTextureFilename() = file; }

const std::string& KZSpriteBase::getEmptyTextureFilename() { return emptyTextureFilename(); }

void KZSpriteBase::load() {
    m_loading = false;
    if (engine::SpriteFrame* frame = engine::SpriteFrameLookup::find(m_frameToLoad)) setSpriteFrame(frame);
    // Set even when no frame was found, so loadIfNotLoading does not search again until m_loaded
    // is cleared.
    m_loaded = true;
}

void KZSpriteBase::showEmptyTexture() {
    const std::string& file = getEmptyTextureFilename();
    engine::Texture2D* texture =
        file.empty() ? nullptr : engine::Director::getInstance()->getTextureCache()->addImage(file);
    setTexture(texture);
    // The whole image is shown, whatever part an earlier frame had selected.
    if (texture)
        setTextureRect(engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}
