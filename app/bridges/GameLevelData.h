#pragma once

#include <jni.h>

namespace qxzorb {
class QXDictionary;
}

// Native front of the publishing SDK's Java game-level-data service: fetches a named data file
// ("GameModelConfiguration", a mini-game's configuration) as property-list text and parses it.
// Callable from any thread: each call uses the calling thread's environment of the stored VM.
class GameLevelData {
public:
    static void setVM(JavaVM* vm);
    // The parsed file, autoreleased (retain it to keep it), or null when the service delivers
    // no text or the text is no property list.
    static qxzorb::QXDictionary* getData(const char* name);
    static void init(const char* first, const char* second);
    static void setLanguage(const char* language);
};
