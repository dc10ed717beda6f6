#pragma once

#include <map>
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Label;
class Scale9Sprite;

// A push button: a title and a background for each state (a state without its own shows
// the normal one). A press sends TOUCH_DOWN, drags DRAG_* events, the release
// TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE. Its size is the preferred size when set, else
// the shown background's, else the title's.
class ControlButton : public Control {
public:
    static ControlButton* create();
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    ControlButton(const std::string& title, const std::string& fontName, float fontSize);
    ~ControlButton() override;

    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    std::string getCurrentTitle() const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // Retained; shown only while its state is the button's.
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    Scale9Sprite* getBackgroundSprite() const;  // the one shown now
    Label* getTitleLabel() const;
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    void needsLayout() override;

private:
    template <typename Value>
    static Value forState(const std::map<State, Value>& values, State state, const Value& fallback);

    Label* m_titleLabel;
    std::map<State, std::string> m_titles;
    std::map<State, Color3B> m_titleColors;
    std::map<State, Scale9Sprite*> m_backgrounds;
    Size m_preferredSize;
    Touch* m_touch = nullptr;
};

}  // namespace engine
