#include "host/HostScript.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

struct Shape {
    std::size_t least;
    std::size_t most;
    std::size_t numbers;  // how many leading arguments must be numbers
};

const std::map<std::string, Shape> kShapes = {
    {"wait", {1, 1, 1}},   {"touch", {1, 2, 0}},   {"drag", {4, 5, 5}},  {"background", {1, 1, 1}},
    {"back", {0, 0, 0}},   {"restart", {0, 0, 0}}, {"dump", {0, 0, 0}},  {"picture", {1, 1, 0}},
    {"expect", {2, 3, 0}}, {"type", {1, 1, 0}},    {"start", {1, 2, 0}}, {"game", {1, 2, 0}},
};

// The scenes "start" knows.
const char* const kStartable[] = {"froskScene", "froskTutorial", "froskHandOver"};

// What a running mini game can report.
const char* const kGameEvents[] = {"success", "fail", "failNoPlayon"};

bool readNumber(const std::string& word, float& number) {
    char* end = nullptr;
    number = std::strtof(word.c_str(), &end);
    return !word.empty() && end && *end == '\0';
}

std::string checkStep(HostStep& step) {
    const auto shape = kShapes.find(step.command);
    if (shape == kShapes.end()) return "unknown step \"" + step.command + "\"";
    const std::size_t count = step.words.size();
    if (count < shape->second.least || count > shape->second.most)
        return "wrong number of arguments for " + step.command;
    for (std::size_t index = 0; index < count; ++index) {
        float number = 0;
        const bool isNumber = readNumber(step.words[index], number);
        if (index < shape->second.numbers && !isNumber)
            return "\"" + step.words[index] + "\" is not a number";
        step.numbers.push_back(isNumber ? number : 0);
    }
    if (step.command == "touch" && count == 2 &&
        !(readNumber(step.words[0], step.numbers[0]) && readNumber(step.words[1], step.numbers[1]))) {
        return "a point needs two numbers";
    }
    if (step.command == "expect") {
        const std::string& what = step.words[0];
        if (what != "node" && what != "absent" && what != "shown" && what != "hidden" && what != "text" &&
            what != "userdata" && what != "clouddata" && what != "score" && what != "bar" &&
            what != "stage") {
            return "nothing to expect of \"" + what + "\"";
        }
        const bool oneArgument = what == "node" || what == "absent" || what == "shown" || what == "hidden" ||
                                 what == "text" || what == "stage";
        if (oneArgument != (count == 2)) return "wrong number of arguments for expect " + what;
    }
    if (step.command == "start") {
        if (std::find(std::begin(kStartable), std::end(kStartable), step.words[0]) == std::end(kStartable)) {
            return "no scene \"" + step.words[0] + "\" to start";
        }
        if (count == 2 && !readNumber(step.words[1], step.numbers[1]))
            return "\"" + step.words[1] + "\" is not a number";
    }
    if (step.command == "game" &&
        std::find(std::begin(kGameEvents), std::end(kGameEvents), step.words[0]) == std::end(kGameEvents)) {
        return "no game event \"" + step.words[0] + "\"";
    }
    if ((step.command == "wait" || step.command == "background") && step.numbers[0] < 0)
        return "a time cannot be negative";
    return {};
}

}  // namespace

bool HostScript::parse(const std::string& text, std::vector<HostStep>& steps, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        HostStep step;
        step.line = number;
        if (!(words >> step.command)) continue;
        for (std::string word; words >> word;) step.words.push_back(word);
        const std::string reason = checkStep(step);
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

bool HostScript::load(const std::string& path, std::vector<HostStep>& steps, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), steps, error);
}
