#pragma once

// What the gift-box helper asks of a box while it is being opened.
class PlimboGiftI {
public:
    virtual void update() = 0;
    virtual int getNumberOfDecorations() = 0;

protected:
    ~PlimboGiftI() = default;
};
