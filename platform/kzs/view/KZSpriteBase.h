#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// The framework sprite of layouts, the base of the layout sprites that carry properties
// and behaviour. Its image can wait until it is asked for: a sprite on demand shows the
// empty texture (when one is set) until loadIfNotLoading loads its frame, at once or, with
// the asynchronous switch, in the next frame.
class KZSpriteBase : public engine::Sprite {
public:
    static KZSpriteBase* create();
    bool init() override;

    // The frame a layout names: shown now, or remembered while the sprite is on demand.
    void setFrameToLoad(const std::string& frameName);
    const std::string& getFrameToLoad() const;
    // Switching on demand on drops a frame already shown until it is asked for again.
    void setOnDemand(bool onDemand);
    bool isOnDemand() const;
    void setAsynchronousLoad(bool asynchronous);
    bool isAsynchronousLoad() const;
    bool isLoading() const;
    bool isLoaded() const;
    void loadIfNotLoading();

    // The image sprites on demand show before they load; "" for none.
    static void setEmptyTextureFilename(const std::string& file);
    static const std::string& getEmptyTextureFilename();

private:
    void load();
    void showEmptyTexture();

    std::string m_frameToLoad;
    bool m_onDemand = false;
    bool m_asynchronous = false;
    bool m_loading = false;
    bool m_loaded = false;
};
