/*
 * Turns a script's text into checked steps, so that a mistake in a late line shows at loading and
 * not halfway through a run. load() reads the file, takes the asset set from its first line and
 * gives the text to parse(), which cuts each line into a command and its words. checkStep() holds
 * each step against the tables below and fills its numbers. HostRunner uses words and numbers
 * without testing their count again, so a new command needs its limits here as well. The checking
 * helpers return an empty text when nothing is wrong, and the reason otherwise.
 */
#include "host/HostScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "host/HostRunner.h"

namespace {

// least and most count the words after the command, and both limits are allowed values.
struct Shape {
    std::size_t least;
    std::size_t most;
    std::size_t numbers;  // how many leading arguments must be numbers
};

// "touch" lists no numbers because its one-word form names a node; checkStep() asks for numbers
// when there are two words. The fifth number of "drag" is its optional time. "expect" is counted
// after joinRestOfLine() has run.
const std::map<std::string, Shape> kShapes = {
    {"wait", {1, 1, 1}},     {"touch", {1, 2, 0}},   {"drag", {4, 5, 5}},    {"background", {1, 1, 1}},
    {"back", {0, 0, 0}},     {"restart", {0, 0, 0}}, {"dump", {0, 0, 0}},    {"picture", {1, 1, 0}},
    {"expect", {2, 3, 0}},   {"type", {1, 1, 0}},    {"start", {1, 2, 0}},   {"game", {1, 2, 0}},
    {"sdk", {1, 1, 0}},      {"config", {1, 1, 0}},  {"video", {1, 1, 0}},   {"ad", {1, 3, 0}},
    {"campaign", {1, 3, 0}}, {"social", {1, 2, 0}},  {"webview", {1, 2, 0}}, {"gallery", {1, 1, 0}},
};

// The device's events: each command's event words and how many words may follow them.
struct DeviceEvent {
    const char* command;
    const char* event;
    std::size_t least;
    std::size_t most;
};
// The counts leave out the event word itself: "ad failed" takes one or two words more. "campaign"
// has no row, as checkCampaign() looks at it instead.
const DeviceEvent kDeviceEvents[] = {
    {"sdk", "ready", 0, 0},        {"config", "downloaded", 0, 0}, {"video", "ready", 0, 0},
    {"video", "notready", 0, 0},   {"video", "success", 0, 0},     {"video", "fail", 0, 0},
    {"ad", "configuration", 0, 0}, {"ad", "loaded", 1, 1},         {"ad", "failed", 1, 2},
    {"ad", "shown", 1, 1},         {"ad", "closed", 1, 1},         {"ad", "showfailed", 1, 1},
    {"social", "connected", 0, 0}, {"social", "failed", 0, 1},     {"webview", "closed", 0, 0},
    {"webview", "link", 1, 1},     {"gallery", "refused", 0, 0},   {"gallery", "allowed", 0, 0},
};

// The scenes "start" knows.
const char* const kStartable[] = {"froskScene", "froskTutorial", "froskHandOver"};

// What a running mini game can report.
const char* const kGameEvents[] = {"success", "fail", "failNoPlayon"};

// OutOfRange is kept apart so that "1e39" is reported as out of range and not as no number.
enum class Reading { Number, NotANumber, OutOfRange };

// strtof reads hexadecimal too ("0x10", "-0X1p3"); a script's numbers are decimal.
bool isHex(const std::string& word) {
    // Skips one sign, so in "-0X1p3" the test for the prefix begins at index 1.
    const std::size_t at = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    return word.size() > at + 1 && word[at] == '0' && (word[at + 1] == 'x' || word[at + 1] == 'X');
}

// Only finite decimal numbers a float holds, the whole word read: "nan", "inf", "1e39" and
// "0x10" are refused.
Reading readNumber(const std::string& word, float& number) {
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it, so an older error would be taken
    // for a new one.
    errno = 0;
    number = std::strtof(word.c_str(), &end);
    // For "12px" end stops short of the word's end. An empty word would pass that comparison, so
    // it is tested on its own. "0x10" is read whole, as 16, and only isHex() refuses it.
    if (word.empty() || end != word.c_str() + word.size() || std::isnan(number) || isHex(word))
        return Reading::NotANumber;
    // "inf" is read without a range error, so it takes the second test to refuse it.
    if (errno == ERANGE || !std::isfinite(number)) return Reading::OutOfRange;
    return Reading::Number;
}

std::string numberError(const std::string& word, Reading reading) {
    return "\"" + word + "\"" + (reading == Reading::OutOfRange ? " is out of range" : " is not a number");
}

// The longest wait a script may ask for (longer absences are a trip to the background) and
// the longest absence the clock can take.
constexpr float kLongestWait = 3600;
// HostRunner::background() turns the seconds into microseconds: 1e12 becomes 1e18, which a signed
// 64-bit count (up to about 9.2e18) still holds.
constexpr float kLongestAbsence = 1e12f;
// The highest room index "start" takes.
constexpr float kLastRoom = 100;

// Touches and drags land on the screen, edges included.
std::string checkPoints(const HostStep& step) {
    const bool point = step.command == "touch" && step.words.size() == 2;
    if (!point && step.command != "drag") return {};
    // Goes by pairs: a drag of five words checks 0 with 1 and 2 with 3, then stops before the time
    // at index 4.
    for (std::size_t index = 0; index + 1 < step.words.size(); index += 2) {
        const float x = step.numbers[index];
        const float y = step.numbers[index + 1];
        if (x < 0 || x > HostRunner::SCREEN_WIDTH || y < 0 || y > HostRunner::SCREEN_HEIGHT)
            return "a point is within the " + std::to_string(HostRunner::SCREEN_WIDTH) + " x " +
                   std::to_string(HostRunner::SCREEN_HEIGHT) + " screen";
    }
    return {};
}

std::string checkTime(const HostStep& step) {
    if (step.command != "wait" && step.command != "background" &&
        !(step.command == "drag" && step.words.size() == 5))
        return {};
    // The time is the last word of "wait", of "background" and of a five-word "drag".
    const float seconds = step.numbers.back();
    if (seconds < 0) return "a time cannot be negative";
    if (step.command == "background" && seconds > kLongestAbsence)
        return "a time in the background is at most 1e12 seconds";
    if (step.command != "background" && seconds > kLongestWait)
        return "a " + step.command + " is at most 3600 seconds";
    return {};
}

// A campaign offers a product, or an exchange of a whole amount of a currency.
std::string checkCampaign(const HostStep& step) {
    // One word is a product and three are an exchange with the amount in the middle; two fit
    // neither form.
    if (step.words.size() == 2)
        return "a campaign offers a product, or an exchange with its amount and currency";
    if (step.words.size() == 3) {
        float amount = 0;
        const Reading reading = readNumber(step.words[1], amount);
        if (reading != Reading::Number) return numberError(step.words[1], reading);
        if (amount < 0 || amount != std::floor(amount) || amount > 1e9f) return "an amount is a whole number";
    }
    return {};
}

// An empty answer also covers commands that are not in the device table. known tells those apart
// from a device command whose event word matches no row.
std::string checkDeviceEvent(const HostStep& step) {
    if (step.command == "campaign") return checkCampaign(step);
    bool known = false;
    for (const DeviceEvent& event : kDeviceEvents) {
        if (step.command != event.command) continue;
        known = true;
        // words[0] exists here, because kShapes asks at least one word of each command in the
        // device table.
        if (step.words[0] != event.event) continue;
        const std::size_t more = step.words.size() - 1;
        if (more < event.least || more > event.most)
            return "wrong number of arguments for " + step.command + " " + step.words[0];
        return {};
    }
    return known ? "no " + step.command + " event \"" + step.words[0] + "\"" : std::string();
}

// The shape comes first because the later tests index into words. The first thing found wrong is
// returned.
std::string checkStep(HostStep& step) {
    const auto shape = kShapes.find(step.command);
    if (shape == kShapes.end()) return "unknown step \"" + step.command + "\"";
    const std::size_t count = step.words.size();
    if (count < shape->second.least || count > shape->second.most)
        return "wrong number of arguments for " + step.command;
    for (std::size_t index = 0; index < count; ++index) {
        float number = 0;
        const Reading reading = readNumber(step.words[index], number);
        // "touch 100 200" is a point and needs two numbers, while "touch door" names a node.
        const bool numeric = index < shape->second.numbers || (step.command == "touch" && count == 2);
        if (numeric && reading == Reading::NotANumber && step.command == "touch")
            return "a point needs two numbers";
        if (numeric && reading != Reading::Number) return numberError(step.words[index], reading);
        // One entry for each word, 0 where it is no number, so a word and its number share an
        // index.
        step.numbers.push_back(reading == Reading::Number ? number : 0);
    }
    if (step.command == "expect") {
        const std::string& what = step.words[0];
        if (what != "node" && what != "absent" && what != "shown" && what != "hidden" && what != "drawn" &&
            what != "text" && what != "userdata" && what != "clouddata" && what != "score" && what != "bar" &&
            what != "stage" && what != "log" && what != "posted" && what != "sound" && what != "music") {
            return "nothing to expect of \"" + what + "\"";
        }
        if (what == "posted" && count == 3) {
            // Read again because the loop stored 0 for a word that is no number: "three" would
            // otherwise pass as a count of 0.
            const Reading reading = readNumber(step.words[2], step.numbers[2]);
            if (reading != Reading::Number) return numberError(step.words[2], reading);
            const float times = step.numbers[2];
            if (times < 0 || times != std::floor(times) || times > 1e6f) return "a count is a whole number";
        }
        const bool oneArgument = what == "node" || what == "absent" || what == "shown" || what == "hidden" ||
                                 what == "drawn" || what == "text" || what == "stage" || what == "log" ||
                                 what == "music";
        // The shape allows two or three words, and this holds each kind to its own count: "expect
        // node door" has two, "expect bar food 50" has three.
        if (oneArgument != (count == 2)) return "wrong number of arguments for expect " + what;
        // The last word is the state in both forms: the third for a sound, the second for the
        // music.
        const std::string& state = step.words[count - 1];
        if (what == "sound" && state != "playing" && state != "stopped")
            return "a sound is playing or stopped, not \"" + state + "\"";
        if (what == "music" && state != "playing" && state != "paused" && state != "none")
            return "the music is playing, paused or none, not \"" + state + "\"";
    }
    if (const std::string wrong = checkDeviceEvent(step); !wrong.empty()) return wrong;
    if (step.command == "start") {
        if (std::find(std::begin(kStartable), std::end(kStartable), step.words[0]) == std::end(kStartable)) {
            return "no scene \"" + step.words[0] + "\" to start";
        }
        if (count == 2) {
            // Read again for the same reason as a count: "start froskScene abc" would otherwise
            // mean room 0.
            const Reading reading = readNumber(step.words[1], step.numbers[1]);
            if (reading != Reading::Number) return numberError(step.words[1], reading);
            const float room = step.numbers[1];
            if (room < 0 || room > kLastRoom || room != std::floor(room))
                return "a room is a whole number from 0 to 100";
        }
    }
    if (step.command == "picture" && !HostScript::isPlainName(step.words[0]))
        return "a picture's name is a file name, not \"" + step.words[0] + "\"";
    if (step.command == "game" &&
        std::find(std::begin(kGameEvents), std::end(kGameEvents), step.words[0]) == std::end(kGameEvents)) {
        return "no game event \"" + step.words[0] + "\"";
    }
    const std::string offScreen = checkPoints(step);
    // The time is looked at only when the points are in order, so a drag with both wrong reports
    // its points.
    return offScreen.empty() ? checkTime(step) : offScreen;
}

// "expect log" and "expect text" take the rest of their line, the words joined by single spaces.
void joinRestOfLine(HostStep& step) {
    // Runs before the count check, which would refuse the four words of "expect text Well done
    // Bob". They become "text" and "Well done Bob".
    if (step.command != "expect" || step.words.size() < 3) return;
    if (step.words[0] != "log" && step.words[0] != "text") return;
    for (std::size_t index = 2; index < step.words.size(); ++index) step.words[1] += " " + step.words[index];
    step.words.resize(2);
}

// A NUL would end the word wherever the game reads it as C text.
bool hasNul(const HostStep& step) {
    // Asked before checkStep(), since strtof would stop at a NUL too.
    const auto nul = [](const std::string& word) { return word.find('\0') != std::string::npos; };
    return nul(step.command) || std::any_of(step.words.begin(), step.words.end(), nul);
}

}  // namespace

// Adds to steps line by line and stops at the first bad one, so after false the steps before that
// line are already in it.
bool HostScript::parse(const std::string& text, std::vector<HostStep>& steps, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the numbers agree with those in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A # starts a comment anywhere, even inside a word, so no argument can hold one.
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        HostStep step;
        step.line = number;
        if (!(words >> step.command)) continue;
        // Reading with >> takes a carriage return as white space, so Windows line ends give the
        // same words.
        for (std::string word; words >> word;) step.words.push_back(word);
        joinRestOfLine(step);
        const std::string reason = hasNul(step) ? "a word holds a NUL character" : checkStep(step);
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

bool HostScript::load(const std::string& path, std::vector<HostStep>& steps, std::string& assets,
                      std::string& error) {
    std::error_code ignored;
    std::ifstream file(path);
    // On Linux opening a folder can succeed, so the kind of file is tested as well as the stream.
    if (!std::filesystem::is_regular_file(path, ignored) || !file) {
        error = "cannot read the script " + path +
                (std::filesystem::is_directory(path, ignored) ? " (a folder)" : "");
        return false;
    }
    std::ostringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first line.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    // Must come before assetSet(), which looks for its header at the very first character.
    if (text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text.erase(0, kByteOrderMark.size());
    assets = assetSet(text);
    if (!parse(text, steps, error)) return false;
    // A script of comments alone parses without an error, so the lack of steps is tested here.
    if (!steps.empty()) return true;
    error = "the script " + path + " has no steps";
    return false;
}

// Counts only at the start of the text, on a line that parse() then skips as a comment. With
// nothing after the colon the name is empty.
std::string HostScript::assetSet(const std::string& text) {
    static const std::string kHeader = "# assets:";
    if (text.compare(0, kHeader.size(), kHeader) != 0) return "sample";
    // In "# assets: full" the line ends at 14, so 14 - 9 = 5 characters are taken, " full".
    // Without a line end the count is huge, and substr stops at the end of the text.
    std::istringstream line(text.substr(kHeader.size(), text.find('\n') - kHeader.size()));
    std::string name;
    line >> name;
    return name;
}

// The name goes into a file path in the documents folder and one in the output folder; a slash
// would lead into another folder.
bool HostScript::isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
