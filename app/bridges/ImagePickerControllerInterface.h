/*
 * Declares the calls an image picker has to answer, so that callers depend on neither the platform
 * nor the concrete class. The observer and the image are only forward declared, because they
 * appear here just as pointers.
 */
#pragma once

#include "app/bridges/ImagePickerOptions.h"
#include "engine/geometry/Size.h"

class ImagePickerObserver;

namespace engine {
class Image;
}

// The framework's image picker.
class ImagePickerControllerInterface {
public:
    virtual void openGallery(ImagePickerObserver* observer, const engine::Size& size) = 0;
    virtual void openCamera(ImagePickerObserver* observer) = 0;
    virtual int takePictureTogether(ImagePickerObserver* observer, engine::Image* image) = 0;
    virtual bool isCameraSupported() = 0;
    virtual void pickImage(ImagePickerOptions options) = 0;
    virtual void showSaveToGalleryNotPermittedAlert() = 0;
    // Virtual, so that a caller who owns a picker can delete it through this interface.
    virtual ~ImagePickerControllerInterface() = default;
};
