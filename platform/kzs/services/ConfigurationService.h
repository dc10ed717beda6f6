#pragma once

#include <map>
#include <string>

namespace KZS {

// The application's configuration values, text by key. Values set at run time (by the host
// or a test) stand over what the configuration gives.
class ConfigurationService {
public:
    static ConfigurationService* instance();

    // The value, or "" when the key is absent.
    std::string getString(const std::string& key);
    void setString(const std::string& key, const std::string& value);
    // Forgets the values set at run time.
    void reload();

private:
    ConfigurationService() = default;

    std::map<std::string, std::string> m_setValues;
};

}  // namespace KZS
