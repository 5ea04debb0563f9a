/*
 * Names the game's fixed numbers so that other code can share them. MAX, DEFINE and SCREEN contain
 * nothing but static constexpr values, so they act as named scopes and need no object. Constants
 * differs: apart from FMul, its members are ordinary fields with defaults, so each record carries
 * its own copy and can be tuned without touching the others.
 */
#pragma once
#include "engine/core/Math.h"

#include <array>

namespace mb {

// The fixed limits of the game.
struct MAX {
    static constexpr int MAXEVENTITEM = 8;
    static constexpr int GEM = 999999;
    static constexpr int COIN = 999999;
    static constexpr int PLAYPOINT = 999999;
    static constexpr int HEARTLV = 10;
    static constexpr int MAPSIZE = 6;
    static constexpr int EQUIPSLOT = 4;
    static constexpr int EQUIPLEVEL = 10;
    static constexpr int FOODTYPE = 3;
    static constexpr int FISHINVEN = 40;
    static constexpr int TICKET = 99;
    static constexpr int BALLS = 15;
    static constexpr int EVENTBALLS = 10;
    static constexpr int BUILDLV = 22000;
    static constexpr int RECIPELV = 1000;
    static constexpr int MAXEXTRACAPSULE = 2;
    static constexpr int MAXEXTRAFISHING = 2;
    static constexpr int SKILLLEVEL = 5;
    static constexpr int WORK_UNIQUEACTION_TIME = 600;
    static constexpr int PUDDING = 350;
    static constexpr int SEASONEVENT_DAILY_ADS = 3;
    static constexpr int THEME_TILE = 16;
    static constexpr int BINGO_NUM = 4;
    // A board of BINGO_NUM by BINGO_NUM, 4 x 4 = 16 cells. It is a literal of its own and does not
    // follow a change of BINGO_NUM.
    static constexpr int BINGO_ALLCELL = 16;
    // Equals 4 rows, 4 columns and 2 diagonals of the 4 x 4 board; a 5 x 5 board would have 12.
    static constexpr int BINGO_ALL_LINE = 10;
    static constexpr int EVENTCRANE = 3;
};

// Gameplay constants.
struct DEFINE {
    static constexpr float DISTANCE = 1.5f;
    static constexpr float DISTANCE_HALLOWEEN = 1.5f;
    static constexpr int BaseFloor = 0;
    static constexpr int BaseWall = 1;
    static constexpr int InitMapSize = 0;
    static constexpr int InitFoodSlot = 8;
    static constexpr int Unlock_WorkUpgrade = 6;
    static constexpr int Unlock_ScreenShot = 3;
    static constexpr int Unlock_SeasonEvent = 3;
    static constexpr int Unlock_BuyBgm = 5;
    static constexpr int Unlock_Theme = 6;
    static constexpr int DoubleSpeedTime = 300;
    static constexpr int InfinityDoubleTime = 999;
    // Equals the 4 of Balloon_StartAutoTime plus the 8 of Balloon_AutoDuration, but nothing ties
    // the three together, so a change to one must be carried over by hand.
    static constexpr float Balloon_DisappearTime = 12.0f; // seconds
    static constexpr float Balloon_StartAutoTime = 4.0f;
    static constexpr float Balloon_AutoDuration = 8.0f;
    static constexpr int Adjustment_EventItem_Dividing = 50;
    static constexpr int Travel_Point = 10;
    // Cat indices from here up are kittens.
    static constexpr int KITTY_ID = 5000;
    // The first furniture index whose icon comes from the second atlas; GameExtensions::Atlas
    // compares against it.
    static constexpr int Furniture_Atlas_Limit = 539;
    static constexpr Vec3 KITTY_SCALE{0.67f, 0.64f, 0.67f};
    static constexpr Vec3 SAMPLEBODY_UNVISIBLE{0, 10000, 0};
    static constexpr Vec3 SAMPLEBODY_LOCALHIDE{-10000, 0, 0};
    static constexpr Vec3 DEFAULT_TARGETCAM_POS{0, -10000, 0};
    // Half a turn about the vertical axis.
    static constexpr Quat SAMPLEBODY_ROT{0, 0, 1, 0};
    static constexpr float DEFAULT_TRAVEL_ZPOS = 0;
    static constexpr Vec3 TRAVEL_PICTURE_PET_SCALE{0.8f, 0.8f, 0.8f};
};

// The reference screen the interface is laid out for.
struct SCREEN {
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;
};

// Grid constants of the cat tower, held by its tuning record.
struct Constants {
    int MaxLayer = 5;
    float GridScale = 0.39f;
    Quat LeftWallDeg = math::Euler(90, 0, 0);
    Quat RightWallDeg = math::Euler(0, -90, 0);
    int WallYLength = 6;
    static constexpr int FMul = 2;
    Vec3 CellScale{0.25f, 1, 0.25f};
    // Has three entries, as LevelCatCount does, so a further level means resizing both arrays
    // together.
    std::array<int, 3> LevelCellCount{6, 10, 14};
    std::array<int, 3> LevelCatCount{3, 4, 5};
};

} // namespace mb
