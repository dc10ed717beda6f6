/*
 * Runs the CSV parser at two levels: csvLinePopulate splits one string into the caller's Row, and
 * parse reads a file and appends a Row for each non-empty line. The file is cut at newlines before
 * quotes are looked at, so a quoted newline survives in the first and ends the row in the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/utils/CCsvParser.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using qxUtils::CCsvParser;
using Row = CCsvParser::Row;

namespace {

TEST(CCsvParser, SplitsOneLineIntoFields) {
    const std::pair<const char*, Row> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        {"\"quoted\"tail,2",
         {"quoted"
          "tail",
          "2"}},
        {"in\"side,2", {"in\"side", "2"}},
        {"\"\",x", {"", "x"}},
        {"a,b\r", {"a", "b"}},
        {"a\nb", {"a"}},
        {"\"line\nbreak\",x", {"line\nbreak", "x"}},
    };
    for (const auto& c : cases) {
        // The stale field shows that the row is emptied before it is filled.
        Row fields{"stale"};
        CCsvParser::csvLinePopulate(fields, c.first, ',');
        EXPECT_EQ(fields, c.second) << '"' << c.first << '"';
    }
    Row fields;
    CCsvParser::csvLinePopulate(fields, "1;\"2;3\"", ';');
    EXPECT_EQ(fields, (Row{"1", "2;3"}));
}

TEST(CCsvParser, ReadsEveryNonEmptyLineOfAFileAsARow) {
    const auto path =
        std::filesystem::temp_directory_path() / ("ondi-csv-" + std::to_string(::getpid()) + ".csv");
    // The last record breaks inside its quotes: `2,"two` gives {2, two}, and `lines"` becomes a
    // row that keeps its quote, since a quote only opens a field at its start.
    std::ofstream(path) << "id,name\n\n1,\"Ondi, the pet\"\n2,\"two\nlines\"\n";
    std::vector<Row> rows{{"kept"}};
    CCsvParser::parse(path.string(), rows, ',');
    std::filesystem::remove(path);
    EXPECT_EQ(rows, (std::vector<Row>{
                        {"kept"}, {"id", "name"}, {"1", "Ondi, the pet"}, {"2", "two"}, {"lines\""}}));
}

TEST(CCsvParser, LogsAMissingFileAndAddsNothing) {
    std::vector<Row> rows;
    CCsvParser::parse("/nonexistent/ondi.csv", rows, ',');
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("File /nonexistent/ondi.csv not found"));
}

}  // namespace
