#pragma once

#include <string>

// Tester mode and the remembered visibility of the debug nodes of one activation name.
namespace DebugNodeVisibility {

inline constexpr char kTesterFile[] = "QuenlorDebugMenu.xml";
inline constexpr char kLoadDebugNodeVisibility[] = "LoadDebugNodeVisibility";
inline constexpr char kPersistActivationString[] = "PersistActivationString";
inline constexpr char kDebugActivate[] = "DebugActivate";
inline constexpr char kDebugDeactivate[] = "DebugDeactivate";

// Whether the tester file is in the asset folder.
bool isDebugMode();
// The cloud user-data key of an activation: activation + ".LoadDebugNodeVisibility".
std::string keyOf(const std::string& activation);
// Whether a value is stored under the activation's key.
bool isPersisted(const std::string& activation);

}  // namespace DebugNodeVisibility
