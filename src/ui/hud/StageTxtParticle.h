#pragma once
#include "engine/core/MethodGroup.h"

#include <array>
#include <memory>

namespace mb {

class Material;
class Texture;

// The words that rise from the places over the stage ("Zzz" from a resting cat, "Yum!" from a
// meal): the places' word particles share one picture, a sheet of the words written in the
// player's language with the game's own font, and show one tile each. A change of language
// writes the sheet again.
class StageTxtParticle : public MethodGroup<StageTxtParticle> {
public:
    // The name the places' particle systems give their picture.
    static constexpr const char* PictureName = "ptTxt";
    static constexpr int SheetColumns = 4, SheetRows = 2, WordCount = SheetColumns * SheetRows;
    static constexpr int CellWidth = 256, CellHeight = 128;
    // Which of the four sheets a language shows: Korean, Japanese, Chinese of either script, and
    // every other language.
    static constexpr int Slots = 4;
    static int TxtParticleSlot(int language);
    // The text key of each tile of the sheet, in tile order.
    static const char* WordKey(int tile);

    // Shows the sheet of the player's language on the shared picture, writing it first when it was
    // not yet written in that language.
    void SetTxtParticle();

    std::array<std::shared_ptr<Texture>, Slots> tex_ptTxt;
    std::shared_ptr<Material> mat_ptTxt;

private:
    // The language each sheet was written in; -1 for none yet.
    std::array<int, Slots> sheetLanguage{-1, -1, -1, -1};
};

} // namespace mb
