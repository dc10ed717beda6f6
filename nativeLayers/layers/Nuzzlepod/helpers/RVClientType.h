#pragma once

// The reward a rewarded video is watched for.
enum RVClientType { kRVFixedPrize = 0, kRVDoublePrize = 1, kRVPlayOn = 2, kRVMission = 3, kRVTool = 4 };
