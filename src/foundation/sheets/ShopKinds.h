/*
 * Names the integers that sheet rows carry. The rows keep plain ints, and accessors such as
 * K_season() and K_exposePeriod_Shop() cast them to these types and back. Each enumeration has int
 * as its fixed base, so a number without a member survives the cast unchanged and a switch over a
 * kind must expect it. Changing a member's value changes which existing rows it refers to.
 */
#pragma once

namespace mb {

// The kinds that key the sheets of shops, packages, rewards, missions and events.
// Each member's value is the number in the sheet column; a column may hold a value no member names.

// Entity_Shop.index, exposePeriod_Shop of the skin sheets
enum class ShopKind : int {
    // Zero is a real member, so a skin row whose exposePeriod_Shop was left at its default of 0
    // reads as this kind, not as none.
    뽑기 = 0,
    고양이변경_ = 1,
    // Members are not listed in number order. The numbers 0 to 49 are all taken, so look through
    // the whole list before giving a new member its value.
    고양이스킬변경 = 35,
    외형_변경 = 2,
    가구점_새로고침 = 38,
    우산 = 3,
    두더지 = 27,
    요정의나무 = 101,
    백조 = 4,
    펭귄낚시꾼패키지 = 28,
    거대거북이 = 102,
    유령 = 103,
    비기너패스 = 6,
    얼음_조각 = 105,
    _3색_소스 = 106,
    월정액 = 7,
    월정액_B = 8,
    잼30 = 9,
    잼200 = 10,
    잼1000 = 11,
    잼4500 = 12,
    잼12000 = 13,
    잼25000 = 14,
    골드1 = 15,
    골드2 = 16,
    골드3 = 17,
    에너지1 = 18,
    에너지2 = 19,
    에너지3 = 20,
    가구코인 = 21,
    가구코인_B = 22,
    가구코인_C = 23,
    가구 = 24,
    가구_B = 25,
    가구_C = 26,
    친구_호랑이패키지 = 29,
    내가_왕이다패키지 = 30,
    고양이_로봇_패키지 = 31,
    벚꽃사슴_패키지 = 32,
    재료_지원_일일_패키지 = 33,
    달걀아리_패키지 = 34,
    시바개귀여워_패키지 = 37,
    프로게이머_패키지 = 36,
    마술봉 = 5,
    메론빵거북_패키지 = 39,
    여행을_떠나요 = 40,
    재료_지원_패키지1_ = 41,
    재료_지원_패키지2 = 42,
    재료_지원_패키지3 = 43,
    우무문어_패키지 = 44,
    일일미션패스 = 45,
    야옹이_스킨_패키지 = 46,
    딸기_스킨_패키지 = 47,
    씽씽이_패키지 = 48,
    야옹이_열기구_패키지 = 49,
    나무늘보_레벨1 = 107,
    나무늘보_레벨2 = 108,
    나무늘보_레벨3 = 109,
    일일패키지 = 110,
    일일미션패스2 = 112,
    이벤트패스 = 120,
};

// Entity_Shop.shopType
enum class ShopTypeKind : int {
    // The underscore stands for the minus sign: this is -1, while ShopTypeKind1 is 1.
    ShopTypeKind_1 = -1,
    ShopTypeKind0 = 0,
    ShopTypeKind1 = 1,
    ShopTypeKind2 = 2,
    ShopTypeKind3 = 3,
    ShopTypeKind4 = 4,
};

// Entity_Shop.eventType, season of Entity_EventBeginner and Entity_EventDaily_Season
enum class SeasonEventKind : int {
    // Numbering starts at 1, so a step row's default season of 0 matches no event.
    Halloween_1 = 1,
    X_mas_1 = 2,
    NewYear_1 = 3,
    Valentine_1 = 4,
    cherryBlossoms_1 = 5,
    EasterDay_1 = 6,
    children_1 = 7,
    download20m = 8,
    summer = 9,
};

// Entity_Package.index
enum class PackageKind : int {
    보석_50 = 1,
    보석_100 = 5,
    보석_500 = 12,
    보석_700 = 48,
    보석_300 = 24,
    보석_1000 = 0,
    보석_2000 = 8,
    보석_3000 = 4,
    보석_4000 = 9,
    보석_6000 = 10,
    보석_10000 = 11,
    가구코인_300 = 37,
    가구코인_500 = 25,
    골드_1시간 = 2,
    골드_3시간 = 6,
    골드티켓1시간_x5 = 13,
    골드티켓3시간_x5 = 14,
    골드티켓6시간_x5 = 15,
    에너지_1시간 = 3,
    에너지_3시간 = 7,
    에너지티켓1시간_x5 = 16,
    에너지티켓3시간_x5 = 17,
    에너지티켓6시간_x5 = 18,
    보물상자티켓_노말_x_5 = 19,
    보물상자티켓_골드_x_3 = 20,
    재료_360 = 33,
    재료_100 = 49,
    재료_50 = 50,
    재료_20 = 34,
    푸딩_1 = 42,
    푸딩_3 = 43,
    푸딩_5 = 44,
    푸딩_20 = 41,
    호랑이 = 21,
    내가왕이다_코스튬 = 22,
    내가왕이다_가구 = 23,
    고양이로봇 = 26,
    고양이로봇_우주가구 = 27,
    크리스마스_가구 = 28,
    새해_설날_의상_남아 = 29,
    새해_설날_의상_여아 = 30,
    새해_가구 = 31,
    벚꽃사슴 = 32,
    달걀아리 = 35,
    소다해파리 = 36,
    프로게이머_코스튬 = 38,
    프로게이머_가구 = 39,
    // Shops and packages are numbered apart: this name is 40 here but 37 in ShopKind. Map between
    // the two by member, not by casting the number.
    시바개귀여워_패키지 = 40,
    메론빵거북이 = 45,
    여행을떠나요_손님 = 46,
    여행을떠나요_코스튬 = 47,
    우무문어_패키지 = 51,
    요정의나무 = 101,
    거대거북이 = 102,
    유령 = 103,
    얼음조각 = 105,
    _3색소스 = 106,
    유튜브_구독자_15만_달성 = 200,
    유튜브_구독자_40만_장비 = 201,
    유튜브_구독자_40만_램프 = 202,
};

// Entity_DailyReward.index
enum class DailyRewardKind : int {
    // The first four groups take three numbers each, so coin_B is 3 * 3 + 1 = 10; the fish group
    // runs on from 12 with six.
    gem_A = 0,
    gem_B = 1,
    gem_C = 2,
    gold_A = 3,
    gold_B = 4,
    gold_C = 5,
    energy_A = 6,
    energy_B = 7,
    energy_C = 8,
    coin_A = 9,
    coin_B = 10,
    coin_C = 11,
    fish_A = 12,
    fish_B = 13,
    fish_C = 14,
    fish_D = 15,
    fish_E = 16,
    fish_F = 17,
};

// Entity_ShopAds.category (stored as the enumeration)
enum class ShopAdsKind : int {
    Event = 0,
    Pass = 1,
    Etc = 2,
};

// Entity_DiceBoard.type (stored as the enumeration)
enum class DiceRewardType : int {
    // None is -1 because 0 is a real type; a zeroed value therefore reads as Board.
    None = -1,
    Board = 0,
    Complete = 1,
    Repeat = 2,
};

// Entity_StepGacha.type (stored as the enumeration)
enum class GachaRewardType : int {
    None = -1,
    Normal = 0,
    Proceed = 1,
    Repeat = 2,
};

// Entity_ChapterMission.missiontype
enum class ChapterMissionType : int {
    SellFood = 0,
    Gacha = 1,
    Equip = 2,
    Feed = 3,
    Balloon = 4,
    ViewAds = 5,
    CaptureMission = 6,
    Jar = 7,
    Crane = 8,
    Fishing = 9,
    Miniroom = 10,
    EventAll = 11,
};

} // namespace mb
