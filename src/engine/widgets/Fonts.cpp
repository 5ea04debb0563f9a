/*
 * Finds the fonts, chooses a face for each character, shapes runs of text and renders glyphs to
 * bitmaps. Fontconfig turns family names into files, HarfBuzz shapes and FreeType draws. Faces
 * live in one shared library and are known by their index in it, which FaceFor returns and Shape
 * and Render take. The chains are found once, on a background thread or at first use, and the
 * calls that need faces go through Prepare, which waits for that work.
 */
#include "engine/widgets/Fonts.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <future>
#include <hb-ot.h>
#include <hb.h>
#include <map>
#include <memory>

namespace mb {
namespace {

// A slot is the game's face, then faces for what it lacks: Cyrillic and Vietnamese, Thai, Arabic,
// and one that holds Hangul, Han and kana. The slots differ in their lead face and in whose Han
// shapes they draw: the main slot serves Japanese and Chinese, the second one English and Korean.
struct SlotChain {
    const char* name;
    std::vector<const char*> faces;
};

const std::vector<SlotChain>& SlotChains() {
    static const std::vector<SlotChain> chains = {
        {"japanese",
         {"Quicksand:bold", "Noto Sans:bold", "Noto Sans Thai:bold", "Noto Sans Arabic:bold",
          "Noto Sans CJK JP:bold"}},
        {"second",
         {"Quicksand:bold", "Noto Sans:bold", "Noto Sans Thai:bold", "Noto Sans Arabic:bold",
          "Noto Sans CJK KR:bold"}},
        {"thai", {"Noto Looped Thai:bold", "Quicksand:bold", "Noto Sans:bold", "Noto Sans CJK JP:bold"}},
        {"polish", {"Noto Sans:bold", "Quicksand:bold", "Noto Sans CJK JP:bold"}},
    };
    return chains;
}

// One font file opened twice, for FreeType and for HarfBuzz. Both must come from the same file and
// index, because the glyph numbers Shape gets from HarfBuzz are drawn by FreeType in Render.
struct Face {
    std::string file;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float upem = 1000;
    float ascender = 0.8f, descender = -0.2f;
    std::map<char32_t, bool> has;

    bool Has(char32_t c) {
        auto it = has.find(c);
        if (it != has.end()) return it->second;
        // FreeType gives index 0 for a character the face lacks. Both answers are remembered.
        bool found = FT_Get_Char_Index(ft, FT_ULong(c)) != 0;
        has[c] = found;
        return found;
    }
    ~Face() {
        if (hb) hb_font_destroy(hb);
        if (ft) FT_Done_Face(ft);
    }
};

// Faces are only appended while the program runs, so an index stays valid, and each is held by
// pointer, so its address survives the growth of the list.
struct Library {
    FT_Library ft = nullptr;
    std::vector<std::unique_ptr<Face>> faces;
    std::vector<std::vector<int>> chains; // faces of each slot, in order
    std::map<char32_t, int> fallback;
    bool ready = false;
    // The chains being found on a thread of their own; the first use waits for it.
    std::future<void> finding;
    ~Library() {
        // The thread writes to these members, so it must end before they go.
        if (finding.valid()) finding.wait();
        // Faces are closed before FreeType itself; left to the members' own destruction they would
        // be closed after it.
        faces.clear();
        if (ft) FT_Done_FreeType(ft);
    }
};

// The slot the player's language draws its texts with, which labels of the ordinary font take.
int languageSlot = Fonts::MainSlot;

// A reset puts back the language's slot only; opened faces and found chains stay.
struct ResetHook {
    ResetHook() {
        Engine::OnReset([] { languageSlot = Fonts::MainSlot; });
    }
} resetHook;

Library& L() {
    static Library library;
    return library;
}

// Gives the index of the face, opening it at first request. Slots that name the same font share
// one face, and the number after "#" tells apart the faces of a collection file. Returns -1 after
// reporting a file that cannot be opened.
int OpenFace(const std::string& file, int index) {
    Library& lib = L();
    for (size_t i = 0; i < lib.faces.size(); ++i)
        if (lib.faces[i]->file == file + "#" + std::to_string(index)) return int(i);
    auto face = std::make_unique<Face>();
    face->file = file + "#" + std::to_string(index);
    if (FT_New_Face(lib.ft, file.c_str(), index, &face->ft) != 0) {
        Faults::Report("font", file, "cannot be opened");
        return -1;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* hbFace = hb_face_create(blob, unsigned(index));
    face->hb = hb_font_create(hbFace);
    hb_ot_font_set_funcs(face->hb);
    face->upem = float(hb_face_get_upem(hbFace));
    // With the scale set to the units per em, HarfBuzz answers in font units, and dividing by upem
    // gives shares of the em: an advance of 600 in a font of 1000 units is 0.6.
    hb_font_set_scale(face->hb, int(face->upem), int(face->upem));
    // The HarfBuzz font holds its own reference to the face, and the face to the blob, so these
    // two can be let go here.
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(face->hb, &extents)) {
        face->ascender = float(extents.ascender) / face->upem;
        face->descender = float(extents.descender) / face->upem;
    }
    lib.faces.push_back(std::move(face));
    return int(lib.faces.size() - 1);
}

// The file fontconfig gives for a pattern, or for a face that has c.
int Match(const char* name, char32_t c, bool exactFamily) {
    FcPattern* pattern = name ? FcNameParse(reinterpret_cast<const FcChar8*>(name)) : FcPatternCreate();
    if (c) {
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, FcChar32(c));
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        FcCharSetDestroy(set);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    int face = -1;
    if (found) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        FcPatternGetString(found, FC_FILE, 0, &file);
        FcPatternGetString(found, FC_FAMILY, 0, &family);
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // Fontconfig answers with the closest font it has, even of another family, so the family
        // is compared with the part before the colon: "Quicksand:bold" must give "Quicksand".
        std::string wanted = name ? std::string(name).substr(0, std::string(name).find(':')) : "";
        bool familyOk = !exactFamily || (family && wanted == reinterpret_cast<const char*>(family));
        if (file && familyOk) face = OpenFace(reinterpret_cast<const char*>(file), index);
        if (!familyOk) Faults::Report("font", name, "is not installed");
        // The file and family strings belong to this pattern, so it goes only after they have been
        // used.
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return face;
}

// Fills the library, perhaps on the background thread. It must not call Prepare or Get, which
// would wait for this very work.
void FindChains() {
    Library& lib = L();
    FT_Init_FreeType(&lib.ft);
    FcInit();
    for (const SlotChain& slot : SlotChains()) {
        // Each slot gets its chain even if none of its fonts is found, so that chain numbers stay
        // equal to the places in SlotChains.
        std::vector<int>& chain = lib.chains.emplace_back();
        for (const char* name : slot.faces) {
            int face = Match(name, 0, true);
            if (face >= 0) chain.push_back(face);
        }
    }
}

void Prepare() {
    Library& lib = L();
    // Waits for the background work and rethrows what it threw. Afterwards the future is no longer
    // valid, so later calls pass straight on. This comes before the test of ready, which is
    // already true while the thread still runs.
    if (lib.finding.valid()) lib.finding.get();
    if (lib.ready) return;
    lib.ready = true;
    FindChains();
}

Face* Get(int face) {
    Prepare();
    Library& lib = L();
    return face >= 0 && face < int(lib.faces.size()) ? lib.faces[size_t(face)].get() : nullptr;
}

} // namespace

void Fonts::PrepareInBackground() {
    Library& lib = L();
    if (lib.ready) return;
    // Set before the thread starts, so neither a second call nor Prepare finds the chains again.
    lib.ready = true;
    lib.finding = std::async(std::launch::async, FindChains);
}

void Fonts::SetLanguageSlot(int slot) {
    languageSlot = slot >= 0 && slot < int(SlotChains().size()) ? slot : MainSlot;
}

// The place in SlotChains: "thai" gives 2. An unknown name gives -1, which FaceFor treats as the
// main slot.
int Fonts::SlotNamed(std::string_view name) {
    if (name.empty() || name == LanguageFont) return languageSlot;
    const auto& chains = SlotChains();
    for (size_t i = 0; i < chains.size(); ++i)
        if (name == chains[i].name) return int(i);
    return -1;
}

// Tries the preferred face, then the slot's chain in order, then any installed font. Returns -1
// when none has the character.
int Fonts::FaceFor(int slot, char32_t c, int prefer) {
    Prepare();
    Library& lib = L();
    if (Face* preferred = Get(prefer); preferred && preferred->Has(c)) return prefer;
    if (slot < 0 || slot >= int(lib.chains.size())) slot = MainSlot;
    for (int face : lib.chains[size_t(slot)])
        if (lib.faces[size_t(face)]->Has(c)) return face;
    auto it = lib.fallback.find(c);
    if (it != lib.fallback.end()) return it->second;
    int face = Match(nullptr, c, false);
    // Fontconfig's best match may still lack the character, so it is checked. The outcome is kept,
    // -1 included, and the search through the installed fonts runs once per character.
    if (face >= 0 && !lib.faces[size_t(face)]->Has(c)) face = -1;
    lib.fallback[c] = face;
    return face;
}

// Appends to out without clearing it, with advances and offsets in shares of the em.
void Fonts::Shape(int faceIndex, const std::u32string& text, size_t start, size_t end, bool rtl,
                  std::vector<ShapedGlyph>& out) {
    Face* face = Get(faceIndex);
    if (!face || end <= start) return;
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is given, with the run marked inside it, so that letters at the run's ends
    // can join with their neighbours, as in Arabic. Clusters are therefore indices into the whole
    // text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                        unsigned(start), int(end - start));
    hb_buffer_guess_segment_properties(buffer);
    // The guess fills in the script and language; the direction is the caller's to decide.
    hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_shape(face->hb, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back({info[i].codepoint, info[i].cluster, float(pos[i].x_advance) / face->upem,
                       float(pos[i].x_offset) / face->upem, float(pos[i].y_offset) / face->upem});
    hb_buffer_destroy(buffer);
}

float Fonts::Ascender(int face) {
    Face* f = Get(face);
    return f ? f->ascender : 0.8f;
}

float Fonts::Descender(int face) {
    Face* f = Get(face);
    return f ? f->descender : -0.2f;
}

// Returns an empty bitmap when the face, the size or a FreeType step fails.
GlyphBitmap Fonts::Render(int faceIndex, uint32_t glyph, int pixelSize, float embolden, float outline) {
    GlyphBitmap out;
    Face* face = Get(faceIndex);
    if (!face || pixelSize <= 0) return out;
    FT_Set_Pixel_Sizes(face->ft, 0, FT_UInt(pixelSize));
    if (FT_Load_Glyph(face->ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return out;
    FT_GlyphSlot slot = face->ft->glyph;
    // Done before the glyph is copied out of the slot, so the copy is the bolder one. FreeType
    // counts outlines in 64ths of a pixel: 0.5 becomes 32.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && embolden > 0)
        FT_Outline_Embolden(&slot->outline, FT_Pos(embolden * 64));
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(slot, &image) != 0) return out;
    if (outline > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(L().ft, &stroker);
        FT_Stroker_Set(stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The last argument frees the plain glyph and puts the stroked one in its place, so image
        // is still the one thing to free.
        FT_Glyph_Stroke(&image, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    // On success image becomes the bitmap glyph and on failure it stays what it was; FT_Done_Glyph
    // below frees either.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(image);
        out.width = int(bitmap->bitmap.width);
        out.height = int(bitmap->bitmap.rows);
        out.left = bitmap->left;
        out.top = bitmap->top;
        out.pixels.resize(size_t(out.width) * size_t(out.height));
        // Rows are copied one by one because the source's pitch can differ from its width, while
        // out.pixels is packed tight.
        for (int row = 0; row < out.height; ++row)
            for (int col = 0; col < out.width; ++col)
                out.pixels[size_t(row * out.width + col)] =
                    bitmap->bitmap.buffer[row * bitmap->bitmap.pitch + col];
    }
    FT_Done_Glyph(image);
    return out;
}

} // namespace mb
