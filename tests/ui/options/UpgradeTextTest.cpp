#include "ui/options/UI_Upgrade.h"

#include <gtest/gtest.h>

using namespace mb;

// Two levels at once read plainly; from three on the gain follows in brackets.
TEST(UpgradeTextTest, ALargeGainIsShownInBrackets) {
    EXPECT_EQ(UI_Upgrade::LevelText(10, 11), "11");
    EXPECT_EQ(UI_Upgrade::LevelText(10, 12), "12");
    EXPECT_EQ(UI_Upgrade::LevelText(10, 13), "[c][00ffff]13[-][/c] [c][ffcc44](+3)[-][/c]");
    EXPECT_EQ(UI_Upgrade::LevelText(1, 101), "[c][00ffff]101[-][/c] [c][ffcc44](+100)[-][/c]");
}
