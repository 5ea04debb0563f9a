#include "ui/hud/StageTxtParticle.h"

#include "engine/particles/ParticlePictures.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextPicture.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"

#include <string>
#include <vector>

namespace mb {
namespace {

constexpr const char* MainTexture = "_MainTex";
// The words in tile order: a cat asleep, a meal, a happy cat, a call, a dish ready, a catch, a
// chop, a cheer.
constexpr const char* WordKeys[StageTxtParticle::WordCount] = {"ptTxt_nap",  "ptTxt_yum",  "ptTxt_purr",
                                                               "ptTxt_meow", "ptTxt_ding", "ptTxt_splash",
                                                               "ptTxt_chop", "ptTxt_yay"};
// Cream letters on a cocoa rim, as the HUD's own numbers are written.
const TextPicture::Style WordStyle{
    .size = 72, .fill = Color::FromBytes(255, 250, 240), .rim = Color::FromBytes(90, 58, 48), .rimWidth = 7};
enum Slot { KoreanSheet = 0, JapaneseSheet = 1, ChineseSheet = 2, OtherSheet = 3 };

} // namespace

int StageTxtParticle::TxtParticleSlot(int language) {
    switch (language) {
    case defLanguage::Korean:
        return KoreanSheet;
    case defLanguage::Japanese:
        return JapaneseSheet;
    case defLanguage::ChineseSimplified:
    case defLanguage::ChineseTraditional:
        return ChineseSheet;
    default:
        return OtherSheet;
    }
}

const char* StageTxtParticle::WordKey(int tile) {
    return tile >= 0 && tile < WordCount ? WordKeys[tile] : nullptr;
}

// The sheet of "every other language" is written in the player's own, so it is written again when
// the player moves between two of them.
void StageTxtParticle::SetTxtParticle() {
    const int language = Localization::LanguageIndex().value_or(defLanguage::English);
    const int slot = TxtParticleSlot(language);
    std::shared_ptr<Texture>& sheet = tex_ptTxt[size_t(slot)];
    if (!sheet || sheetLanguage[size_t(slot)] != language) {
        std::vector<std::string> words;
        for (const char* key : WordKeys)
            words.push_back(Localization::Get(key));
        sheet = TextPicture::Sheet(words, SheetColumns, SheetRows, CellWidth, CellHeight, WordStyle);
        sheetLanguage[size_t(slot)] = language;
    }
    if (!mat_ptTxt) mat_ptTxt = ParticlePictures::Get(PictureName);
    mat_ptTxt->SetTexture(MainTexture, sheet);
}

} // namespace mb
