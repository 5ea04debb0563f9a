/*
 * Feeds small texts to the CSV parser and checks the cells, the line numbers and the error it
 * reports.
 */
#include "engine/core/Csv.h"

#include <gtest/gtest.h>

using namespace mb;

TEST(Csv, ReadsQuotedCellsAndCountsLines) {
    CsvTable table = ParseCsv("\xEF\xBB\xBFkey,text\n"
                              "a, spaced \r\n"
                              "\n"
                              "b,\"one, two\"\n"
                              "c,\"two\nlines\"\n"
                              "d,\"say \"\"hi\"\"\"");
    ASSERT_TRUE(table.ok()) << table.error;
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"key", "text"}));
    EXPECT_EQ(table.rows[1].cells[1], " spaced ");
    EXPECT_EQ(table.rows[2].line, 4);
    EXPECT_EQ(table.rows[2].cells[1], "one, two");
    EXPECT_EQ(table.rows[3].cells[1], "two\nlines");
    EXPECT_EQ(table.rows[4].line, 7);
    EXPECT_EQ(table.rows[4].cells[1], "say \"hi\"");
}

TEST(Csv, RefusesAnOpenQuoteWithItsLine) {
    // The line reported is where the quote opens, not where the text ends.
    CsvTable table = ParseCsv("key,text\na,b\nc,\"never closed\n");
    EXPECT_FALSE(table.ok());
    EXPECT_EQ(table.errorLine, 3);
}
