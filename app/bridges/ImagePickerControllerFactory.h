/*
 * Creates a new picker on each call, of the kind that does nothing on this platform, and keeps no
 * pointer to it.
 */
#pragma once

#include "app/bridges/ImagePickerController.h"
#include "app/bridges/ImagePickerControllerFactoryService.h"

class ImagePickerControllerFactory : public ImagePickerControllerFactoryService {
public:
    // Owned by the caller.
    ImagePickerControllerInterface* getNewImagePickerController() const override {
        return new ImagePickerController();
    }
};
