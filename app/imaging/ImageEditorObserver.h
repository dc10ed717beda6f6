#pragma once

namespace engine {
class Image;
}

// Hears how the player left the image editor.
class ImageEditorObserver {
public:
    virtual ~ImageEditorObserver() = default;
    // The framed picture, cropped and scaled to the size asked for; retain it to keep it.
    virtual void onImageEdited(engine::Image* image) = 0;
    virtual void onImageEditCancelled() = 0;
};
