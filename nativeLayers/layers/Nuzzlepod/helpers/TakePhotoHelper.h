#pragma once

#include "engine/base/Ref.h"

class NuzzlepodViewControllerInterface;

// Takes a screenshot of the scene into the photo gallery: checks the permission, flashes
// the screen, saves, and reports the gallery's answer as notifications.
class TakePhotoHelper : public engine::Ref {
public:
    explicit TakePhotoHelper(NuzzlepodViewControllerInterface& view);
    ~TakePhotoHelper() override;

    bool handleTakePhotoStart(float delay);
    void takePhoto(float dt);
    void saveToGallryPassed();
    void saveToGallaryFailed();

private:
    NuzzlepodViewControllerInterface& m_view;
};
