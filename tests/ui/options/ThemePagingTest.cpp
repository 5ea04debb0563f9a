#include "ui/options/UI_Theme.h"

#include <gtest/gtest.h>

using namespace mb;

// Paging wraps at both ends; a page that is not in the list pages from its start.
TEST(ThemePagingTest, PagesWrapAndAStrayPageStartsOver) {
    struct Case {
        int at, size;
        bool right;
        int expected;
    };
    const Case cases[] = {
        {2, 3, true, 0},   // owned lamps 0, 3, 7: right from 7 shows 0
        {0, 3, false, 2},  // left from the first shows the last
        {1, 3, false, 0},  //
        {-1, 3, true, 0},  // not in the list
        {-1, 3, false, 2}, //
        {0, 1, true, 0},   // a single page stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_Theme::PageIndex(c.at, c.size, c.right), c.expected) << c.at << " of " << c.size;
}
