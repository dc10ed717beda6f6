/*
 * Keeps the score mock's constructor and destructor in one source file, compiled once.
 */
#include "code/pebblimoor/Test/ScoreMock.h"

ScoreMock::ScoreMock() = default;
ScoreMock::~ScoreMock() = default;
