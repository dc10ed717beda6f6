#pragma once

#include "app/gestures/GestureListener.h"
#include "engine/geometry/Size.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Image;
class Menu;
class Sprite;
class Touch;
class Event;
}  // namespace engine
class ImageEditorObserver;

// A full-screen editor in which the player moves (pan) and zooms (pinch, 1.0 to 2.3) a
// picture so that it covers the screen above the bottom bar, then confirms or goes back.
// Done hands the framed picture, cropped and scaled to the size asked for, to the observer
// and closes at once; back tells the observer and fades out over 0.5 s before closing.
class ImageEditorController : public engine::Layer, public qxServices::GestureListener {
public:
    // Null when the editor's images are not in the asset folder.
    static ImageEditorController* create();
    // An editor that goes while open closes first, so the recogniser keeps no pointer to it.
    ~ImageEditorController() override;
    bool init() override;

    // Shows the image on the running scene; the observer is not owned.
    void editImage(ImageEditorObserver* observer, engine::Image* image, const engine::Size& size);
    void closeEditor();
    void doneButtonPressed(engine::Ref* sender);
    void backButtonPressed(engine::Ref* sender);
    void removeLayer(float dt);
    void setListenersAndRegisterWithTouchDispatcher();

    engine::Node* getGestureNode() override;
    engine::Ref* getGestureObject() override;
    void panGestureStarted() override;
    void onPan(int tag, float x, float y, float vx, float vy) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    engine::Sprite* getBar() const;
    engine::Menu* getMenu() const;

private:
    static void playSelectSound();
    engine::Image* newFramedImage();

    engine::Sprite* m_gestureNode = nullptr;
    ImageEditorObserver* m_observer = nullptr;
    engine::Size m_targetSize;
    engine::Menu* m_menu = nullptr;
    engine::Sprite* m_bar = nullptr;
    bool m_listening = false;  // attached to the recogniser
};
