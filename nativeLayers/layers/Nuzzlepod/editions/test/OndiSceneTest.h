/*
 * Builds small layouts as JSON text and shows the Ondi scene, or a subclass of it, over them. The
 * text helpers nest: prop, flag, number and at give entries for a property list, node wraps such a
 * list with its children, and subLayer wraps nodes into a whole layout with optional timelines.
 * The fixture reuses the sample layouts and the model of its base class and replaces showOndi, so
 * that a test can pass its own scene type.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiEditionTest.h"

namespace onditest {

using Ondi = NuzzlepodOndiViewController;
using Recorder = KZS::testing::NotificationRecorder;

// Layout text: a '$' property and a node of a class with properties and children.
inline std::string prop(const std::string& name, const std::string& value) {
    // Name and value are spliced in unescaped, so a quote or backslash in either would break the
    // JSON. The '$' is added here: prop("name", "home") yields a property called "$name".
    return R"({"name": "$)" + name + R"(", "type": "string", "value": ")" + value + R"("})";
}
inline std::string flag(const std::string& name, bool value) {
    return R"({"name": "$)" + name + R"(", "type": "check", "value": )" + (value ? "true" : "false") + "}";
}
inline std::string number(const std::string& name, const std::string& type, const std::string& value) {
    // The value goes in without quotes, so it must be valid JSON by itself, such as 0.5 or [1, 2].
    return R"({"name": "$)" + name + R"(", "type": ")" + type + R"(", "value": )" + value + "}";
}
inline std::string at(float x, float y) {
    // "position" carries no '$', unlike the properties above. std::to_string writes six decimals,
    // so at(10, 20.5) gives [10.000000, 20.500000].
    return R"({"name": "position", "type": "position", "value": [)" + std::to_string(x) + ", " +
           std::to_string(y) + "]}";
}
// Several properties or children are passed as one string, with the commas between them supplied
// by the caller. extra lands just before the closing brace and must bring its own leading comma,
// as the result of member() does.
inline std::string node(const std::string& type, const std::string& properties,
                        const std::string& children = "", const std::string& extra = "") {
    std::string text = R"({"class": ")" + type + R"(", "properties": [)" + properties + "]";
    if (!children.empty()) text += R"(, "children": [)" + children + "]";
    return text + extra + "}";
}
inline std::string member(const std::string& name) { return R"(, "member": {"name": ")" + name + R"("})"; }
inline std::string timeline(const std::string& name, float duration = 0.5f) {
    return R"({"name": ")" + name + R"(", "duration": )" + std::to_string(duration) + "}";
}
inline std::string subLayer(const std::string& name, const std::string& children,
                            const std::string& sequences = "") {
    // The sequences stand beside "root", not inside the node, and the key is left out when there
    // are none.
    std::string text = R"({"root": )" + node("KZSubLayer", prop("name", name), children);
    if (!sequences.empty()) text += R"(, "sequences": [)" + sequences + "]";
    return text + "}";
}

inline void post(const std::string& name,
                 std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // The dictionary exists even without fields and carries the notification's own name under
    // "notificationId", unlike the post of ondiscenetest.
    data.dictionary->setString(name, "notificationId");
    for (const auto& field : fields) data.dictionary->setString(field.second, field.first);
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// The Ondi scene over the sample layouts of its rooms, shown and entered; a subclass of the
// scene may stand in for it.
class OndiSceneTest : public ondiscenetest::NuzzlepodOndiViewControllerTest {
protected:
    // Hides the base class's showOndi. T must derive from Ondi and have a constructor taking the
    // model and a location index, here 0; init() is called separately because the object is made
    // with plain new.
    template <typename T = Ondi>
    T* showOndi() {
        auto* created = new T(model, 0);
        T* scene = keep(engine::autoreleasedIfInitialised(created, created->init()));
        EXPECT_NE(scene, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    static engine::Node* find(Ondi* scene, const std::string& property, const std::string& value) {
        return KZLayer::getChildByProperty(scene->getView(), property, value);
    }
};

}  // namespace onditest
