/*
 * Keeps the mock's constructor and destructor in one source file, so gMock's bulky member code is
 * compiled once.
 */
#include "code/pebblimoor/Test/GameCharacterMock.h"

GameCharacterMock::GameCharacterMock() = default;
GameCharacterMock::~GameCharacterMock() = default;
