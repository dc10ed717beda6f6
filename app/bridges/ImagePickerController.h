#pragma once

#include "app/bridges/ImagePickerControllerInterface.h"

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
