#include "ui/hud/CounterRow.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<CounterRow> registration("CounterRow");

constexpr int CoinColumn = 2;
// A counter's icon: at most this side, or this share of a narrow pill, its centre this share of
// its side in from the pill's left end; the amount keeps this margin from the icon and the end.
constexpr float IconSide = 88, IconShare = 0.42f, IconInset = 0.12f;
constexpr float TextMargin = 8;
// The amount's size as laid out, and on a small window as large as keeps it this many pixels high, up
// to the most its pill's height holds; a long amount still shrinks to its room.
constexpr float AmountSize = 36, AmountMaxSize = 44, AmountMinPixels = 14;

// A counter's pill as wide as its place in the row: the icon over the left end and the amount in
// the room right of it, up to where the next counter's icon begins, where a long amount shrinks
// rather than runs under an icon.
void FitCounter(GameObject& holder, Label& amount, float width) {
    auto* pill = holder.GetComponent<Sprite>();
    if (!pill) return;
    pill->SetSize(width, pill->height);
    const float left = -width * 0.5f;
    float iconRight = left, right = width * 0.5f - TextMargin;
    if (GameObject* icon = holder.TryGetChild(0))
        if (auto* picture = icon->GetComponent<Sprite>()) {
            const float side = std::min(IconSide, width * IconShare);
            // The next counter's icon reaches back over the gap into this place.
            right = std::min(right,
                             width * 0.5f + float(CounterRow::Gap) - side * (0.5f - IconInset) - TextMargin);
            picture->SetSize(side, side);
            if (auto* anchor = icon->GetComponent<Anchor>()) {
                anchor->offset.x = side * IconInset;
                anchor->Apply();
            }
            iconRight = left + side * (IconInset + 0.5f);
        }
    amount.SetSize(right - iconRight - TextMargin, amount.height);
    const float pixels = Canvas::PixelsPerUnit();
    amount.fontSize =
        std::clamp(pixels > 0 ? AmountMinPixels / pixels : AmountSize, AmountSize, AmountMaxSize);
    Vec3 at = amount.gameObject().localPosition();
    at.x = (iconRight + right) * 0.5f;
    amount.gameObject().SetLocalPosition(at);
}

} // namespace

int CounterRow::SpacingFor(int canvasWidth, int columns, int reserved) {
    const int available = canvasWidth - reserved;
    return available < columns * Spacing ? available / columns : Spacing;
}

int CounterRow::BarWidthFor(int canvasWidth, int columns, int reserved) {
    return std::min(canvasWidth - reserved, columns * Spacing);
}

void CounterRow::Lay(bool coins, bool menusOff, Label* const counters[5]) {
    laidCanvas_ = Canvas::Version();
    coins_ = coins;
    menusOff_ = menusOff;
    const int columns = coins ? 5 : 4;
    const int reserved = !coins ? ReservedOnStage : menusOff ? ReservedWithoutMenus : ReservedWithMenus;
    const int canvasWidth = int(Canvas::Size().x);
    const int spacing = SpacingFor(canvasWidth, columns, reserved);
    if (GameObject* holder = row.TryGet())
        holder->SetLocalPosition({float(RowInset + RowInsetPerColumn * columns), 0, 0});
    if (Sprite* bar = back.TryGet())
        bar->SetSize(float(BarWidthFor(canvasWidth, columns, reserved)), BarHeight);
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        Label* label = counters[i];
        if (!label) continue;
        GameObject& holder = *label->gameObject().parent();
        if (i == CoinColumn) holder.SetActive(coins);
        if (i == CoinColumn && !coins) continue;
        holder.SetLocalPosition({float(columns - 1) * float(spacing) * -0.5f + float(k * spacing), 0, 0});
        FitCounter(holder, *label, float(spacing - Gap));
        ++k;
    }
}

void CounterRow::LateUpdate() {
    if (laidCanvas_ != -1 && laidCanvas_ != Canvas::Version()) LayAgain();
}

void CounterRow::LayAgain() {
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) return;
    Label* counters[5] = {hud->num_gold.TryGet(), hud->num_energy.TryGet(), hud->num_coin.TryGet(),
                          hud->num_gem.TryGet(), hud->num_point.TryGet()};
    Lay(coins_, menusOff_, counters);
}

} // namespace mb
