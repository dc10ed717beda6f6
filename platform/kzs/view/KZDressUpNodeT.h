#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/view/DressupHelper.h"
#include "kzs/view/KZLayoutNodeT.h"

// A garment of the pet over an engine node type B: one item (its "index") of a dress-up
// category (its "dressupCategory"), shown while worn. A category's garments listen to its
// in-place notification: the garment whose index the payload names is put on (or, with
// "undressOnClick" true, taken off when already worn; with "makeVisible" true, always put
// on) and the others of the category come off. "undressCharacter" hides the garments
// without forgetting them, "dressCharacter" shows the worn ones again,
// "previewDressCharacter" shows the item of a category for a try-on only, and
// "SwitchCategory" + category takes the category off (a preview switch only hides it).
// The worn state is kept in cloud user data under the "toolId", "." and the index. Put on,
// a garment posts "becomeVisible" and category + ".becomeVisible"; taken off, category +
// ".becomeNotVisible" (a try-on or a hidden outfit posts nothing). Subclasses hear the
// put-on through onPutOn. A garment found worn when it comes on stage posts "dressupInit"
// with {"toolId"}, so the scene learns what the pet already wears.
template <typename B>
class KZDressUpNodeT : public KZLayoutNodeT<B> {
public:
    using KZLayoutNodeT<B>::KZLayoutNodeT;

    static std::string getDressUpCategoryInPlaceNotification(const std::string& category) {
        return category + ".inPlace";
    }

    bool isWorn() const { return m_worn; }

    void onEnterTransitionDidFinish() override {
        KZLayoutNodeT<B>::onEnterTransitionDidFinish();
        m_worn = KZS::UserDataCloudAdapter::instance()->get(wornKey()) == "1";
        this->setVisible(m_worn);
        if (m_worn) postAboutGarment("dressupInit");
        observe(getDressUpCategoryInPlaceNotification(category()), &KZDressUpNodeT::onInPlace);
        observe("dressCharacter", &KZDressUpNodeT::onDress);
        observe("undressCharacter", &KZDressUpNodeT::onUndress);
        observe("previewDressCharacter", &KZDressUpNodeT::onPreview);
        observe("SwitchCategory" + category(), &KZDressUpNodeT::onSwitch);
    }

protected:
    // A garment was put on for good.
    virtual void onPutOn() {}

    std::string category() const { return this->getStringProperty("dressupCategory"); }

    // Posts name with the garment as sender and a payload naming it and its "toolId", plus
    // the given category under "categoryId" when not empty.
    void postAboutGarment(const std::string& name, const std::string& categoryId = "") {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setString(name, "notificationId");
        data.dictionary->setString(this->getStringProperty("toolId"), "toolId");
        if (!categoryId.empty()) data.dictionary->setString(categoryId, "categoryId");
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data,
                                                                  static_cast<engine::Node*>(this));
    }

private:
    using Handler = void (KZDressUpNodeT::*)(const engine::Dictionary&);

    void observe(const std::string& name, Handler handler) {
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            name, static_cast<engine::Node*>(this),
            [this, handler](const std::string&, const KZS::NotificationData& data) {
                if (data.dictionary) (this->*handler)(*data.dictionary);
            });
    }

    void onInPlace(const engine::Dictionary& payload) {
        const bool mine = payload.valueForKey("index") == std::to_string(this->getIntProperty("index"));
        bool worn = mine;
        if (mine && m_worn && flag(payload, "undressOnClick") && !flag(payload, "makeVisible")) worn = false;
        wear(worn);
    }

    void onDress(const engine::Dictionary&) { this->setVisible(m_worn); }

    void onUndress(const engine::Dictionary&) { this->setVisible(false); }

    void onPreview(const engine::Dictionary& payload) {
        if (DressupHelper::instance()->isDressupNotificationLimited()) return;
        if (payload.valueForKey("categoryId") != category()) return;
        this->setVisible(payload.valueForKey("index") == std::to_string(this->getIntProperty("index")));
    }

    void onSwitch(const engine::Dictionary& payload) {
        if (flag(payload, "previewDressCharacter")) return this->setVisible(false);
        wear(false);
    }

    void wear(bool worn) {
        const bool changed = worn != m_worn;
        m_worn = worn;
        this->setVisible(worn);
        if (changed) postWorn(worn);
        if (changed && worn) onPutOn();
        KZS::UserDataCloudAdapter* data = KZS::UserDataCloudAdapter::instance();
        if (worn) {
            data->put(wornKey(), "1", false);
        } else {
            data->remove(wornKey(), false);
        }
    }

    void postWorn(bool worn) {
        KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
        const void* sender = static_cast<engine::Node*>(this);
        if (worn) centre->post("becomeVisible", sender);
        centre->post(worn ? category() + ".becomeVisible" : category() + ".becomeNotVisible", sender);
    }

    std::string wornKey() const {
        return this->getStringProperty("toolId") + "." + std::to_string(this->getIntProperty("index"));
    }

    static bool flag(const engine::Dictionary& payload, const std::string& key) {
        const std::string value = payload.valueForKey(key);
        return value == "true" || value == "1";
    }

    bool m_worn = false;
};
