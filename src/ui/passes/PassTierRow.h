#pragma once
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class GameObject;
class Label;
class Sprite;

// One step of a pass ladder, shared by the season pass and the month's pass: its free and pass
// rewards side by side, the points or day it opens at, the line that climbs through the reached
// steps, and the skip that buys the next step. The pass is every player's in this edition; each
// pass reward is taken for the play-point fee.
struct PassTierRow {
    static constexpr int Free = 0, Pass = 1, Cells = 2;

    struct Cell {
        Ref<GameObject> root, button, limited, lockOverlay;
        Ref<Sprite> icon, status, face;
        Ref<Label> amount, text, fee;
    };

    Ref<GameObject> root, skip;
    Ref<Label> threshold, price;
    Ref<Sprite> line[3];
    Cell cells[Cells];

    // Finds the parts of a copy of the row model.
    static PassTierRow Bind(GameObject& row);

    // The climbing line: steps below the reached one fully lit, the reached one lit up to its own
    // node, those beyond in the lock colour.
    void DrawLine(int tier, int reached) const;
    // The skip sits only on the step after the reached one, with that step's own price.
    void DrawSkip(bool on, int costType, int costValue) const;
    // The reward's picture, sized and placed by its kind, its amount and its limited tag.
    static void DrawReward(Cell& cell, int rewardType, int rewardValue);
    static void DrawLocked(Cell& cell);
    static void DrawClaimed(Cell& cell);
    // The pass cell's claim button shows the fee; lit when the play points cover it.
    static void DrawFee(Cell& cell, bool lit, const char* litSprite, bool seasonColours);
};

// What the two pass screens share beyond the row.
namespace PassFee {

int Fee();
bool Covered();
// Takes the fee, or shows the short play-point toast and takes nothing.
bool Pay();
// "You got a reward!" with the reward's name, as a toast.
void ClaimToast(int rewardType, int rewardValue);
std::string Title(int rewardType, int rewardValue);

} // namespace PassFee
} // namespace mb
