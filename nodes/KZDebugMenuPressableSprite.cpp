/*
 * Turns touches into a remembered on/off state and announces it. The activation name is read on
 * entering and selects both the stored key and the notification, so it must be known before the
 * state is first applied. That happens when the enter transition finishes, and afterwards with
 * each accepted touch.
 */
#include "nodes/KZDebugMenuPressableSprite.h"

#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/Alert.h"
#include "nodes/DebugNodeVisibility.h"

KZDebugMenuPressableSprite* KZDebugMenuPressableSprite::create() { return createInitialised(); }

void KZDebugMenuPressableSprite::onEnter() {
    KZPressableNodeT<KZSpriteBase>::onEnter();
    if (!hasProperty(DebugNodeVisibility::kPersistActivationString)) {
        // The name stays as it was, empty on a first entry, and the setter then does nothing.
        KZS::qx_assert(__FILE__, __LINE__, "Property not found : PersistActivationString");
        return;
    }
    m_activation = getStringProperty(DebugNodeVisibility::kPersistActivationString);
}

void KZDebugMenuPressableSprite::onEnterTransitionDidFinish() {
    KZPressableNodeT<KZSpriteBase>::onEnterTransitionDidFinish();
    // Writes back the state just read; the point is the notification, which tells the scene the
    // remembered state without a touch.
    setDebugNodeVisibilityPersist(isDebugNodeVisibilityPersisted());
}

// Only a touch the button takes flips the switch: one refused by the press lock does not.
bool KZDebugMenuPressableSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = KZPressableNodeT<KZSpriteBase>::touchBegan(touch, event);
    if (taken) setDebugNodeVisibilityPersist(!isDebugNodeVisibilityPersisted());
    return taken;
}

void KZDebugMenuPressableSprite::setDebugNodeVisibilityPersist(bool on) {
    if (m_activation.empty()) return;
    KZS::UserDataCloudAdapter* store = KZS::UserDataCloudAdapter::instance();
    if (on) {
        store->put(DebugNodeVisibility::keyOf(m_activation), "true", true);
    } else {
        // Off is stored as the absence of the key, not as "false".
        store->remove(DebugNodeVisibility::keyOf(m_activation), true);
    }
    if (KZViewController* controller = getController())
        controller->notify(
            m_activation + "." +
            (on ? DebugNodeVisibility::kDebugActivate : DebugNodeVisibility::kDebugDeactivate));
    store->save();
}

bool KZDebugMenuPressableSprite::isDebugNodeVisibilityPersisted() const {
    return DebugNodeVisibility::isPersisted(m_activation);
}
