/*
 * Keeps the installed picker factory in one process-wide slot, through which callers obtain
 * pickers without naming the concrete class. Installing another factory deletes the previous one,
 * so pointers from getInstance() must not be kept across setInstance().
 */
#pragma once

#include <memory>

#include "app/bridges/ImagePickerControllerInterface.h"

class ImagePickerControllerFactoryService {
public:
    virtual ImagePickerControllerInterface* getNewImagePickerController() const = 0;
    virtual ~ImagePickerControllerFactoryService() = default;

    // The factory the game asks for pickers; it owns the one installed.
    static void setInstance(ImagePickerControllerFactoryService* factory) { installed().reset(factory); }
    // Null until a factory has been installed.
    static ImagePickerControllerFactoryService* getInstance() { return installed().get(); }

private:
    static std::unique_ptr<ImagePickerControllerFactoryService>& installed() {
        static std::unique_ptr<ImagePickerControllerFactoryService> factory;
        return factory;
    }
};
