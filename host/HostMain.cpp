// The desktop host: boots the game library as the device does and plays a script of steps.
// Its usage is below; the log and the dumps go to standard output, the reasons a run is refused
// or stops to standard error (see HostOutput); the exit status is 0 when
// every step went through, 1 when one failed, 2 for a bad command line or script, 128 and
// the signal's number when a signal interrupted the run.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "host/HostCleanup.h"
#include "host/HostOutput.h"
#include "host/HostRunner.h"
#include "host/HostScript.h"
#include "kzs/services/ConfigurationService.h"

namespace {

std::string self() { return std::filesystem::canonical("/proc/self/exe").string(); }

// Pictures go by default beside the program, in the build folder, one folder a script.
std::filesystem::path picturesFolder() { return std::filesystem::path(self()).parent_path() / "output"; }

// The usage, with the folder pictures go to by default.
std::string usageText() {
    return "usage: ondi_host [--assets DIR] [--documents DIR] [--output DIR] [--clock SECONDS|now] [--quiet] "
           "SCRIPT\n"
           "  --assets DIR      the asset folder (default: the asset set the script names on its first\n"
           "                    line, \"# assets: sample|tester|frosk|frosk-tester\"; sample without one)\n"
           "  --documents DIR   the documents folder, kept (default: a fresh one, removed at the end)\n"
           "  --output DIR      where pictures go (default: " +
           picturesFolder().string() +
           "/SCRIPT,\n"
           "                    SCRIPT the script's file name without .txt, its old pictures\n"
           "                    removed when the run starts)\n"
           "  --clock SECONDS   the simulated clock's start, in seconds since 1970 (default: 2026-12-01\n"
           "                    10:00 UTC, so a script runs the same every time); \"now\": the real time\n"
           "  --quiet           no game log, only the host's lines\n"
           "  --help            this text\n"
           "  expect drawn NAME the node is shown, not transparent, on the screen and not covered at its\n"
           "                    middle by an opaque node drawn after it\n"
           "The device's events a script can send (see the README's step table for every step):\n"
           "  sdk ready | config downloaded | video ready|notready|success|fail\n"
           "  ad configuration | ad loaded|shown|closed|showfailed LOCATION | ad failed LOCATION [ERROR]\n"
           "  campaign PRODUCT | campaign EXCHANGE AMOUNT CURRENCY\n"
           "  social connected | social failed [CODE] | webview link SCHEME | webview closed\n"
           "  gallery refused | gallery allowed\n";
}

// Where a script's asset set is, by name.
const std::map<std::string, std::string> kAssetSets = {
    {"sample", ONDI_SAMPLE_ASSETS},
    {"tester", ONDI_HOST_ASSETS "/tester"},
    {"frosk", ONDI_FROSK_ASSETS},
    {"frosk-tester", ONDI_HOST_ASSETS "/frosk-tester"},
};

// A fixed start keeps runs repeatable: the same script gives the same log and pictures.
constexpr long long kDefaultClock = 1796119200;  // 2026-12-01 10:00:00 UTC

std::string freshDocuments() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ondi-host-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A bad script or asset folder: the reason, exit status 2.
int refuse(const std::string& reason) {
    HostOutput::reason("host: " + reason + "\n");
    return 2;
}

// A bad command line: the reason and the usage.
int usage(const std::string& reason) {
    refuse(reason);
    HostOutput::reason(usageText());
    return 2;
}

// The output folder made and writable, when the script saves pictures; else the reason.
std::string checkOutput(const std::string& folder, const std::vector<HostStep>& steps) {
    const bool pictures = std::any_of(steps.begin(), steps.end(),
                                      [](const HostStep& step) { return step.command == "picture"; });
    if (!pictures) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    return error ? "cannot save pictures in " + folder + ": " + error.message() : std::string();
}

// The pictures of an earlier run of the script, so that no run leaves old and new ones side
// by side. Only the folder the host names after the script: one given with --output is the
// caller's.
void removePictures(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".png" && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

// "now" (the real clock, in the machine's zone) or whole seconds since 1970, 0 included,
// before the year 10000.
bool readClock(const std::string& text, HostRunner::Settings& settings) {
    settings.realClock = settings.machineZone = text == "now";
    if (settings.realClock) return true;
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || seconds < 0 || seconds >= 253402300800LL) return false;
    // Checked first: a larger number would overflow in microseconds.
    settings.clockMicros = seconds * 1000000;
    return true;
}

// The asset folder: the one given, else the script's set; empty with the reason when neither is there.
std::string assetFolder(const std::string& given, const std::string& set, std::string& reason) {
    std::string folder = given;
    if (folder.empty()) {
        const auto found = kAssetSets.find(set);
        if (found == kAssetSets.end()) {
            reason = "line 1: no asset set \"" + set + "\"";
            return {};
        }
        folder = found->second;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / "GameModelConfiguration.plist",
                                          error)) {
        reason = "no asset folder " + folder + " (no GameModelConfiguration.plist in it)";
        return {};
    }
    return std::filesystem::absolute(folder, error).string();
}

// The command line into the settings: -1 to go on, else the exit status (the usage shown).
int readArguments(int argc, char** argv, HostRunner::Settings& settings, std::string& assets) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            std::cout << usageText();
            return 0;
        }
        if (argument == "--quiet")
            settings.quiet = true;
        else if (argument == "--own-documents")
            settings.ownDocuments = true;
        else if (argument == "--kept-documents")
            settings.keptDocuments = true;
        else if (argument == "--machine-zone")
            settings.machineZone = true;
        else if (argument.rfind("--", 0) == 0 && !hasValue)
            return usage(argument + " needs a value");
        else if (argument == "--assets")
            assets = argv[++index];
        else if (argument == "--documents")
            settings.documents = argv[++index];
        else if (argument == "--output")
            settings.output = argv[++index];
        else if (argument == "--first-step")
            settings.firstStep = std::strtoul(argv[++index], nullptr, 10);
        else if (argument == "--clock") {
            if (!readClock(argv[++index], settings))
                return usage("--clock takes seconds since 1970 before the year 10000, or now");
        } else if (argument == "--clock-micros")
            settings.clockMicros = std::atoll(argv[++index]);
        else if (argument == "--process")
            settings.process = std::atoi(argv[++index]);
        else if (argument.rfind("--", 0) == 0)
            return usage("unknown option " + argument);
        else if (!settings.scriptPath.empty())
            return usage("one script only");
        else
            settings.scriptPath = argument;
    }
    return settings.scriptPath.empty() ? usage("no script") : -1;
}

}  // namespace

int main(int argc, char** argv) {
    HostOutput::split();
    HostCleanup::installHandlers();
    HostRunner::Settings settings;
    settings.self = self();
    settings.clockMicros = kDefaultClock * 1000000;
    std::string assets;
    const int status = readArguments(argc, argv, settings, assets);
    if (status >= 0) return status;
    std::error_code error;
    settings.scriptPath = std::filesystem::absolute(settings.scriptPath, error).string();
    std::vector<HostStep> steps;
    std::string set;
    std::string reason;
    if (!HostScript::load(settings.scriptPath, steps, set, reason)) return refuse(reason);
    settings.assets = assetFolder(assets, set, reason);
    if (settings.assets.empty()) return refuse(reason);
    const bool ownOutput = settings.output.empty();
    if (ownOutput) {
        const std::filesystem::path script(settings.scriptPath);
        if (!HostScript::isPlainName(script.stem().string()))
            return refuse("the script's name " + script.filename().string() +
                          " makes no folder name for its pictures (give --output)");
        settings.output = (picturesFolder() / script.stem()).string();
    }
    settings.output = std::filesystem::absolute(settings.output, error).string();
    reason = checkOutput(settings.output, steps);
    if (!reason.empty()) return refuse(reason);
    if (ownOutput) removePictures(settings.output);
    if (settings.documents.empty()) {
        settings.documents = freshDocuments();
        settings.ownDocuments = true;
    }
    if (settings.ownDocuments) HostCleanup::removeAtExit(settings.documents);
    // A folder a run played in before: a step that then fails says so (see HostRunner::fail).
    if (settings.process == 1 && !settings.ownDocuments &&
        std::filesystem::is_directory(settings.documents, error))
        settings.keptDocuments = !std::filesystem::is_empty(settings.documents, error);
    if (settings.documents.empty() ||
        (!std::filesystem::create_directories(settings.documents, error) && error)) {
        return refuse("no documents folder " + settings.documents);
    }
    settings.documents = std::filesystem::absolute(settings.documents, error).string();
    KZS::ConfigurationService::instance()->setString("logEnable", settings.quiet ? "no" : "yes");
    HostCleanup::endProcess(HostRunner(settings, steps).run());
}
