#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

// The scene's handlers and steps whose work belongs to the scene's later topics (need
// bars and counters, sleep, influences and spots, analytics, mini-games, rewarded videos,
// the store, gifts, missions, awards, level-up, announcements, offers, the garden, the
// pet's look, idle and help, baby wants, cloud and photo) and to the helpers they drive.
// They are bound by name from the start, so every layout and notification of a pet scene
// reaches the scene; each takes its body with its topic.

void NuzzlepodViewController::toggleAnimationHolder(engine::Node*) {}
