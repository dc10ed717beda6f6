#pragma once

#include <string>
#include <vector>

// A script of steps for the desktop host, one step a line; '#' starts a comment. A first
// line "# assets: NAME" names the asset set the script plays on (see HostAssets).
//
//   wait SECONDS                     let the frames run (at most 3600 s)
//   touch NAME | touch X Y           tap the node whose "name" or "toolId" is NAME, or a point
//   drag X1 Y1 X2 Y2 [SECONDS]       a touch moved from one point to the other (0.5 s unless set,
//                                    at most 3600 s)
//   type TEXT                        the box being edited takes the text and the keyboard's return
//                                    key ends the edit
//   background SECONDS               to the background, the clock moved on (at most 1e12 s), back to
//                                    the foreground
//   back                             the device's back button
//   restart                          the process ends and a new one starts on the same documents
//   dump                             the scene tree on standard output, with each label's text
//   picture NAME                     the screen as NAME.png in the output folder
//   expect node NAME                 the running scene shows a node named so, else the run fails
//   expect absent NAME               the running scene has no node named so
//   expect shown NAME                a node named so is visible, and every node above it, none
//                                    of them scaled to nothing
//   expect hidden NAME               a node named so is there but not shown
//   expect drawn NAME                a node named so is drawn where the player sees it: shown, at
//                                    a non-zero opacity, on the screen and not covered at its
//                                    middle by an opaque node drawn after it (see DrawnCheck)
//   expect text TEXT                 a shown label of the running scene reads TEXT (the rest of the
//                                    line, words joined by one space)
//   expect userdata KEY VALUE        local user data holds the value
//   expect clouddata KEY VALUE       the cloud-backed user data holds the value
//   expect score NAME VALUE          the framework's score has the value
//   expect bar NEED VALUE            the need bar of NEED ("needId") was set to VALUE percent, rounded
//   expect stage NAME                the running Christmas tutorial is in that stage ("(none)" past the last)
//   expect posted NAME COUNT         the framework's notification NAME was posted COUNT times since
//                                    it was last expected (or the process began)
//   expect sound FILE playing|stopped  a sound effect of the asset FILE plays (started, neither
//                                    stopped nor paused), or none does
//   expect music playing|paused|none   the background music plays, is paused, or there is none
//   expect log TEXT                  a line of the game's log after the one the last "expect log"
//                                    found holds TEXT (the rest of the line, words joined by one space)
//   start froskScene [ROOM]          the Christmas pet scene, built and shown as the Christmas tutorial
//                                    hands over to it, in its room of that index (0 unless set)
//   start froskTutorial              the Christmas tutorial
//   start froskHandOver [ROOM]       the running Christmas tutorial hands over to its pet scene
//   game EVENT [VALUE]               the running mini game reports what the player did: "success"
//                                    (a level won), "fail" (over, playing on offered) or
//                                    "failNoPlayon" (over); VALUE goes with the event
//
// The device's own events, sent by the platform's stand-ins as the device sends them:
//   sdk ready                        the publishing SDK reports it is ready
//   config downloaded                the downloader has a new configuration
//   video ready | video notready     the ad network has a rewarded video, or none
//   video success | video fail       the video on screen ends watched, or not, and closes
//   ad configuration                 the ad locations' configuration has loaded
//   ad loaded LOCATION               a popup ad location has loaded (it is ready)
//   ad failed LOCATION [ERROR]       it failed to load
//   ad shown LOCATION                the popup the game asked to show is on screen
//   ad closed LOCATION               the popup on screen is closed
//   ad showfailed LOCATION           the popup the game asked to show could not show
//   campaign PRODUCT                 a store campaign buys the product, when the store sells it
//   campaign EXCHANGE AMOUNT CURRENCY  a campaign's exchange, paid with AMOUNT of CURRENCY
//   social connected                 the game service's sign-in succeeds
//   social failed [CODE]             it fails, with the service's error code
//   webview link SCHEME              the player taps a link of the page open, its scheme SCHEME
//   webview closed                   the player closes the page open
//   gallery refused | gallery allowed  the player takes the game's permission to save photos away,
//                                    or gives it back, in the device's settings
// An event the device could not send now (no video on screen, a popup the game did not ask
// for, no store or page open) fails the run.
//
// "start" is the host's own way in: nothing in the game leads to these scenes.
// Points are in design points, (0, 0) at the bottom left, on the 768 x 1024 screen (edges
// included). Every number must be decimal, finite and within what a float holds; a room index
// is a whole number from 0 to 100. A word may not hold a NUL character.
struct HostStep {
    int line = 0;
    std::string command;
    std::vector<std::string> words;  // the arguments
    std::vector<float> numbers;      // the arguments read as numbers, where they are
};

class HostScript {
public:
    // The steps, or an error naming the line and the reason.
    static bool parse(const std::string& text, std::vector<HostStep>& steps, std::string& error);
    // A script file and the asset set it names; a folder, an unreadable file or one without
    // steps is an error.
    static bool load(const std::string& path, std::vector<HostStep>& steps, std::string& assets,
                     std::string& error);
    // The asset set a script names on its first line ("# assets: NAME"), "sample" when none.
    static std::string assetSet(const std::string& text);
    // A name that stays in its folder as a file or folder name: not empty, no separator, not
    // "." or "..".
    static bool isPlainName(const std::string& name);
};
