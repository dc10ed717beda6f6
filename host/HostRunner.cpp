/*
 * Plays a parsed script against the engine, one step after another, on a simulated clock that
 * frames() and background() push forward. run() sets up the folders, the clock and the observers,
 * starts the JVM and hands each step to runStep(). The handlers act on the running scene or read
 * from it, and those that change something end with frames(), so the next step meets the result. A
 * step that cannot do its work reports through fail(), and the run ends with status 1. restart()
 * replaces the process and passes on the next step, the clock and the folders as arguments;
 * nothing in memory is carried over.
 */
#include "host/HostRunner.h"

#include <unistd.h>

#include <algorithm>
#include <boost/date_time/posix_time/conversion.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "code/pebblimoor/GameCharacter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "host/DrawnCheck.h"
#include "host/HostCleanup.h"
#include "host/HostOutput.h"
#include "host/SceneDump.h"
#include "kzs/CMService.h"
#include "kzs/FileSystem.h"
#include "kzs/GameDataManager.h"
#include "kzs/NotificationCenter.h"
#include "kzs/ScoreInterface.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/games/CExternalGameLayerFactory.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/FroskSceneHandOver.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"

namespace {

// Handed to touch() as a plain int, since the header declares the phase that way.
enum TouchPhase { Began, Moved, Ended };

// A node without CCBDynamicProperties gives a null cast and never matches. Either property is
// enough, so a script can reach a node by its toolId as well as by its name.
bool named(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties &&
           (properties->getStringProperty("name") == name || properties->getStringProperty("toolId") == name);
}

// Depth first, a node before its children, and the first match ends the search.
KZProgressBar* needBar(engine::Node* root, const std::string& need) {
    if (!root) return nullptr;
    auto* bar = dynamic_cast<KZProgressBar*>(root);
    // hasProperty is asked first, so a bar without a needId is passed over before the comparison.
    if (bar && bar->hasProperty("needId") && bar->getStringProperty("needId") == need) return bar;
    for (engine::Node* child : root->getChildren()) {
        if (KZProgressBar* found = needBar(child, need)) return found;
    }
    return nullptr;
}

// The same walk as needBar(). Null means no box is in editing, which typeText() passes on as a
// failed step.
KZEditBox* editedBox(engine::Node* root) {
    if (!root) return nullptr;
    auto* box = dynamic_cast<KZEditBox*>(root);
    if (box && box->isEditing()) return box;
    for (engine::Node* child : root->getChildren()) {
        if (KZEditBox* found = editedBox(child)) return found;
    }
    return nullptr;
}

// A label shown on the screen (itself and every parent visible) reading the text.
bool showsText(engine::Node* root, const std::string& text) {
    // An invisible node cuts off its whole subtree here, so a visible label under a hidden parent
    // is never reached.
    if (!root || !root->isVisible()) return false;
    auto* label = dynamic_cast<engine::Label*>(root);
    // The whole string must match: "Play" is not found in "Play again".
    if (label && label->getString() == text) return true;
    for (engine::Node* child : root->getChildren()) {
        if (showsText(child, text)) return true;
    }
    return false;
}

}  // namespace

// Both arguments are copied, so the runner does not depend on the caller's script or settings
// staying alive.
HostRunner::HostRunner(const Settings& settings, const std::vector<HostStep>& steps)
    : m_settings(settings), m_steps(steps) {}

// The observers that watch() adds hold this pointer; left registered, a later post would call into
// a destroyed runner.
HostRunner::~HostRunner() { KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this); }

// Returns 0 after the last step, 1 when the start or a step fails, and 128 plus the signal number
// after an interruption. Each of these ends goes through finish().
int HostRunner::run() {
    std::string error;
    KZS::FileSystem::setDocumentsDir(m_settings.documents);
    KZS::CMService::setResourcePath(m_settings.assets);
    // The clock and the observers are in place before the JVM starts, so start-up already runs on
    // simulated time and its notifications are counted.
    startClock();
    watch();
    // A fresh folder's name changes every run; it stays out of the log so runs compare.
    std::string documents = "documents " + m_settings.documents;
    if (m_settings.ownDocuments)
        documents = m_settings.process == 1 ? "fresh documents" : "the documents of the process before";
    std::cout << "host: process " << m_settings.process << ", " << documents << std::endl;
    // The surface is tried only after a successful start, and error holds the reason of whichever
    // call failed.
    if (!m_jvm.start(m_settings.assets, error) || !m_jvm.createSurface(SCREEN_WIDTH, SCREEN_HEIGHT, error)) {
        HostOutput::reason("host: " + error + "\n");
        return finish(1);
    }
    // One frame is played before any step, so the first step meets an engine that has already run.
    frames(FRAME);
    // A restarted process goes on after its restart step: a restart at index 4 passes on 5.
    for (std::size_t index = m_settings.firstStep; index < m_steps.size(); ++index) {
        const HostStep& step = m_steps[index];
        std::cout << "host: line " << step.line << ": " << step.command;
        for (const std::string& word : step.words) std::cout << " " << word;
        std::cout << std::endl;
        // Does not return: exec puts a new process in place of this one, or restart() exits with
        // status 1.
        if (step.command == "restart") restart(index + 1);
        if (!runStep(step)) return finish(1);
        // frames() breaks off on a signal, so a long wait reaches this test without playing out
        // its time.
        if (HostCleanup::interruption()) return interrupted();
    }
    std::cout << "host: done" << std::endl;
    return finish(0);
}

// restart() leaves without passing through here, so the next process still finds the documents
// folder.
int HostRunner::finish(int status) {
    HostCleanup::removeNow();
    return status;
}

// 128 plus the signal number is the shell's convention: SIGINT (2) gives 130 and SIGTERM (15)
// gives 143.
int HostRunner::interrupted() {
    HostOutput::reason("host: interrupted by signal " + std::to_string(HostCleanup::interruption()) + "\n");
    return finish(128 + HostCleanup::interruption());
}

// The simulated clock from its start, in whole microseconds as a restart hands it on, or
// from the real time. From a fixed start, local time is universal time whatever the
// machine's zone, so runs compare across machines.
void HostRunner::startClock() {
    if (!m_settings.machineZone) {
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ before the game asks for a local time.
        tzset();
    }
    if (m_settings.realClock) {
        KZS::SystemTime::set(KZS::SystemTime::universalTime());
        return;
    }
    // clockMicros counts from 1970 in universal time: 86400000000 starts the clock at midnight on
    // 2 January 1970.
    KZS::SystemTime::set(boost::posix_time::from_time_t(0) +
                         boost::posix_time::microseconds(m_settings.clockMicros));
}

// Relies on HostScript's checks: the words are there in the right count, and numbers has one entry
// for each word. Handlers that return bool are joined to fail() by ||, so a reason is printed only
// when they return false.
bool HostRunner::runStep(const HostStep& step) {
    const std::string& command = step.command;
    if (command == "wait")
        frames(step.numbers[0]);
    else if (command == "touch" && step.words.size() == 2)
        tapAt(step.numbers[0], step.numbers[1]);
    else if (command == "touch")
        return touchNode(step.words[0]) || fail(step, "no node named " + step.words[0]);
    else if (command == "drag")
        drag(step.numbers[0], step.numbers[1], step.numbers[2], step.numbers[3],
             step.words.size() == 5 ? step.numbers[4] : 0.5f);
    else if (command == "background")
        background(step.numbers[0]);
    else if (command == "back") {
        // The press enters through the Java side's static method, and the frame after it lets the
        // game react.
        std::string error;
        if (!m_jvm.callStatic("com/quenlor/mobile/kzs/services/ActionUtilsWrapperJni", "backButtonPressed",
                              error)) {
            return fail(step, error);
        }
        frames(FRAME);
    } else if (command == "dump")
        SceneDump::write(std::cout, engine::Director::getInstance()->getRunningScene());
    else if (command == "picture")
        return picture(step.words[0]) || fail(step, "the picture could not be saved");
    else if (command == "expect")
        return expect(step);
    else if (command == "type")
        return typeText(step.words[0]) || fail(step, "no text box is being edited");
    else if (command == "start")
        return start(step);
    else if (command == "game")
        return gameEvent(step);
    else if (HostDevice::plays(command)) {
        // Commands with no branch above go to HostDevice if it claims them; a refused event fails
        // the step with the device's own reason.
        std::string reason;
        if (!m_device.play(step, reason)) return fail(step, reason);
        frames(FRAME);
    }
    return true;
}

// Rounds to whole frames and plays at least one: 1 second is 30 frames, 0.06 is 2 and 0 is still
// 1. A signal ends the loop early.
void HostRunner::frames(float seconds) {
    const int count = std::max(1, static_cast<int>(seconds / FRAME + 0.5f));
    for (int frame = 0; frame < count && !HostCleanup::interruption(); ++frame) {
        // Cut to 33333 whole microseconds, so 30 frames move the clock by 999990 and not by a full
        // million. The clock moves first, so the engine's step sees the new time.
        KZS::SystemTime::advance(boost::posix_time::microseconds(static_cast<long>(FRAME * 1e6)));
        engine::Director::getInstance()->step(FRAME);
    }
    std::cout.flush();
}

void HostRunner::touch(int phase, float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // The same id in each phase makes the calls one finger that goes down, moves and lifts.
    const int ids[] = {1};
    // Design points to frame pixels, y down.
    const float xs[] = {x * view->getScaleX()};
    // Design y counts up from the bottom edge: at a scale of 1, y 1000 becomes 24 and y 0 becomes
    // 1024.
    const float ys[] = {(SCREEN_HEIGHT - y) * view->getScaleY()};
    if (phase == Began)
        view->handleTouchesBegin(1, ids, xs, ys);
    else if (phase == Moved)
        view->handleTouchesMove(1, ids, xs, ys);
    else
        view->handleTouchesEnd(1, ids, xs, ys);
}

// The finger stays down for one frame, so press and release fall into different frames; the second
// frame lets the game act on the release.
void HostRunner::tapAt(float x, float y) {
    touch(Began, x, y);
    frames(FRAME);
    touch(Ended, x, y);
    frames(FRAME);
}

// Seconds become frames as in frames(), so the default of 0.5 gives 15 moves. From x 100 to x 400
// the fifth move is at 100 + 300 * 5 / 15 = 200.
void HostRunner::drag(float x1, float y1, float x2, float y2, float seconds) {
    const int count = std::max(1, static_cast<int>(seconds / FRAME + 0.5f));
    touch(Began, x1, y1);
    for (int frame = 1; frame <= count; ++frame) {
        frames(FRAME);
        // On the last frame the part is exactly 1, so the moves have reached the end point before
        // the finger lifts there.
        const float part = static_cast<float>(frame) / count;
        touch(Moved, x1 + (x2 - x1) * part, y1 + (y2 - y1) * part);
    }
    touch(Ended, x2, y2);
    frames(FRAME);
}

// Takes the first match in tree order, hidden or not, so of two nodes with the same name the
// earlier one wins. A null root gives null, which covers a missing scene.
engine::Node* HostRunner::findNode(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (named(root, name)) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNode(child, name)) return found;
    }
    return nullptr;
}

// The tap goes to a point on the screen, not to the node itself, so the game handles it like any
// other touch.
bool HostRunner::touchNode(const std::string& name) {
    engine::Node* node = findNode(engine::Director::getInstance()->getRunningScene(), name);
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    // The middle is worked out in the node's own space and then converted, so the placing and
    // scaling of its parents are taken in.
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tapAt(centre.x, centre.y);
    return true;
}

bool HostRunner::typeText(const std::string& text) {
    KZEditBox* box = editedBox(engine::Director::getInstance()->getRunningScene());
    if (!box) return false;
    // The text goes in before the return, because the return ends the editing.
    box->insertText(text);
    box->pressReturn();
    frames(FRAME);
    return true;
}

// The absence is one jump of the clock between the two calls, with no frames played, so a day away
// takes no longer to run than a second.
void HostRunner::background(float seconds) {
    engine::Application* application = engine::Application::getInstance();
    application->applicationDidEnterBackground();
    KZS::SystemTime::advance(boost::posix_time::microseconds(static_cast<long long>(seconds * 1e6)));
    application->applicationWillEnterForeground();
    frames(FRAME);
}

// Draws the scene once more into an off-screen texture of the screen's size; neither the clock nor
// the engine moves on.
bool HostRunner::picture(const std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::RenderTexture* target = engine::RenderTexture::create(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!scene || !target) return false;
    // Starts from opaque black, so parts the scene leaves bare come out black and not transparent.
    target->beginWithClear(0, 0, 0, 1);
    scene->visit();
    target->end();
    // The engine writes into the documents folder; the picture then moves to the output folder.
    const std::string file = "host-picture-" + name + ".png";
    if (!target->saveToFile(file)) return false;
    std::error_code error;
    const std::filesystem::path saved = KZS::FileSystem::documentsPath(file);
    const std::filesystem::path picture = std::filesystem::path(m_settings.output) / (name + ".png");
    std::filesystem::create_directories(m_settings.output, error);
    // A copy and a removal work between two file systems, where a rename would fail. The copy sets
    // error anew, so an output folder that could not be made shows up as a failed copy.
    std::filesystem::copy_file(saved, picture, std::filesystem::copy_options::overwrite_existing, error);
    std::filesystem::remove(saved);
    if (error) return false;
    std::cout << "host: picture " << picture.string() << std::endl;
    return true;
}

// The first kinds return on their own. The last chain (userdata, clouddata, sound, bar, score)
// puts a text into found and shares the comparison at the end.
bool HostRunner::expect(const HostStep& step) {
    const std::string& what = step.words[0];
    std::string found;
    if (what == "node" || what == "absent") {
        const bool shown =
            findNode(engine::Director::getInstance()->getRunningScene(), step.words[1]) != nullptr;
        // Passes when the node is there for "node", or not there for "absent".
        if (shown == (what == "node")) return true;
        return fail(step, (shown ? "a node named " : "no node named ") + step.words[1]);
    }
    if (what == "shown" || what == "hidden") {
        engine::Node* node = findNode(engine::Director::getInstance()->getRunningScene(), step.words[1]);
        // A missing node fails "hidden" too; "absent" is the word for a node that is not there.
        if (!node) return fail(step, "no node named " + step.words[1]);
        // A node scaled to nothing (a list's slot before its item is revealed) is not shown either.
        const bool visible = DrawnCheck::isShown(node);
        if (visible == (what == "shown")) return true;
        return fail(step, step.words[1] + (visible ? " is shown" : " is hidden"));
    }
    if (what == "drawn") {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Node* node = findNode(scene, step.words[1]);
        if (!node) return fail(step, "no node named " + step.words[1]);
        const std::string reason = DrawnCheck::check(scene, node, SCREEN_WIDTH, SCREEN_HEIGHT);
        // An empty reason means the check passed.
        return reason.empty() || fail(step, step.words[1] + " " + reason);
    }
    if (what == "text") {
        if (showsText(engine::Director::getInstance()->getRunningScene(), step.words[1])) return true;
        return fail(step, "no label shows \"" + step.words[1] + "\"");
    }
    if (what == "stage") {
        auto* tutorial = dynamic_cast<NuzzlepodFroskTutorialViewController*>(runningScreen());
        FroskTutorialStage* stage = tutorial ? tutorial->getCurrentStage() : nullptr;
        // A tutorial without a current stage reads "(none)", which a script can expect. "(no
        // tutorial)" holds a space, so it never equals the single word a script gives.
        found = !tutorial ? "(no tutorial)" : stage ? stage->getStageName() : "(none)";
        if (found == step.words[1]) return true;
        return fail(step, "the stage is " + found + ", not " + step.words[1]);
    }
    if (what == "posted") return expectPosted(step);
    if (what == "music") {
        found = musicState();
        if (found == step.words[1]) return true;
        return fail(step, "the music is " + found + ", not " + step.words[1]);
    }
    if (what == "log") return expectLogged(step);
    if (what == "userdata") {
        found = KZS::UserDataService::instance()->get(step.words[1]);
    } else if (what == "clouddata") {
        found = KZS::UserDataCloudAdapter::instance()->get(step.words[1]);
    } else if (what == "sound") {
        found = soundState(step.words[1]);
    } else if (what == "bar") {
        KZProgressBar* bar = needBar(engine::Director::getInstance()->getRunningScene(), step.words[1]);
        // Rounded to the nearest whole percent: 66.6 is compared as "67".
        found = bar ? std::to_string(std::lround(bar->getPercentage())) : "(no bar)";
    } else {
        // Only "score" comes here, as the parser refuses words it does not know.
        KZS::ScoreInterface* score =
            KZS::GameDataManager::sharedGameDataManager()->scores().getScore(step.words[1]);
        found = score ? std::to_string(score->getValue()) : "(no score)";
    }
    // Texts are compared, not numbers, so "05" does not match a value of 5.
    if (found == step.words[2]) return true;
    return fail(step, what + " " + step.words[1] + " is \"" + found + "\", not \"" + step.words[2] + "\"");
}

// A sound is named by its file in the asset folder: the end of the path it plays from.
std::string HostRunner::soundState(const std::string& file) {
    const std::vector<std::string> playing = engine::AudioEngine::getInstance()->getPlayingEffectFiles();
    // The slash makes the whole file name count: "ding.mp3" matches "sounds/ding.mp3" but not
    // "sounds/bigding.mp3".
    const bool found = std::any_of(playing.begin(), playing.end(), [&](const std::string& path) {
        return path == file || HelperUtils::endsWith(path, "/" + file);
    });
    return found ? "playing" : "stopped";
}

std::string HostRunner::musicState() {
    const engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (audio->getBackgroundMusic().empty()) return "none";
    // Music that is set but not playing counts as paused, whatever stopped it.
    return audio->isBackgroundMusicPlaying() ? "playing" : "paused";
}

// Goes through the script ahead of time, because posts and log lines that come before the
// expecting step must already be recorded.
void HostRunner::watch() {
    for (const HostStep& step : m_steps) {
        if (step.command != "expect") continue;
        if (step.words[0] == "log") KZS::DiagnosticsRecord::instance().setLogRecording(true);
        // A name expected several times gets one observer; a second one would count each post
        // twice.
        if (step.words[0] != "posted" || m_posts.count(step.words[1])) continue;
        m_posts[step.words[1]] = 0;
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            step.words[1], this,
            [this](const std::string& name, const KZS::NotificationData&) { ++m_posts[name]; });
    }
}

// Counted since the name was last expected (or the process began).
bool HostRunner::expectPosted(const HostStep& step) {
    // Reading the count also resets it: after three posts, expecting 3 passes, and expecting 0
    // right after it passes as well.
    const int posts = m_posts[step.words[1]];
    m_posts[step.words[1]] = 0;
    if (posts == static_cast<int>(step.numbers[2])) return true;
    return fail(step,
                step.words[1] + " was posted " + std::to_string(posts) + " times, not " + step.words[2]);
}

// A line after the one the last "expect log" found, so a script's log expectations also
// check the order.
bool HostRunner::expectLogged(const HostStep& step) {
    const auto& lines = KZS::DiagnosticsRecord::instance().logs();
    // With the lines a, b and c, finding b moves the mark to 2, so c can still be found but a
    // cannot.
    for (std::size_t index = m_logLinesRead; index < lines.size(); ++index) {
        if (lines[index].text.find(step.words[1]) == std::string::npos) continue;
        m_logLinesRead = index + 1;
        return true;
    }
    return fail(step, "no log line since the last one expected reads \"" + step.words[1] + "\"");
}

// Host-only ways into scenes no scene name leads to, built as the game builds them: the
// Christmas tutorial, its pet scene as the tutorial hands over to it, and that hand-over
// from a running tutorial (the tutorial leaves its end to its caller).
bool HostRunner::start(const HostStep& step) {
    GameCharacter& model = *GameCharacter::instance();
    const std::string& what = step.words[0];
    // The parser holds the room to a whole number from 0 to 100, so the cast loses nothing.
    // Without a room given it is 0.
    const int room = step.words.size() == 2 ? static_cast<int>(step.numbers[1]) : 0;
    bool started = false;
    if (what == "froskTutorial") {
        NuzzlepodFroskTutorialViewController* tutorial = NuzzlepodFroskTutorialViewController::create(model);
        started = tutorial->getView() != nullptr;
        if (started) showScene(NuzzlepodSceneManager::sceneFor(tutorial));
    } else if (what == "froskHandOver") {
        auto* tutorial = dynamic_cast<NuzzlepodFroskTutorialViewController*>(runningScreen());
        // The move is tried only after the preload succeeded, and neither is tried without a
        // running tutorial.
        started = tutorial && tutorial->preLoadViewController(room) && tutorial->moveToViewController();
    } else {
        // "froskScene" is the one name left of those the parser lets through.
        FroskSceneHandOver handOver;
        started = handOver.prepare(model, room) && handOver.moveTo();
    }
    if (!started) return fail(step, "the scene could not be built");
    frames(FRAME);
    return true;
}

// The newest mini-game layer plays while its node is on the stage; a game that has ended
// (its node taken down) hears nothing more.
bool HostRunner::gameEvent(const HostStep& step) {
    CExternalGameLayer* game = CExternalGameLayerFactory::instance()->lastLayer();
    if (!game || !game->getNode()->isRunning()) return fail(step, "no mini game is running");
    // A script that gives no second word passes an empty text.
    game->fire(step.words[0], step.words.size() == 2 ? step.words[1] : "");
    frames(FRAME);
    return true;
}

// The controller of the running scene's screen (the view on the scene's layer), or null.
KZViewController* HostRunner::runningScreen() {
    // Goes from the scene to its tagged layer, the layer's first child, that child's root view and
    // its controller. The first gap on the way gives null, and a dynamic_cast of it stays null, so
    // callers need one test.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG) : nullptr;
    if (!layer || layer->getChildren().empty()) return nullptr;
    KZLayer* view = KZLayer::getRootView(layer->getChildren()[0]);
    return view ? view->getViewController() : nullptr;
}

// The director takes its first scene through runWithScene and later ones through replaceScene.
void HostRunner::showScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

void HostRunner::restart(std::size_t nextStep) {
    std::cout << "host: the process ends" << std::endl;
    // An exec throws away what still sits in the stdio buffers.
    std::fflush(nullptr);
    // Must come before the exec: descriptor 2 is inherited as it stands and would still point at
    // standard output.
    HostOutput::rejoin();
    const std::string first = std::to_string(nextStep);
    // Whole microseconds carry the time over without rounding. The next process goes on from this
    // time even when the first one started at the real time.
    const std::string clock = std::to_string(
        (KZS::SystemTime::universalTime() - boost::posix_time::from_time_t(0)).total_microseconds());
    const std::string process = std::to_string(m_settings.process + 1);
    std::vector<std::string> arguments = {m_settings.self,
                                          "--assets",
                                          m_settings.assets,
                                          "--documents",
                                          m_settings.documents,
                                          "--output",
                                          m_settings.output,
                                          "--first-step",
                                          first,
                                          "--clock-micros",
                                          clock,
                                          "--process",
                                          process,
                                          m_settings.scriptPath};
    // Options are inserted before the last element, so the script path stays last.
    if (m_settings.ownDocuments) arguments.insert(arguments.end() - 1, "--own-documents");
    if (m_settings.keptDocuments) arguments.insert(arguments.end() - 1, "--kept-documents");
    if (m_settings.quiet) arguments.insert(arguments.end() - 1, "--quiet");
    if (m_settings.machineZone) arguments.insert(arguments.end() - 1, "--machine-zone");
    // The pointers lead into the strings of arguments, so that vector must not change from here
    // on. execv needs the list closed by a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(m_settings.self.c_str(), argv.data());
    // Reached only when execv fails, since a successful call does not return.
    std::perror("host: the new process could not start");
    std::_Exit(1);
}

// The result is false in each case, so a caller can return it directly.
bool HostRunner::fail(const HostStep& step, const std::string& reason) {
    HostOutput::reason("host: line " + std::to_string(step.line) + ": " + reason + "\n");
    // What an earlier run left in the folder (a finished tutorial, counted sessions) changes
    // what the steps find.
    if (m_settings.keptDocuments)
        HostOutput::reason("host: the documents folder " + m_settings.documents +
                           " was not empty when the run started; the scripts expect a fresh one (leave out "
                           "--documents, or give an empty folder)\n");
    return false;
}
