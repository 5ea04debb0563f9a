/*
 * Holds the fixed table that links the name raised by a cat's clip to the child effects a prop
 * plays. The table is built on the first call, is the same object on every later call and can't be
 * changed through the reference. Its strings are literals, so the pointers stay valid for the
 * whole run, and null marks a slot that asks for nothing.
 */
#include "tower/TowerParticleCues.h"

namespace mb {

const std::array<TowerParticleCue, TowerParticleCues::Count>& TowerParticleCues::All() {
    // Count must match the rows: one row too many fails to compile, while one too few leaves a
    // last cue whose handler is null. B_display05_end is the one handler without the pt_ prefix,
    // so the prefix can't be assumed. As an example, pt_B_desk01_start2 plays pt_energy1 and
    // pt_dust and holds pt_monster for the next frame, while pt_A_tv_start plays pt_water and
    // pt_tv only in state A_tv_start.
    static const std::array<TowerParticleCue, Count> cues{{
        {"pt_A_tv_start", "A_tv_start", {"pt_water", "pt_tv"}, nullptr},
        {"pt_A_speaker_start", "A_speaker_start", {"pt_music", nullptr}, nullptr},
        {"pt_A_light01_full", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_A_display01_full", nullptr, {"pt_bling", nullptr}, nullptr},
        {"pt_A_display02_full", nullptr, {"pt_dust", nullptr}, nullptr},
        {"pt_A_display03_full", nullptr, {"pt_magiccircle", nullptr}, nullptr},
        {"pt_A_display04_full", nullptr, {"pt_shine", nullptr}, nullptr},
        {"pt_A_display05_full", nullptr, {"pt_light_star", nullptr}, nullptr},
        {"pt_A_chair03_start", "A_chair03_start", {"pt_bat", "pt_light"}, nullptr},
        {"pt_A_chair04_start", nullptr, {"pt_ghost", nullptr}, nullptr},
        {"pt_A_chair05_start", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_A_chair06_idle", nullptr, {"pt_love", nullptr}, nullptr},
        {"pt_A_bed04_idle", nullptr, {"pt_zzz", nullptr}, nullptr},
        {"pt_A_bed04_end", nullptr, {"pt_dream", nullptr}, nullptr},
        {"pt_A_desk01_full", nullptr, {"pt_heart", nullptr}, nullptr},
        {"pt_A_scratcher_full", nullptr, {"pt_spark", nullptr}, nullptr},
        {"pt_B_light01_start", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_B_light02_full", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_B_bed01_start", nullptr, {"pt_collision", nullptr}, nullptr},
        {"pt_B_bed03_idle", "B_bed03_idle", {"pt_eye", nullptr}, nullptr},
        {"pt_B_bed03_end", nullptr, {"pt_aura", nullptr}, nullptr},
        {"pt_B_bed04_start", nullptr, {"pt_zzz", nullptr}, nullptr},
        {"pt_B_bed04_end", nullptr, {"pt_crash", nullptr}, nullptr},
        {"pt_B_desk01_start", nullptr, {"pt_point", nullptr}, nullptr},
        {"pt_B_desk01_start2", nullptr, {"pt_energy1", "pt_dust"}, "pt_monster"},
        {"pt_B_desk03_start", nullptr, {"pt_steam", nullptr}, nullptr},
        {"pt_B_display01_start", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_B_display01_idle", nullptr, {"pt_zzz", nullptr}, nullptr},
        {"pt_B_display01_end", nullptr, {"pt_bubble", nullptr}, nullptr},
        {"pt_B_display02_full", nullptr, {"pt_light", nullptr}, nullptr},
        {"pt_B_display03_full", nullptr, {"pt_steam", nullptr}, nullptr},
        {"B_display05_end", nullptr, {"pt_wave", nullptr}, nullptr},
        {"pt_B_display07_full", nullptr, {"pt_feel", nullptr}, nullptr},
        {"pt_B_display09_start", nullptr, {"pt_carrot", nullptr}, nullptr},
        {"pt_B_display10_start", nullptr, {"pt_dream", nullptr}, nullptr},
        {"pt_B_display12_full", nullptr, {"pt_ghost", nullptr}, nullptr},
    }};
    return cues;
}

} // namespace mb
