#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"

namespace KZS {
namespace testing {

// Listens on the shared notification centre for the names it is given and keeps every
// post in order. Payloads are copied at the time of the post (posters often reuse or
// free them), so a test can read them afterwards.
class NotificationRecorder {
public:
    struct Post {
        std::string name;
        std::shared_ptr<engine::Dictionary> dictionary;  // null when the post had no payload

        // The payload's value as text; "" without a payload or that key.
        std::string value(const std::string& key) const {
            return dictionary ? dictionary->valueForKey(key) : std::string();
        }
    };

    NotificationRecorder() = default;
    NotificationRecorder(std::initializer_list<std::string> names) {
        for (const auto& name : names) listen(name);
    }
    ~NotificationRecorder() { NotificationCenter::sharedNotificationCenter()->removeObserver(this); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    void listen(const std::string& name) {
        NotificationCenter::sharedNotificationCenter()->addObserver(
            name, this,
            [this](const std::string& posted, const NotificationData& data) { record(posted, data); });
    }

    const std::vector<Post>& posts() const { return m_posts; }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& post : m_posts) result.push_back(post.name);
        return result;
    }

    std::size_t count(const std::string& name) const {
        std::size_t result = 0;
        for (const auto& post : m_posts) result += post.name == name;
        return result;
    }

    void clear() { m_posts.clear(); }

private:
    void record(const std::string& name, const NotificationData& data) {
        m_posts.push_back(Post{name, snapshot(data.dictionary)});
    }

    static std::shared_ptr<engine::Dictionary> snapshot(const engine::Dictionary* dictionary) {
        if (!dictionary) return nullptr;
        engine::Dictionary* copy = dictionary->copy();
        copy->retain();
        return std::shared_ptr<engine::Dictionary>(copy, [](engine::Dictionary* d) { d->release(); });
    }

    std::vector<Post> m_posts;
};

}  // namespace testing
}  // namespace KZS
