// The driver's lines for the dice board and the step prize box, for scripts that play a board a few
// throws at a time and look at what each throw did:
//   dice note            remembers the board: the cat's square, the laps, the day's throws, the points
//   dice walked          fails unless, since the note, the cat went on by the face the die shows, is
//                        seen on that square, and the laps rose exactly when it passed the start
//   dice unchanged       fails unless nothing of the board, the day's throws or the points moved
//   dice at N            puts the cat on square N, as a tester's move of the board's rule
//   dice round N         fails unless N laps are done
//   dice points N        leaves the player N play points, to pay a throw or to fall short of one
//   stepbox step N       fails unless the box is on step N (0 the first)
//   stepbox draw N       draws the prize of slot N out through the box's rule, as many times as it has
//                        tickets left
#include "PlayDriver.h"
#include "cats/SampleBodies.h"
#include "collections/DiceBoards.h"
#include "collections/DiceRolls.h"
#include "collections/SeasonEvents.h"
#include "collections/StepDraws.h"
#include "collections/StepPrizeBoxes.h"
#include "economy/Currencies.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/events/UI_DiceBoard.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

struct Board {
    int square = 0, face = 0, round = 0, free = 0, paid = 0, points = 0, currency = 0;
    bool operator==(const Board&) const = default;
};

Board Now() {
    DiceBoards& dice = DiceBoards::Instance();
    const EventData& season = SeasonEvents::Instance().GetSeasonEvent();
    return {dice.GetDiceSlotNum(), dice.GetDiceRollNum(), dice.GetDiceRound(),
            season._dailyFreeGift, season._dailyAdsGift,  Currencies::Instance().GetPlayPoint(),
            season._unlockValue};
}

std::string Describe(const Board& b) {
    return Format("square {0}, face {1}, laps {2}, throws {3} free and {4} paid, {5} points, {6} currency",
                  b.square, b.face, b.round, b.free, b.paid, b.points, b.currency);
}

Board noted;

bool Fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

UI_DiceBoard* OpenDiceBoard() {
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::SeasonEvent_DiceMap);
    return screen && screen->activeInHierarchy() ? screen->GetComponent<UI_DiceBoard>() : nullptr;
}

// Where the screen shows the cat: the square whose spot holds the town's cat.
int SquareOfCat(UI_DiceBoard& board) {
    if (!SampleBodies::Exists()) return -1;
    GameObject* body = SampleBodies::Instance().d_sampleBody.TryGet();
    GameObject* holder = body ? body->parent() : nullptr;
    GameObject* stand = holder ? holder->parent() : nullptr;
    for (int k = 0; k < int(board.dice_slots.size()); ++k) {
        GameObject* square = board.dice_slots[size_t(k)].TryGet();
        GameObject* cat = square ? square->GetChild(square->childCount() - 1) : nullptr;
        if (cat && cat->activeInHierarchy() && stand && stand->parent() == cat) return k;
    }
    return -1;
}

int ShownFace(UI_DiceBoard& board) {
    GameObject* die = board.dice.TryGet();
    GameObject* face = die ? die->TryGetChild(4) : nullptr;
    auto* sprite = face ? face->GetComponent<Sprite>() : nullptr;
    for (int n = 1; sprite && n <= DiceRolls::Faces; ++n)
        if (sprite->sprite == Format(UI_DiceBoard::DiceFormat, n)) return n;
    return 0;
}

bool Walked(std::string& error) {
    const Board now = Now();
    const bool lap = noted.square + now.face >= DiceRolls::MaxDiceSlot;
    const int square = (noted.square + now.face) % DiceRolls::MaxDiceSlot;
    if (now.face < 1) return Fail(error, "no throw yet");
    if (now.square != square)
        return Fail(error,
                    Format("the cat stands on {0}, not {1} + {2}", now.square, noted.square, now.face));
    if (now.round != noted.round + (lap ? 1 : 0))
        return Fail(error, Format("{0} laps after {1}, passing the start {2}", now.round, noted.round, lap));
    UI_DiceBoard* board = OpenDiceBoard();
    if (!board) return Fail(error, "the dice board is not open");
    if (ShownFace(*board) != now.face)
        return Fail(error, Format("the die shows {0}, not {1}", ShownFace(*board), now.face));
    if (SquareOfCat(*board) != square)
        return Fail(error, Format("the cat is seen on square {0}, not {1}", SquareOfCat(*board), square));
    return true;
}

bool Dice(PlayDriver& driver, const PlayLine& line, std::string& error) {
    const std::string what = line.args.empty() ? "" : line.args[0];
    int n = 0;
    const bool numbered = line.args.size() == 2 && PlayDriver::ReadNumber(line.args[1], n);
    bool ok = true;
    if (what == "note" && line.args.size() == 1) {
        noted = Now();
    } else if (what == "walked" && line.args.size() == 1) {
        ok = Walked(error);
    } else if (what == "unchanged" && line.args.size() == 1) {
        ok = Now() == noted || Fail(error, Describe(Now()) + ", noted " + Describe(noted));
    } else if (what == "at" && numbered) {
        ok = DiceBoards::Instance().SetDiceSlotNum(n) || Fail(error, "no dice season runs");
    } else if (what == "round" && numbered) {
        ok = DiceBoards::Instance().GetDiceRound() == n ||
             Fail(error, Format("{0} laps, not {1}", DiceBoards::Instance().GetDiceRound(), n));
    } else if (what == "points" && numbered && n >= 0) {
        Currencies& money = Currencies::Instance();
        money.AddPlayPoint(n - money.GetPlayPoint(), true);
    } else {
        return Fail(error, "dice takes note, walked, unchanged, at N, round N or points N");
    }
    driver.Advance(PlayDriver::Step);
    return ok;
}

bool StepBox(PlayDriver& driver, const PlayLine& line, std::string& error) {
    const std::string what = line.args.empty() ? "" : line.args[0];
    int n = 0;
    const bool numbered = line.args.size() == 2 && PlayDriver::ReadNumber(line.args[1], n);
    StepPrizeBoxes& box = StepPrizeBoxes::Instance();
    bool ok = true;
    if (what == "step" && numbered) {
        ok = box.GetStepGacha_Step() == n ||
             Fail(error, Format("on step {0}, not {1}", box.GetStepGacha_Step(), n));
    } else if (what == "draw" && numbered) {
        const Entity_StepGacha::Param* row = StepDraws::SlotRow(n);
        if (!row) return Fail(error, Format("the step has no prize {0}", n));
        while (box.StepGachaRewardCount(n) < row->enableCount)
            StepDraws::Mark(*row);
    } else {
        return Fail(error, "stepbox takes step N or draw N");
    }
    driver.Advance(PlayDriver::Step);
    return ok;
}

struct Registration {
    Registration() {
        PlayDriver::Register("dice", Dice);
        PlayDriver::Register("stepbox", StepBox);
    }
} registration;

} // namespace
} // namespace mb
