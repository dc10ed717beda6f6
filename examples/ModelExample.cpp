// The model built from the sample data, as "Building the model from the sample data" in the
// README shows it: a program linked with the `model` target.
//   model_example ASSETS DOCUMENTS
#include <cstdio>
#include <string>

#include "code/pebblimoor/GameCharacter.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/GameDataManager.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: model_example ASSETS DOCUMENTS\n");
        return 2;
    }
    qxzorb::QXPoolManager::sharedPoolManager()->push();  // autoreleased values live until pop()
    KZS::CMService::setResourcePath(argv[1]);            // 1. the asset root
    KZS::FileSystem::setDocumentsDir(argv[2]);           // 2. the documents root, before any store opens
    KZS::GameDataManager* gameData = KZS::GameDataManager::sharedGameDataManager();
    if (!gameData->loadConfigurationFromFile(KZS::CMService::lookForFile("gameData/GameData.plist")))
        return 1;                                    // 3. scores and milestones of the game data
    GameCharacter* pet = GameCharacter::instance();  // 4. the model, built from its configuration
    const std::string configuration = KZS::CMService::lookForFile("GameModelConfiguration.plist");
    if (!pet->build(qxzorb::QXDictionary::createWithContentsOfFile(configuration.c_str()))) return 1;
    pet->applicationDidFinishLaunching();                // 5. a play session starts
    for (const std::string& need : pet->getNeedsList())  // 6. what the pet scene shows
        std::printf("%s %d%%\n", need.c_str(), pet->getNeedValueInPercents(need));
    std::printf("level %d, %d coins\n", pet->getCurrentLevel(), pet->getCurrencyAmount("Coins"));
    pet->applicationDidEnterBackground();  // 7. stores the needs, schedules reminders
    qxzorb::QXPoolManager::sharedPoolManager()->pop();
    return 0;
}
