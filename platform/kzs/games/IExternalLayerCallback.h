#pragma once

#include <string>
#include <utility>
#include <vector>

class IExternalLayer;

// What an external game layer reports to the game that runs it: its events in order, each a
// name and a value ("GameStart", "success", "fail", "failNoPlayon"), and the points of a
// won level.
class IExternalLayerCallback {
public:
    using Event = std::pair<std::string, std::string>;
    using Events = std::vector<Event>;

    virtual void notify(const Events& events, IExternalLayer* layer) = 0;
    virtual ~IExternalLayerCallback() = default;
    virtual void increaseScore(int level, const Event& event) = 0;
};
