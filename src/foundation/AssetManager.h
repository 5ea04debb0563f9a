/*
 * Gathers the game's sheets as public members of one registry object, so that code can read a
 * sheet by name or walk them all with ForEachSheet. BALANCE and LevelFactor copy their numbers out
 * of it, while LTV_Packages keeps pointers to rows inside it. Those pointers, and references to
 * the registry itself, are valid only until Reset destroys the object.
 */
#pragma once
#include "foundation/sheets/Entity_Ability.h"
#include "foundation/sheets/Entity_AdsFactor.h"
#include "foundation/sheets/Entity_BGM.h"
#include "foundation/sheets/Entity_Ball.h"
#include "foundation/sheets/Entity_BalloonSkin.h"
#include "foundation/sheets/Entity_CatGift.h"
#include "foundation/sheets/Entity_CatType.h"
#include "foundation/sheets/Entity_ChapterInfo.h"
#include "foundation/sheets/Entity_ChapterMission.h"
#include "foundation/sheets/Entity_Collection.h"
#include "foundation/sheets/Entity_DailyPlayPoint.h"
#include "foundation/sheets/Entity_DailyReward.h"
#include "foundation/sheets/Entity_DiceBoard.h"
#include "foundation/sheets/Entity_Equip.h"
#include "foundation/sheets/Entity_EventBeginner.h"
#include "foundation/sheets/Entity_EventDaily_Season.h"
#include "foundation/sheets/Entity_EventPassMission.h"
#include "foundation/sheets/Entity_EventPlace.h"
#include "foundation/sheets/Entity_EventSeasonPass.h"
#include "foundation/sheets/Entity_EventWork.h"
#include "foundation/sheets/Entity_Fish.h"
#include "foundation/sheets/Entity_Food.h"
#include "foundation/sheets/Entity_Furniture.h"
#include "foundation/sheets/Entity_Guest.h"
#include "foundation/sheets/Entity_Init.h"
#include "foundation/sheets/Entity_InstantEvent.h"
#include "foundation/sheets/Entity_LFactor.h"
#include "foundation/sheets/Entity_Lamp.h"
#include "foundation/sheets/Entity_Mission.h"
#include "foundation/sheets/Entity_MonthlyTime.h"
#include "foundation/sheets/Entity_Montly28Rewards.h"
#include "foundation/sheets/Entity_MontlyPass.h"
#include "foundation/sheets/Entity_Package.h"
#include "foundation/sheets/Entity_PictureBook.h"
#include "foundation/sheets/Entity_PlayPoint.h"
#include "foundation/sheets/Entity_PushEvent.h"
#include "foundation/sheets/Entity_Quest.h"
#include "foundation/sheets/Entity_Recommend.h"
#include "foundation/sheets/Entity_Sample.h"
#include "foundation/sheets/Entity_SeasonEvent.h"
#include "foundation/sheets/Entity_SeasonMission.h"
#include "foundation/sheets/Entity_SeasonTime.h"
#include "foundation/sheets/Entity_Shop.h"
#include "foundation/sheets/Entity_ShopAds.h"
#include "foundation/sheets/Entity_SignSkin.h"
#include "foundation/sheets/Entity_StepGacha.h"
#include "foundation/sheets/Entity_Theme.h"
#include "foundation/sheets/Entity_TimerSkin.h"
#include "foundation/sheets/Entity_TowerInfo.h"
#include "foundation/sheets/Entity_TowerProp.h"
#include "foundation/sheets/Entity_TravelDestination.h"
#include "foundation/sheets/Entity_TravelItem.h"
#include "foundation/sheets/Entity_TravelPictureInfo.h"
#include "foundation/sheets/Entity_UnitHeart.h"
#include "foundation/sheets/Entity_Work.h"
#include "foundation/sheets/Entity_WorkSkin.h"

#include <vector>

namespace mb {

// The run-wide registry of the sheets: every part of the game reaches a sheet as
// AssetManager::Instance().asset_<x>.list. Each sheet is read the first time it is used; the
// registry and its rows live until the engine is reset.
class AssetManager {
public:
    // Builds the registry on the first call and again on the first call after Reset. Fetch it anew
    // rather than storing the reference across a reset.
    static AssetManager& Instance();
    // Destroys the registry with its sheets and the package list; harmless when none has been
    // created. Row pointers taken earlier must not be used afterwards.
    static void Reset();

    // The limited-time packages of the shop, in sheet order; found on first use and kept.
    const std::vector<const Entity_Shop::Param*>& LTV_Packages();

    // Each sheet is listed twice in this class: as a member here and as a visit line in
    // ForEachSheet, in the same order. A new sheet needs both entries.
    Entity_Work asset_work;
    Entity_Equip asset_equip;
    Entity_Food asset_food;
    Entity_Ability asset_ability;
    // LTV_Packages filters this list once and keeps pointers to its rows, so the rows must stay
    // where they are after that first call.
    Entity_Shop asset_shop;
    Entity_Ball asset_ball;
    Entity_Fish asset_fish;
    Entity_Furniture asset_furniture;
    Entity_UnitHeart asset_unitHeart;
    Entity_Quest asset_quest;
    Entity_Mission asset_mission;
    Entity_CatType asset_catType;
    Entity_Package asset_package;
    Entity_DailyReward asset_dailyReward;
    Entity_Collection asset_collection;
    // Row order is part of the meaning here: BALANCE assigns values by position, not by a key. A
    // row inserted at the top would move every named value by one, so InitGold would receive what
    // was meant for InitOfflineTime. New rows belong at the end.
    Entity_Init asset_init;
    // LevelFactor copies the rows in sheet order and looks them up as level - 1, so the first row
    // is level 1 and a removed row shifts all levels after it.
    Entity_LFactor asset_lFactor;
    Entity_EventBeginner asset_eventBeginner;
    Entity_PushEvent asset_pushEvent;
    Entity_AdsFactor asset_adsFactor;
    // WorldMusic does not take its tracks from this sheet; its track numbers count through
    // ResourceManager's clip_bgm.
    Entity_BGM asset_bgm;
    Entity_Lamp asset_lamp;
    Entity_Theme asset_theme;
    Entity_SeasonEvent asset_seasonEvent;
    Entity_SeasonTime asset_seasonTime;
    Entity_CatGift asset_catGift;
    Entity_Guest asset_guest;
    Entity_EventPlace asset_eventPlace;
    Entity_InstantEvent asset_instantEvent;
    Entity_SeasonMission asset_seasonMission;
    // The member and its type are spelled differently, so a text search for one does not find the
    // other. asset_montly28Rewards below keeps the spelling of its type.
    Entity_MontlyPass asset_monthlyPass;
    Entity_MonthlyTime asset_monthlyTime;
    Entity_SignSkin asset_SignSkin;
    Entity_TimerSkin asset_TimerSkin;
    Entity_WorkSkin asset_WorkSkin;
    Entity_BalloonSkin asset_BalloonSkin;
    Entity_TowerProp asset_TowerProp;
    Entity_TowerInfo asset_TowerInfo;
    Entity_EventDaily_Season asset_eventDaily_Season;
    Entity_DailyPlayPoint asset_dailyPlayPoint;
    Entity_PlayPoint asset_playPoint;
    Entity_Montly28Rewards asset_montly28Rewards;
    Entity_DiceBoard asset_DiceBoard;
    Entity_StepGacha asset_StepGacha;
    Entity_PictureBook asset_PictureBook;
    Entity_ShopAds asset_ShopAds;
    Entity_EventSeasonPass asset_EventSeasonPass;
    Entity_EventPassMission asset_EventPassMission;
    Entity_EventWork asset_EventWork;
    Entity_TravelDestination asset_TravelDestination;
    Entity_TravelPictureInfo asset_TravelPictureInfo;
    Entity_TravelItem asset_TravelItem;
    Entity_ChapterInfo asset_ChapterInfo;
    Entity_ChapterMission asset_ChapterMission;
    Entity_Recommend asset_Recommend;
    Entity_Sample asset_sample;

    // Calls visit(list) with the list of every sheet the registry holds, in declared order.
    template <class Visit>
    void ForEachSheet(Visit&& visit) {
        // The visitor is called as a plain lvalue and not forwarded, because the same object is
        // used again for the next sheet. The lists hold different row types, so it has to be a
        // generic lambda or an overloaded callable. Each list is passed as the registry's own
        // object: a parameter of type auto& works on it directly, while plain auto asks for a
        // copy.
        visit(asset_work.list);
        visit(asset_equip.list);
        visit(asset_food.list);
        visit(asset_ability.list);
        visit(asset_shop.list);
        visit(asset_ball.list);
        visit(asset_fish.list);
        visit(asset_furniture.list);
        visit(asset_unitHeart.list);
        visit(asset_quest.list);
        visit(asset_mission.list);
        visit(asset_catType.list);
        visit(asset_package.list);
        visit(asset_dailyReward.list);
        visit(asset_collection.list);
        visit(asset_init.list);
        visit(asset_lFactor.list);
        visit(asset_eventBeginner.list);
        visit(asset_pushEvent.list);
        visit(asset_adsFactor.list);
        visit(asset_bgm.list);
        visit(asset_lamp.list);
        visit(asset_theme.list);
        visit(asset_seasonEvent.list);
        visit(asset_seasonTime.list);
        visit(asset_catGift.list);
        visit(asset_guest.list);
        visit(asset_eventPlace.list);
        visit(asset_instantEvent.list);
        visit(asset_seasonMission.list);
        visit(asset_monthlyPass.list);
        visit(asset_monthlyTime.list);
        visit(asset_SignSkin.list);
        visit(asset_TimerSkin.list);
        visit(asset_WorkSkin.list);
        visit(asset_BalloonSkin.list);
        visit(asset_TowerProp.list);
        visit(asset_TowerInfo.list);
        visit(asset_eventDaily_Season.list);
        visit(asset_dailyPlayPoint.list);
        visit(asset_playPoint.list);
        visit(asset_montly28Rewards.list);
        visit(asset_DiceBoard.list);
        visit(asset_StepGacha.list);
        visit(asset_PictureBook.list);
        visit(asset_ShopAds.list);
        visit(asset_EventSeasonPass.list);
        visit(asset_EventPassMission.list);
        visit(asset_EventWork.list);
        visit(asset_TravelDestination.list);
        visit(asset_TravelPictureInfo.list);
        visit(asset_TravelItem.list);
        visit(asset_ChapterInfo.list);
        visit(asset_ChapterMission.list);
        visit(asset_Recommend.list);
        // The sequence is written by hand. A member without a line here still compiles, but no
        // visitor would ever see its sheet.
        visit(asset_sample.list);
    }

private:
    // Points at rows owned by asset_shop and owns nothing itself. Being declared after the sheets,
    // it is destroyed before them, so the pointers do not outlive their rows within the object.
    std::vector<const Entity_Shop::Param*> _ltv_Package;
    // Tells "not searched yet" from "searched, none found", which an empty vector alone cannot. It
    // is not cleared during the registry's life, so shop rows changed after the first search are
    // not picked up; a new registry starts at false again.
    bool _ltvFound = false;
};

} // namespace mb
