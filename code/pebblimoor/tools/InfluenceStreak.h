#pragma once

#include <string>

class GameCharacterCallbacks;

// How many times in a row the same tool or toy was used, and the wearing down of its
// influence that the character's reduction rate gives for that streak.
class InfluenceStreak {
public:
    // Another use of `id`: the streak grows when it repeats the last id, else restarts at 1.
    void record(const std::string& id);
    int getLength() const;
    // The character's reduction rate for the current streak.
    float rate(const GameCharacterCallbacks& callbacks) const;
    // The influence times the character's rate for the current streak, rounded up in
    // single precision.
    int reduce(int influence, const GameCharacterCallbacks& callbacks) const;

private:
    std::string m_lastId;
    int m_length = 0;
};
