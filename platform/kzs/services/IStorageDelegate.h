#pragma once

namespace KZS {

// What the cloud storage service tells the game.
class IStorageDelegate {
public:
    virtual ~IStorageDelegate() = default;
    // Local and remote values of a synchronised key differ.
    virtual void diffDettected() = 0;
    virtual void syncFromCloudWillStart() = 0;
    virtual void syncFromCloudDidFinish() = 0;
    virtual void connectionStateChanged(bool connected) = 0;
    // Another device changed the cloud copy.
    virtual void remoteValuesChanged() = 0;
};

}  // namespace KZS
