#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

namespace scenetest {

// The base of the tests' own screens that the helpers call back: the model is the test's,
// and posts go out on the framework notification centre as a pet scene's do. A screen
// adds the mocked operations its helpers call; create() makes it a NiceMock.
template <typename Screen>
class ModelScreen : public NuzzlepodBaseViewController {
public:
    static Screen* create(GameCharacterInterface* model) {
        auto* screen = engine::createAutoreleased<::testing::NiceMock<Screen>>();
        screen->m_model = model;
        return screen;
    }

    GameCharacterInterface* getGameCharacter(bool) override { return m_model; }
    void postNotification(const std::string& name, engine::Dictionary* dictionary) override {
        KZS::NotificationData data;
        data.dictionary = dictionary;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
    }

private:
    GameCharacterInterface* m_model = nullptr;
};

}  // namespace scenetest
