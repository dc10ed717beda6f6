#pragma once

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace scenetest {

// The documents a sample layout nests, which a test that copies it needs too.
inline std::vector<std::string> sampleNestedLayouts(const std::string& name) {
    const char* samples = std::getenv("ONDI_ASSETS_DIR");
    std::ifstream in(std::string(samples ? samples : ".") + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    static const std::regex nested(R"re("type":\s*"ccbFile",\s*"value":\s*"([^"]+)")re");
    std::vector<std::string> names;
    for (std::sregex_iterator it(content.begin(), content.end(), nested), end; it != end; ++it)
        names.push_back((*it)[1].str());
    return names;
}

}  // namespace scenetest
