#include "kzs/services/RewardedAdsService.h"

RewardedAdsService* RewardedAdsService::instance() {
    static RewardedAdsService service;
    return &service;
}
