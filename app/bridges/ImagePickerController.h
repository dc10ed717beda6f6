#pragma once

#include "engine/geometry/Size.h"

class ImagePickerObserver;
struct ImagePickerOptions {};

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
    virtual ~ImagePickerControllerInterface() = default;
};

// There is no camera or gallery on this platform: every operation does nothing.
class ImagePickerController : public ImagePickerControllerInterface {
public:
    void openGallery(ImagePickerObserver*, const engine::Size&) override {}
    void openCamera(ImagePickerObserver*) override {}
    int takePictureTogether(ImagePickerObserver*, engine::Image*) override { return 0; }
    bool isCameraSupported() override { return false; }
    void pickImage(ImagePickerOptions) override {}
    void showSaveToGalleryNotPermittedAlert() override {}
};

class ImagePickerControllerFactoryService {
public:
    virtual ImagePickerControllerInterface* getNewImagePickerController() const = 0;
    virtual ~ImagePickerControllerFactoryService() = default;
};

class ImagePickerControllerFactory : public ImagePickerControllerFactoryService {
public:
    // Owned by the caller.
    ImagePickerControllerInterface* getNewImagePickerController() const override {
        return new ImagePickerController();
    }
};
