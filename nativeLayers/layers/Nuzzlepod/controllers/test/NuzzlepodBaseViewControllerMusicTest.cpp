/*
 * Checks when the base scene controller starts, fades, mutes and restarts its music. The tests
 * show a screen whose layout names a sound file and a volume of 0.8, advance the engine in steps,
 * and then look at what the audio engine plays and which requests it received. Counting requests
 * tells a restart from music that simply went on, which the file name alone would not show. Some
 * of the music state is static, so it outlives a single screen.
 */
#include <functional>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace {

using scenetest::SceneTest;
using Request = engine::AudioEngine::Request;

class Screen : public NuzzlepodBaseViewController {
public:
    static Screen* create() { return engine::createAutoreleased<Screen>(); }
};

class NuzzlepodBaseViewControllerMusicTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* file : {"sounds/scene.mp3", "sounds/other.mp3", "sounds/room.mp3"})
            writeAsset(file, "music");
        // The layout carries the file and the volume as properties; the 0.8 expected throughout
        // the tests comes from here.
        writeLayout("ccb/screen.ccbi",
                    R"({"name": "$backgroundMusic", "type": "string", "value": "sounds/scene.mp3"},
                       {"name": "$backgroundMusicVolume", "type": "float", "value": 0.8})");
        writeLayout("ccb/silent.ccbi", "");
        screen = keep(Screen::create());
        ASSERT_TRUE(screen->initWithCcbNamed("ccb/screen.ccbi"));
        show(screen);
    }

    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    // Counts the play requests recorded so far, so tests compare the number before and after an
    // action.
    static int plays() {
        int count = 0;
        for (const Request& request : audio()->getRequests())
            count += request.kind == Request::Kind::PlayMusic;
        return count;
    }
    static std::string playing() {
        // Silence reads as an empty name, which lets one comparison check both that music plays
        // and that it is the right file.
        return audio()->isBackgroundMusicPlaying() ? audio()->getBackgroundMusic() : "";
    }
    std::string path(const std::string& name) const { return assets() + "/" + name; }

    Screen* screen = nullptr;
};

TEST_F(NuzzlepodBaseViewControllerMusicTest, SceneMusicStartsOnceWithTheLayoutsVolume) {
    steps(1);
    EXPECT_EQ(playing(), path("sounds/scene.mp3"));
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.8f);
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    EXPECT_EQ(NuzzlepodBaseViewController::getLoadedBackgroundMusicFilename(), path("sounds/scene.mp3"));
}

// In each case a fresh screen first starts the scene file, then the case changes one circumstance,
// and a last attempt either adds exactly one play request or none.
TEST_F(NuzzlepodBaseViewControllerMusicTest, PlayingIsRefusedForTheSameFileRoomMusicAnEmptyFileOrMute) {
    steps(1);
    struct Case {
        const char* name;
        std::function<void(Screen*)> prepare;
        std::string file;
        bool starts;
    };
    const Case cases[] = {
        {"same file", [](Screen*) {}, path("sounds/scene.mp3"), false},
        {"other file", [](Screen*) {}, path("sounds/other.mp3"), true},
        {"empty file", [](Screen*) {}, "", false},
        {"muted", [](Screen* s) { s->muteBackgroundMusic(true); }, path("sounds/other.mp3"), false},
        {"room music", [this](Screen* s) { s->setBackgroundMusicWithFadeOut(path("sounds/room.mp3"), 1, 1); },
         path("sounds/other.mp3"), false},
    };
    for (const Case& c : cases) {
        Screen* fresh = keep(Screen::create());
        ASSERT_TRUE(fresh->initWithCcbNamed("ccb/screen.ccbi"));
        // The loaded file's name is static, so without this reset the previous case would
        // influence the next.
        NuzzlepodBaseViewController::resetMusicState();
        fresh->playBackGroundMusic(path("sounds/scene.mp3"));
        c.prepare(fresh);
        // Taken after the preparation, so requests made by the preparation itself are not counted.
        const int before = plays();
        fresh->playBackGroundMusic(c.file);
        EXPECT_EQ(plays() - before, c.starts ? 1 : 0) << c.name;
    }
}

TEST_F(NuzzlepodBaseViewControllerMusicTest, ALayoutWithoutMusicKeepsWhatPlays) {
    steps(1);
    Screen* silent = keep(Screen::create());
    ASSERT_TRUE(silent->initWithCcbNamed("ccb/silent.ccbi"));
    silent->playBackgroundMusic();
    EXPECT_EQ(playing(), path("sounds/scene.mp3"));
}

TEST_F(NuzzlepodBaseViewControllerMusicTest, MuteSilencesEverythingAndUnmuteRestartsTheSceneMusic) {
    steps(1);
    screen->muteBackgroundMusic(true);
    EXPECT_EQ(playing(), "");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0);
    EXPECT_TRUE(NuzzlepodBaseViewController::isBackgroundMusicMute());
    // Noted after muting, so the requests that muting makes are left out of the comparison.
    const std::size_t requests = audio()->getRequests().size();
    screen->pauseBackgroundMusic();
    screen->resumeBackgroundMusic(0);
    screen->playBackgroundMusic();
    screen->setBackgroundMusicWithFadeOut(path("sounds/room.mp3"), 1, 1);
    // A step is a tenth of a second, so three seconds pass, more than the one-second fade needs.
    steps(30);
    EXPECT_EQ(audio()->getRequests().size(), requests) << "nothing reaches the sound engine while muted";
    EXPECT_FALSE(screen->isLocationMusicActive());

    const int before = plays();
    screen->muteBackgroundMusic(false);
    EXPECT_EQ(plays() - before, 1) << "the scene music starts again from its start";
    EXPECT_EQ(playing(), path("sounds/scene.mp3"));
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.8f);
}

TEST_F(NuzzlepodBaseViewControllerMusicTest, RoomMusicFadesInAndBackToTheSceneMusicOverSteps) {
    steps(1);
    // The arguments are a fade of one second and a room volume of 0.5.
    screen->setBackgroundMusicWithFadeOut(path("sounds/room.mp3"), 1.0f, 0.5f);
    EXPECT_TRUE(screen->isLocationMusicActive());
    steps(5);
    // Five of the ten steps of the fade-out have passed, which brings 0.8 down to 0.4.
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.4f, 0.01f) << "half way to silence";
    // The eleventh step lies just past the end of the fade-out, when the file is exchanged.
    steps(6);
    EXPECT_EQ(playing(), path("sounds/room.mp3"));
    steps(10);
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.5f, 0.01f);
    screen->playBackgroundMusic();
    EXPECT_EQ(playing(), path("sounds/room.mp3")) << "the scene music does not cut into the room music";

    screen->checkForLocationBackgroundMusicChange();
    EXPECT_FALSE(screen->isLocationMusicActive());
    // Enough for a full fade-out and a full fade-in of ten steps each, with two to spare.
    steps(22);
    EXPECT_EQ(playing(), path("sounds/scene.mp3"));
    // The scene music returns at the 0.5 of the room, not at the layout's 0.8.
    EXPECT_NEAR(audio()->getBackgroundMusicVolume(), 0.5f, 0.01f);

    const int before = plays();
    screen->checkForLocationBackgroundMusicChange();
    steps(22);
    EXPECT_EQ(plays(), before) << "no room music, no change";
}

TEST_F(NuzzlepodBaseViewControllerMusicTest, UnmutingDuringARoomFadeStartsNothing) {
    steps(1);
    screen->setBackgroundMusicWithFadeOut(path("sounds/room.mp3"), 1.0f, 0.5f);
    steps(5);
    // Muted half way through the fade-out; the ten steps that follow carry the time past the
    // moment when the room file would have started.
    screen->muteBackgroundMusic(true);
    steps(10);
    EXPECT_EQ(playing(), "") << "the fade-in step does nothing while muted";
    const int before = plays();
    screen->muteBackgroundMusic(false);
    steps(30);
    EXPECT_EQ(plays(), before) << "neither the room music nor the scene music";
    EXPECT_EQ(playing(), "");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.8f);
    // The room music still counts as active, which is why unmuting does not bring the scene music
    // back.
    EXPECT_TRUE(screen->isLocationMusicActive());
}

}  // namespace
