#pragma once

#include <string>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiEditionTest.h"

namespace ondiscene {

using Ondi = NuzzlepodOndiViewController;
using Recorder = KZS::testing::NotificationRecorder;
using ondiscenetest::post;

// The Ondi scene with the dialogs and tutorial layouts of its later topics in the asset folder too.
class OndiTopicSceneTest : public ondiscenetest::NuzzlepodOndiViewControllerTest {
protected:
    void SetUp() override {
        NuzzlepodOndiViewControllerTest::SetUp();
        for (const char* file :
             {Ondi::kPlaygroundTutorialCcbi, Ondi::kPlaygroundTutorialHandCcbi, Ondi::kTutorialDialogsCcbi,
              Ondi::kGiftInventoryCcbi, "ccb/CCBs/UI/dialogs/market/market.ccbi"}) {
            copySample(file);
        }
    }

    // A move that has run through its stages.
    static void moveTo(Ondi* scene, const std::string& room) {
        scene->moveToLocation(room, false, true, false);
        settle();
    }
};

}  // namespace ondiscene
