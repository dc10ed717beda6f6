#pragma once

#include <string>

#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZObserverNodeHelper.h"

// The container of a dialog, panel or room layout: a layer with layout properties and
// observer actions that remembers the file it was read from and tells its view controller
// when it enters the stage (loaded) and leaves it (unloaded).
class KZSubLayer : public KZLayer, public CCBDynamicProperties, public KZObserverNodeHelper {
public:
    static KZSubLayer* create();
    bool init() override;

    const std::string& getCcbiFilename() const;
    void setCcbiFilename(const std::string& file);
    // A full-screen layer: its bool property "isScreen".
    bool isScreen() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    KZViewController* controllerAbove();

    std::string m_ccbiFilename;
};
