#pragma once

#include <map>
#include <string>

namespace KZS {

// The application's configuration values, text by key, read from "configuration.plist"
// in the asset folder (a dictionary of scalars) on first use. Values set at run time (by
// the host or a test) stand over the file's.
class ConfigurationService {
public:
    static ConfigurationService* instance();

    // The value, or "" when the key is absent.
    std::string getString(const std::string& key);
    void setString(const std::string& key, const std::string& value);
    // Reads the file again and forgets the values set at run time.
    void reload();
    // Reads the file again, keeping the values set at run time; counted for callers' checks.
    void loadExteranlConfigFiles();
    unsigned int getExternalLoadCount() const;

private:
    ConfigurationService() = default;
    void loadFile();

    bool m_loaded = false;
    std::map<std::string, std::string> m_fileValues;
    std::map<std::string, std::string> m_setValues;
    unsigned int m_externalLoads = 0;
};

}  // namespace KZS
