/*
 * Gives names to the integer codes by which the rules tell work places apart: one set for kinds of
 * behaviour, one for particular sheet rows.
 */
#pragma once

namespace mb {

// The behaviour kinds of the work sheet's type column and the rows the rules name.
struct WorkType {
    // StagePort holds its own private copy of this value for counting kitchens, so the two must
    // change together.
    static constexpr int Cook = 1;
    static constexpr int Material = 2;
    static constexpr int Rest = 3;
    static constexpr int Function = 4;
    static constexpr int Premium = 8;
    // Work::IsEventWork accepts this kind and EventStandard, which sends both to event stages
    // instead of work skins.
    static constexpr int EventSeason = 11;
    static constexpr int EventStandard = 12;
    static constexpr int KittyHouse = 13;
};

struct WorkIndex {
    static constexpr int Soup = 0;
    static constexpr int Jar = 5;
    static constexpr int Juice = 7;
    static constexpr int Fishing = 10;
    static constexpr int Balloon = 12;
    static constexpr int Crane = 14;
    static constexpr int Fry = 17;
    static constexpr int FairyTree = 101;
    static constexpr int OfflineTree = 102;
    static constexpr int Ghost = 103;
    static constexpr int Herb = 104;
    static constexpr int IceCave = 105;
    static constexpr int Fountain = 106;
    static constexpr int Sloth = 107;
    static constexpr int MagicLibrary = 109;
    static constexpr int PictureStudio = 117;
    static constexpr int Butterfly = 401;
};

} // namespace mb
