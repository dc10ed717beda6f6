/*
 * Splits a text file into rows of fields. parse hands each non-empty line to csvLinePopulate,
 * which scans it with a quoted flag that starts afresh on every line, and appends a copy of the
 * result to the caller's rows.
 */
#include "app/utils/CCsvParser.h"

#include <fstream>

#include "kzs/diagnostics/Log.h"

namespace qxUtils {

void CCsvParser::parse(const std::string& path, std::vector<Row>& rows, char delimiter) {
    std::ifstream file(path);
    if (!file) {
        qxLog(kLogError, "QX", "File %s not found", path.c_str());
        return;
    }
    Row fields;
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        csvLinePopulate(fields, line, delimiter);
        rows.push_back(fields);
    }
}

void CCsvParser::csvLinePopulate(Row& fields, const std::string& line, char delimiter) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size() && line[i] != '\0'; ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == delimiter) {
            fields.push_back(field);
            field.clear();
        } else if (c == '\n' || c == '\r') {
            break;
        } else {
            field += c;
        }
    }
    // No delimiter follows the last field, so it is added here; "a," gives "a" and an empty field.
    fields.push_back(field);
}

}  // namespace qxUtils
