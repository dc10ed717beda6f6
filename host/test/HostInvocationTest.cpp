#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int status = -1;  // the exit status, or 128 and the signal
    std::string output;
};

// The host as a player starts it, from a folder of the test's own whose temporary folder
// (TMPDIR) is the test's too, so what a run leaves behind shows. With `stopAt`, the run is
// sent SIGTERM once its output holds that text.
class HostInvocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ONDI_HOST_RUNS) GTEST_SKIP() << "the host does not run under the sanitizers";
        std::string pattern = (fs::temp_directory_path() / "host-invocation-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::create_directories(m_folder / "tmp");
    }
    void TearDown() override {
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    fs::path script(const std::string& name, const std::string& text) const {
        std::ofstream(m_folder / name) << text;
        return m_folder / name;
    }

    HostRun host(const std::vector<std::string>& arguments, const std::string& stopAt = "") const {
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipe[1], STDOUT_FILENO);
            close(pipe[0]);
            if (chdir(m_folder.c_str()) != 0) std::_Exit(127);
            setenv("TMPDIR", (m_folder / "tmp").c_str(), 1);
            std::vector<std::string> words = {ONDI_HOST};
            words.insert(words.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(ONDI_HOST, argv.data());
            std::_Exit(127);
        }
        close(pipe[1]);
        HostRun run;
        char buffer[4096];
        bool stopped = false;
        for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
            run.output.append(buffer, static_cast<std::size_t>(read));
            if (!stopAt.empty() && !stopped && run.output.find(stopAt) != std::string::npos) {
                kill(child, SIGTERM);
                stopped = true;
            }
        }
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }

    bool leftNothingBehind() const { return fs::is_empty(m_folder / "tmp"); }

    fs::path m_folder;
};

TEST_F(HostInvocationTest, ABadInvocationStopsAtOnceWithItsReason) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    script("empty.txt", "");
    script("comments.txt", "# assets: sample\n# nothing to do\n");
    script("numbers.txt", "wait 0.5\ntouch 1e39 nan\n");
    script("nan.txt", "wait nan\n");
    script("inf.txt", "wait inf\n");
    script("moon.txt", "# assets: moon\nwait 1\n");
    script("wait.txt", "wait 1\n");
    script("picture.txt", "picture screen\n");
    fs::create_directories(m_folder / "folder.txt");
    const Case cases[] = {
        {{"--help"}, 0, "usage: ondi_host"},
        {{}, 2, "host: no script\nusage: ondi_host"},
        {{"folder.txt"}, 2, "cannot read the script " + (m_folder / "folder.txt").string() + " (a folder)"},
        {{"missing.txt"}, 2, "cannot read the script " + (m_folder / "missing.txt").string()},
        {{"empty.txt"}, 2, "the script " + (m_folder / "empty.txt").string() + " has no steps"},
        {{"comments.txt"}, 2, "has no steps"},
        {{"numbers.txt"}, 2, "host: line 2: \"1e39\" is out of range"},
        {{"nan.txt"}, 2, "host: line 1: \"nan\" is not a number"},
        {{"inf.txt"}, 2, "host: line 1: \"inf\" is out of range"},
        {{"moon.txt"}, 2, "host: line 1: no asset set \"moon\""},
        {{"--assets", "/nonexistent", "wait.txt"},
         2,
         "host: no asset folder /nonexistent (no GameModelConfiguration.plist in it)"},
        {{"--clock", "soon", "wait.txt"}, 2, "--clock takes seconds since 1970"},
        {{"--clock", "99999999999999999", "wait.txt"}, 2, "--clock takes seconds since 1970"},
        {{"--frames", "wait.txt"}, 2, "unknown option --frames"},
        {{"wait.txt", "--documents"}, 2, "--documents needs a value"},
        {{"wait.txt", "wait.txt"}, 2, "one script only"},
        {{"--output", "wait.txt/pictures", "picture.txt"},
         2,
         "host: cannot save pictures in " + (m_folder / "wait.txt/pictures").string() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        const HostRun run = host(c.arguments);
        const std::string called = c.arguments.empty() ? "(nothing)" : c.arguments[0];
        EXPECT_EQ(run.status, c.status) << called << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << called << "\n" << run.output;
        EXPECT_EQ(run.output.find("host: process"), std::string::npos) << called << ": the run started";
    }
    EXPECT_TRUE(leftNothingBehind());
}

TEST_F(HostInvocationTest, ARelativeScriptIsTakenFromTheCallersFolderAndItsDocumentsGoAway) {
    script("wait.txt", "wait 0.1\n");
    const HostRun run = host({"wait.txt"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("host: done"), std::string::npos) << run.output;
    EXPECT_TRUE(leftNothingBehind());
}

TEST_F(HostInvocationTest, PicturesGoByDefaultIntoTheBuildFolderUnderTheScriptsName) {
    const fs::path pictures = fs::path(ONDI_HOST).parent_path() / "output" / "invocationPictures";
    fs::remove_all(pictures);
    script("invocationPictures.txt", "wait 0.1\npicture screen\n");
    const HostRun run = host({"invocationPictures.txt"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(pictures / "screen.png")) << run.output;
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2)
        << "the caller's folder holds only the script and the temporary folder";
    fs::remove_all(pictures);
}

TEST_F(HostInvocationTest, TheClockCanStartAtTheEpoch) {
    script("epoch.txt", "wait 0.1\nexpect userdata sceneStartTime 0\n");
    const HostRun run = host({"--clock", "0", "epoch.txt"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(host({"epoch.txt"}).status, 1) << "the default start is not the epoch";
}

TEST_F(HostInvocationTest, AFailedStepAndAnInterruptLeaveNoDocumentsBehind) {
    script("fails.txt", "wait 0.1\nexpect node nothingThere\n");
    const HostRun failed = host({"fails.txt"});
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_TRUE(leftNothingBehind());

    script("long.txt", "wait 0.1\nwait 3600\n");
    const HostRun interrupted = host({"long.txt"}, "host: line 2: wait 3600");
    EXPECT_EQ(interrupted.status, 128 + SIGTERM) << interrupted.output;
    EXPECT_NE(interrupted.output.find("host: interrupted by signal 15"), std::string::npos)
        << interrupted.output;
    EXPECT_TRUE(leftNothingBehind());
}

TEST_F(HostInvocationTest, QuietStaysQuietAfterARestart) {
    script("restart.txt", "wait 0.5\nrestart\nwait 0.5\n");
    const HostRun loud = host({"restart.txt"});
    const HostRun quiet = host({"--quiet", "restart.txt"});
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_NE(quiet.output.find("host: process 2, the documents of the process before"), std::string::npos)
        << quiet.output;
    const std::string secondProcess = quiet.output.substr(quiet.output.find("host: process 2"));
    const std::string loudSecond = loud.output.substr(loud.output.find("host: process 2"));
    EXPECT_LT(secondProcess.size() * 2, loudSecond.size()) << secondProcess;
    EXPECT_TRUE(leftNothingBehind());
}

}  // namespace
