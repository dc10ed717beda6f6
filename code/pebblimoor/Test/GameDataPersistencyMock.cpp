/*
 * Keeps the mock's constructor and destructor in one source file, so gMock's member code is
 * compiled once.
 */
#include "code/pebblimoor/Test/GameDataPersistencyMock.h"

namespace KZS {

GameDataPersistencyMock::GameDataPersistencyMock() = default;
GameDataPersistencyMock::~GameDataPersistencyMock() = default;

}  // namespace KZS
