#pragma once

#include <string>
#include <vector>

namespace qxUtils {

// Reads delimiter-separated text. A field that starts with '"' is quoted: inside it the
// delimiter and line breaks are text and '""' is one '"'. Quoted fields end with their line.
class CCsvParser {
public:
    using Row = std::vector<std::string>;

    // Appends one row for every non-empty line of the file; logs when it cannot be opened.
    static void parse(const std::string& path, std::vector<Row>& rows, char delimiter = ',');
    // fields becomes the fields of one line; an empty line gives one empty field.
    static void csvLinePopulate(Row& fields, const std::string& line, char delimiter = ',');
};

}  // namespace qxUtils
