#pragma once

#include <map>

namespace KZS {

// What a focus grabber holds still while it has the focus.
enum PauseService {
    PauseServiceDirector = 0,  // timers and actions
    PauseServiceMusic = 1,
    PauseServiceEffects = 2,
    PauseServiceAnimation = 3,  // the frame loop
};

// Takes the focus from the engine while something else (a video, a store page) has the
// screen: onStart holds the required services still, onStop lets them go again. A second
// onStart, or an onStop without a start, does nothing.
class FocusGrabber {
public:
    void setRequiresService(PauseService service, bool required);
    bool requiresService(PauseService service) const;
    void onStart();
    void onStop();
    bool hasFocus() const;

private:
    void hold(PauseService service, bool held);

    std::map<PauseService, bool> m_required;
    bool m_grabbed = false;
};

}  // namespace KZS
