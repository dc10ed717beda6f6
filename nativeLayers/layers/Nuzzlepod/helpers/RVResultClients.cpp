/*
 * Turns video outcomes into scene callbacks: mission and tool clients report on the reward only,
 * while play-on also answers a close.
 */
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVMissionClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVPlayOnClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVToolClient.h"

void RVPlayOnClient::grantPrize() {
    // Remembered because a close follows a reward too, and must not then refuse the play-on.
    granted = true;
    viewController.onPlayOnResult(true);
}

void RVPlayOnClient::onRewardedAdDidClose() {
    if (!granted) viewController.onPlayOnResult(false);
}

void RVMissionClient::grantPrize() { viewController.onMissionRVResult(result); }

void RVToolClient::grantPrize() { viewController.onToolRVResult(result); }
