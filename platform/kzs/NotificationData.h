#pragma once

namespace engine {
class Dictionary;
}

namespace KZS {

// The record a notification hands its observers: the poster's payload (null when the post
// carries none; observers may read it only while their handler runs) and a value that
// this game always leaves at 0.
struct NotificationData {
    engine::Dictionary* dictionary = nullptr;
    int value = 0;
};

}  // namespace KZS
