#pragma once

#include <string>

#include "kzs/CMService.h"

namespace qxServices {

// The tester's content service: it resolves no file names.
class DebugCMService : public KZS::CMService {
public:
    std::string resolveFilename(const std::string&, bool) { return std::string(); }
    void setLookForLang(bool) {}

private:
    std::string m_language;
};

}  // namespace qxServices
