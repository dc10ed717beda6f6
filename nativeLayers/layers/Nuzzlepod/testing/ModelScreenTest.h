#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace scenetest {

// A loaded screen of the tests' own on the stage, its model the fixture's.
template <typename Screen>
class ModelScreenTest : public SceneTest {
protected:
    void showScreen(const std::string& layout) {
        writeLayout(layout, "");
        screen = keep(Screen::create(&model));
        EXPECT_TRUE(screen->initWithCcbNamed(layout));
        show(screen);
    }

    static void post(const std::string& name, engine::Dictionary* payload = nullptr) {
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    Screen* screen = nullptr;
};

}  // namespace scenetest
