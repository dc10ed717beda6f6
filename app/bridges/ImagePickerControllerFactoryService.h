#pragma once

#include "app/bridges/ImagePickerControllerInterface.h"

class ImagePickerControllerFactoryService {
public:
    virtual ImagePickerControllerInterface* getNewImagePickerController() const = 0;
    virtual ~ImagePickerControllerFactoryService() = default;
};
