/*
 * Runs the host program as a child process and judges it from outside, by its exit status, its two
 * output streams and the files it leaves. A test writes its scripts into a folder of its own,
 * host() starts the program there, collects both streams until they close and reaps the process,
 * and the test then compares the HostRun it gets back. The statuses expected are 0 for a finished
 * run, 1 for a failed step, 2 for a bad invocation and 128 plus the signal for an interrupted run.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What is known of a run once it has ended. When the pipes cannot be made the defaults come back,
// and a status of -1 matches none that the tests expect. The pid is kept because the JVM's file is
// named by it.
struct HostRun {
    int status = -1;  // the exit status, or 128 and the signal
    std::string output;
    std::string errors;
    pid_t pid = 0;
};

// The host as a player starts it, from a folder of the test's own whose temporary folder
// (TMPDIR) is the test's too, so what a run leaves behind shows. With `stopAt`, the run is
// sent SIGTERM once its standard output holds that text.
class HostInvocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns from SetUp before m_folder is set. TearDown still runs, and the empty
        // path keeps it from removing a folder.
        if (!ONDI_HOST_RUNS) GTEST_SKIP() << "the host does not run under the sanitizers";
        std::string pattern = (fs::temp_directory_path() / "host-invocation-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the pattern is the folder's path
        // after this call and not before.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::create_directories(m_folder / "tmp");
    }
    void TearDown() override {
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    fs::path script(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before a run reads it.
        std::ofstream(m_folder / name) << text;
        return m_folder / name;
    }

    // Blocks until the run has closed both streams and ended. Relative paths among the arguments
    // are taken from m_folder, as the child changes to it first.
    HostRun host(const std::vector<std::string>& arguments, const std::string& stopAt = "") const {
        int out[2];
        int err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
        HostRun run;
        run.pid = fork();
        if (run.pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]);
            close(err[0]);
            // _Exit ends the forked copy of the test process without running its exit handlers or
            // destructors. The status 127 is one no test expects, so a child that could not start
            // the host shows as a failure.
            if (chdir(m_folder.c_str()) != 0) std::_Exit(127);
            // Set after the fork, so the test process keeps its own environment.
            setenv("TMPDIR", (m_folder / "tmp").c_str(), 1);
            std::vector<std::string> words = {m_program};
            words.insert(words.end(), arguments.begin(), arguments.end());
            // These pointers lead into the strings of words, which must stay unchanged until
            // execv. The list has to end with a null pointer.
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(m_program.c_str(), argv.data());
            // Reached only when execv fails, since on success it does not return.
            std::_Exit(127);
        }
        // The parent has to close its copies of the write ends: while one is open the pipe does
        // not report its end, and the loop below would wait forever.
        close(out[1]);
        close(err[1]);
        bool stopped = false;
        // Both pipes are watched at once. Reading one to its end first could hang, with the host
        // blocked on the other pipe once that is full.
        pollfd streams[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        std::string* texts[] = {&run.output, &run.errors};
        while (streams[0].fd >= 0 || streams[1].fd >= 0) {
            if (poll(streams, 2, -1) < 0) break;
            for (int index = 0; index < 2; ++index) {
                if (streams[index].fd < 0 || streams[index].revents == 0) continue;
                char buffer[4096];
                const ssize_t read = ::read(streams[index].fd, buffer, sizeof buffer);
                if (read <= 0) {
                    close(streams[index].fd);
                    // poll skips an entry with a negative descriptor, so the stream that is still
                    // open can be waited for alone. The loop ends when both are -1.
                    streams[index].fd = -1;
                    continue;
                }
                texts[index]->append(buffer, static_cast<std::size_t>(read));
            }
            // The search covers all the output so far, as the text may arrive split over two
            // reads. The flag keeps the signal to one, and reading goes on afterwards to catch
            // what the host says as it ends.
            if (!stopAt.empty() && !stopped && run.output.find(stopAt) != std::string::npos) {
                kill(run.pid, SIGTERM);
                stopped = true;
            }
        }
        int status = 0;
        waitpid(run.pid, &status, 0);
        // A host that exits with 143 and one killed by SIGTERM (15) both give 128 + 15 = 143, so a
        // test that cares for the difference also looks at the error text.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }

    bool leftNothingBehind() const { return fs::is_empty(m_folder / "tmp"); }

    // The JVM keeps its performance data in a file of the system's temporary folder, named
    // by the process, unless told not to.
    static bool leftAJvmFile(const HostRun& run) {
        // The result is null when the user has no entry in the password database; the answer is
        // then false.
        const passwd* user = getpwuid(geteuid());
        return user && fs::exists(fs::path("/tmp") / ("hsperfdata_" + std::string(user->pw_name)) /
                                  std::to_string(run.pid));
    }

    fs::path m_folder;
    // A test may point this at another copy of the host before it calls host(). The next test gets
    // a new fixture and so the built one again.
    std::string m_program = ONDI_HOST;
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
    // Also serves as the plain file in the way of the output folder wait.txt/pictures, which
    // therefore cannot be made.
    script("wait.txt", "wait 1\n");
    script("picture.txt", "picture screen\n");
    // Without its extension .txt this name is "..", and the next one is ".". Neither can name a
    // folder of its own for the pictures.
    script("...txt", "picture screen\n");
    script("..txt", "picture screen\n");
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
        {{"...txt"},
         2,
         "host: the script's name ...txt makes no folder name for its pictures (give --output)"},
        {{"..txt"}, 2, "host: the script's name ..txt makes no folder name for its pictures (give --output)"},
        {{"--output", "wait.txt/pictures", "picture.txt"},
         2,
         "host: cannot save pictures in " + (m_folder / "wait.txt/pictures").string() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        const HostRun run = host(c.arguments);
        const std::string called = c.arguments.empty() ? "(nothing)" : c.arguments[0];
        EXPECT_EQ(run.status, c.status) << called << "\n" << run.errors;
        // The usage asked for is the output; a reason, and the usage after it, go to standard error.
        const std::string& shown = c.status == 0 ? run.output : run.errors;
        // The message need only be part of the text, as the usage may follow a reason.
        EXPECT_NE(shown.find(c.message), std::string::npos) << called << "\n" << shown;
        if (c.status != 0) {
            EXPECT_EQ(run.output, "") << called;
        }
    }
    EXPECT_TRUE(leftNothingBehind());
}

TEST_F(HostInvocationTest, ARelativeScriptIsTakenFromTheCallersFolderAndItsDocumentsGoAway) {
    script("wait.txt", "wait 0.1\n");
    // No documents folder is given, so the one the run uses must be gone when it ends.
    const HostRun run = host({"wait.txt"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("host: done"), std::string::npos) << run.output;
    EXPECT_TRUE(leftNothingBehind());
    EXPECT_FALSE(leftAJvmFile(run));
}

// A copy of the host, so that its default folder is the test's and not the one a player's
// runs of the build's host fill.
TEST_F(HostInvocationTest, PicturesGoByDefaultBesideTheHostUnderTheScriptsNameAndReplaceTheOldOnes) {
    fs::create_directories(m_folder / "bin");
    fs::copy_file(ONDI_HOST, m_folder / "bin/ondi_host");
    m_program = (m_folder / "bin/ondi_host").string();
    const fs::path pictures = m_folder / "bin/output/invocationPictures";
    fs::create_directories(pictures);
    std::ofstream(pictures / "old.png") << "a picture of an earlier run";
    // Only the old picture may go: a file of another kind in the same folder has to survive the
    // run.
    std::ofstream(pictures / "notes.txt") << "not a picture";
    script("invocationPictures.txt", "wait 0.1\npicture screen\n");
    const HostRun run = host({"invocationPictures.txt"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::is_regular_file(pictures / "screen.png")) << run.output;
    EXPECT_FALSE(fs::exists(pictures / "old.png"));
    EXPECT_TRUE(fs::exists(pictures / "notes.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 3)
        << "the caller's folder holds only the script, the host's copy and the temporary folder";

    // A folder given is the caller's: nothing in it is removed.
    std::ofstream(m_folder / "old.png") << "the caller's";
    // The dot is m_folder, the child's working folder, where old.png was just written.
    EXPECT_EQ(host({"--output", ".", "invocationPictures.txt"}).status, 0);
    EXPECT_TRUE(fs::exists(m_folder / "old.png"));
}

TEST_F(HostInvocationTest, TheClockCanStartAtTheEpoch) {
    script("epoch.txt", "wait 0.1\nexpect userdata sceneStartTime 0\n");
    // The value 0 must count as a start time given. The second run, without the option, has to
    // fail the same step, which shows that the expectation can tell the two apart.
    const HostRun run = host({"--clock", "0", "epoch.txt"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(host({"epoch.txt"}).status, 1) << "the default start is not the epoch";
}

TEST_F(HostInvocationTest, AFailedStepAndAnInterruptSayWhyOnStandardErrorAndLeaveNothingBehind) {
    script("fails.txt", "wait 0.1\nexpect node nothingThere\n");
    const HostRun failed = host({"fails.txt"});
    EXPECT_EQ(failed.status, 1) << failed.output;
    // An exact match: nothing but the reason may reach standard error, while the step itself is
    // announced on standard output.
    EXPECT_EQ(failed.errors, "host: line 2: no node named nothingThere\n");
    EXPECT_NE(failed.output.find("host: line 2: expect node nothingThere"), std::string::npos)
        << failed.output;
    EXPECT_NE(failed.output.find("] QX: "), std::string::npos) << "the game's log is on standard output";
    EXPECT_TRUE(leftNothingBehind());
    EXPECT_FALSE(leftAJvmFile(failed));

    script("long.txt", "wait 0.1\nwait 3600\n");
    // The text waited for is the announcement of the long wait, so the signal is sent after the
    // first step is over and not while the host is still starting.
    const HostRun interrupted = host({"long.txt"}, "host: line 2: wait 3600");
    EXPECT_EQ(interrupted.status, 128 + SIGTERM) << interrupted.output;
    EXPECT_EQ(interrupted.errors, "host: interrupted by signal 15\n");
    EXPECT_TRUE(leftNothingBehind());
    EXPECT_FALSE(leftAJvmFile(interrupted));
}

TEST_F(HostInvocationTest, AFailureInADocumentsFolderAnEarlierRunLeftSaysTheScriptsExpectAFreshOne) {
    script("session.txt", "wait 0.5\nexpect userdata numOfSessions 1\n");
    // The first run leaves its documents here with a session count of 1. The second finds them and
    // counts 2, so the same script fails.
    const HostRun first = host({"--documents", "documents", "session.txt"});
    EXPECT_EQ(first.status, 0) << first.errors;
    const HostRun second = host({"--documents", "documents", "session.txt"});
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.errors.find("host: line 2: userdata numOfSessions is \"2\", not \"1\"\n"
                                 "host: the documents folder " +
                                 (m_folder / "documents").string() +
                                 " was not empty when the run started; the scripts expect a fresh one"),
              std::string::npos)
        << second.errors;

    // The process after a restart finds the documents of the one before: no reason to say so.
    script("restart.txt", "wait 0.5\nrestart\nexpect node nothingThere\n");
    // The folder is new when this run starts. The exact match below shows that the remark about an
    // old folder is left out, although the second process finds documents there.
    const HostRun restarted = host({"--documents", "fresh", "restart.txt"});
    EXPECT_EQ(restarted.status, 1);
    EXPECT_EQ(restarted.errors, "host: line 3: no node named nothingThere\n");
}

// The process ends with the JVM still running: its own checks of its signal handlers must
// find them as it set them, however the end and the VM's threads meet.
TEST_F(HostInvocationTest, InterruptsLeaveTheJvmsSignalHandlersAsTheyWere) {
    script("long.txt", "wait 0.1\nwait 3600\n");
    // Whether the end of the process and the VM's threads collide is a matter of timing, so one
    // good run proves little. ASSERT stops at the first bad one and its message gives the count.
    for (int count = 1; count <= 50; ++count) {
        const HostRun run = host({"--quiet", "long.txt"}, "host: line 2: wait 3600");
        ASSERT_EQ(run.status, 128 + SIGTERM) << run.errors;
        ASSERT_EQ(run.output.find("handler modified"), std::string::npos) << "signal " << count << "\n"
                                                                          << run.output;
    }
}

TEST_F(HostInvocationTest, QuietStaysQuietAfterARestart) {
    script("restart.txt", "wait 0.5\nrestart\nwait 0.5\n");
    // The loud run is the measure: it shows that the game does log after a restart, so silence in
    // the quiet run means something.
    const HostRun loud = host({"restart.txt"});
    const HostRun quiet = host({"--quiet", "restart.txt"});
    ASSERT_EQ(loud.status, 0) << loud.errors;
    ASSERT_EQ(quiet.status, 0) << quiet.errors;
    const std::size_t restarted = loud.output.find("host: process 2");
    ASSERT_NE(restarted, std::string::npos) << loud.output;
    // The search starts at the restart, so a log line of the first process does not satisfy it.
    EXPECT_NE(loud.output.find("] QX: ", restarted), std::string::npos) << "the game logs after a restart";
    // Every line of the quiet run, before the restart and after it, is the host's own.
    std::istringstream lines(quiet.output);
    // rfind from position 0 can match only at the start of the line, giving 0; a line that begins
    // otherwise, or an empty one, gives npos and fails.
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("host: ", 0), 0u) << line;
    EXPECT_NE(quiet.output.find("host: process 2, the documents of the process before"), std::string::npos)
        << quiet.output;
    EXPECT_TRUE(leftNothingBehind());
}

}  // namespace
