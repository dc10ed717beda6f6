// The desktop host: boots the game library as the device does and plays a script of steps.
//
//   ondi_host [--assets DIR] [--documents DIR] [--output DIR] [--quiet] SCRIPT
//
// Without --documents the run starts on a fresh documents folder. The log and the dumps go
// to standard output; the exit status is 0 when every step went through, 1 when one failed,
// 2 for a bad command line or script.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/HostRunner.h"
#include "kzs/services/ConfigurationService.h"

namespace {

std::string freshDocuments() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ondi-host-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

int usage(const std::string& reason) {
    std::cout << "host: " << reason
              << "\nusage: ondi_host [--assets DIR] [--documents DIR] [--output DIR] [--quiet] SCRIPT"
              << std::endl;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    dup2(STDOUT_FILENO, STDERR_FILENO);
    HostRunner::Settings settings;
    settings.self = std::filesystem::canonical("/proc/self/exe").string();
    settings.assets = "assets";
    settings.output = "host-output";
    bool quiet = false;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--quiet")
            quiet = true;
        else if (argument == "--own-documents")
            settings.ownDocuments = true;
        else if (argument.rfind("--", 0) == 0 && !hasValue)
            return usage(argument + " needs a value");
        else if (argument == "--assets")
            settings.assets = argv[++index];
        else if (argument == "--documents")
            settings.documents = argv[++index];
        else if (argument == "--output")
            settings.output = argv[++index];
        else if (argument == "--first-step")
            settings.firstStep = std::strtoul(argv[++index], nullptr, 10);
        else if (argument == "--clock")
            settings.clock = std::atoll(argv[++index]);
        else if (argument == "--process")
            settings.process = std::atoi(argv[++index]);
        else if (argument.rfind("--", 0) == 0)
            return usage("unknown option " + argument);
        else
            settings.scriptPath = argument;
    }
    if (settings.scriptPath.empty()) return usage("no script");
    std::error_code error;
    settings.assets = std::filesystem::absolute(settings.assets, error).string();
    settings.scriptPath = std::filesystem::absolute(settings.scriptPath, error).string();
    if (settings.documents.empty()) {
        settings.documents = freshDocuments();
        settings.ownDocuments = true;
    }
    if (settings.documents.empty() ||
        (!std::filesystem::create_directories(settings.documents, error) && error)) {
        return usage("no documents folder");
    }
    settings.documents = std::filesystem::absolute(settings.documents, error).string();
    settings.output = std::filesystem::absolute(settings.output, error).string();
    KZS::ConfigurationService::instance()->setString("logEnable", quiet ? "no" : "yes");
    return HostRunner(settings).run();
}
