#pragma once

#include <string>
#include <vector>

// There is no FTP transfer on this platform: a transfer or a listing answers true, transfers
// nothing and leaves the list untouched.
class FtpHelperWrapper {
public:
    FtpHelperWrapper(const std::string& server, const std::string& credentials)
        : m_server(server), m_credentials(credentials) {}

    bool downloadFileSync(const std::string&, const std::string&) { return true; }
    bool listFilesOnServer(std::vector<std::string>&, const std::string&, const std::string&) { return true; }
    void AsyncDownloadFile(const std::string&, const std::string&) {}

    const std::string& server() const { return m_server; }

private:
    std::string m_server;
    std::string m_credentials;
};
