#pragma once

#include <string>

// The device's photo gallery. A save draws the running scene into a render target and
// writes its picture as "gallery/photo-<n>.png" into the documents folder; the answer,
// "photoSavedToGallery" or "photoCannotBeSavedToGallery", comes on the notification
// centre at the next director step, as the device's gallery answers later.
class GalleryService {
public:
    static bool canSaveToPhotoGallery();
    // The part of the screen in percent of its width and height.
    static void saveToPhotoGallery(float x, float y, float width, float height);
    static void showSaveToGalleryNotPermittedAlert();

    static void setPermission(bool permitted);
    // The last picture written, "" before any.
    static const std::string& lastSavedFile();
    static void reset();
};
