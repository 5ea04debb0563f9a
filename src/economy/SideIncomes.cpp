/*
 * Pays the incomes that come from outside normal work, each worked out as the average gold or
 * energy income times a balance or sheet value and, for some, ability factors. The functions that
 * only compute an amount are kept apart from those that pay it, so a screen can show an amount
 * without granting it. Energy shown at a position is added by the icon's callback; the other
 * payments are made at once.
 */
#include "economy/SideIncomes.h"

#include "economy/Abilities.h"
#include "economy/HudPort.h"
#include "economy/StagePort.h"
#include "economy/WorkTypes.h"
#include "foundation/BALANCE.h"
#include "foundation/Singleton.h"
#include "foundation/UnbiasedTime.h"
#include "foundation/sheets/ShopKinds.h"
#include "state/DataManager.h"

namespace mb {
namespace {

constexpr int AutoBalloonRow = 111;
constexpr float AutoBalloonBonus = 1.2f;

BALANCE& Balance() {
    return Singleton<BALANCE>::Instance();
}

void ShowEnergy(Vec3 position, BigNumber energy) {
    // The energy is added only when the HUD runs this callback. It is captured by value, because
    // this function may have returned by then.
    HudPort::Current().ShowEnergyIcon(position, energy,
                                      [energy] { DataManager::Instance().AddEnergy(energy, true); });
}

} // namespace

void SideIncomes::GetUmbrellaEnergy(const Work& work, Vec3 position) {
    BigNumber energy = DataManager::Instance().GetAverageEnergyIncome() * float(work._asset->completeTime);
    ShowEnergy(position, energy);
}

BigNumber SideIncomes::GetFrogEnergy() {
    DataManager& dm = DataManager::Instance();
    return dm.GetAverageEnergyIncome() * float(Balance().Income_Frog) *
           dm.AbilityFactor(Abilities::FrogEnergy);
}

void SideIncomes::FundFrogEnergy() {
    DataManager::Instance().AddEnergy(GetFrogEnergy(), true);
    DataManager::Instance().AddAchieveValue(defAchieveIndex::Frog, 1);
}

BigNumber SideIncomes::GetGhostEnergy() {
    auto ghost = StagePort::Current().GetWork(WorkIndex::Ghost);
    // Without a ghost work the amount is zero, and both funding functions then do nothing, so no
    // empty icon appears.
    if (!ghost) return BigNumber();
    return DataManager::Instance().GetAverageEnergyIncome() * float(ghost->_asset->maxValue);
}

void SideIncomes::FundGhostEnergy() {
    BigNumber energy = GetGhostEnergy();
    if (!energy.IsZero()) DataManager::Instance().AddEnergy(energy, true);
}

void SideIncomes::FundGhostEnergy(Vec3 position) {
    BigNumber energy = GetGhostEnergy();
    if (!energy.IsZero()) ShowEnergy(position, energy);
}

BigNumber SideIncomes::GetScreenShotGold() {
    DataManager& dm = DataManager::Instance();
    // Stays 1 without a picture studio, so the photo still pays its basic gold.
    float studio = 1;
    if (auto work = StagePort::Current().GetWork(WorkIndex::PictureStudio))
        studio = float(work->_asset->maxValue);
    return dm.GetAverageGoldIncome() * float(Balance().Income_ScreenShot) *
           dm.AbilityFactor(Abilities::PhotoGold) * studio;
}

void SideIncomes::FundScreeshotGold() {
    screenShotMissionOn = 0;
    DataManager& dm = DataManager::Instance();
    dm.AddGold(GetScreenShotGold(), true);
    dm.AddAchieveValue(defAchieveIndex::CaptureMission, 1);
    dm.AddMissionValue(defMissionIndex::CaptureMission, 1);
    dm.CountRunningSeasonMission(int(ChapterMissionType::CaptureMission),
                                 int(EventPassMissionType::CaptureMission), SeasonMissions::None);
}

SideIncomes::JiniIncome SideIncomes::CheckJiniIncome() {
    DataManager& dm = DataManager::Instance();
    // The factor is returned beside the gold. With an ability factor of 1.5 and a balance value of
    // 200 it is 300, so the gold is 300 times the average income.
    float factor = dm.AbilityFactor(Abilities::JarIncome) * float(Balance().Income_Jini);
    return {dm.GetAverageGoldIncome() * factor, factor};
}

void SideIncomes::GetJiniIncome() {
    DataManager& dm = DataManager::Instance();
    auto jar = dm.GetWorkData(WorkIndex::Jar);
    // An empty jar pays nothing and counts for no mission.
    if (!jar || jar->_currentValue == 0) return;
    // The jar is emptied, its time restarted and the work data saved before the gold is added, so
    // a second call finds it empty and can't pay twice.
    jar->_currentValue = 0;
    jar->_lastTargetTime = UnbiasedTime::Instance().Now();
    dm.SaveWorkData();
    dm.AddAchieveValue(defAchieveIndex::Jar, 1);
    dm.AddMissionValue(defMissionIndex::Jar, 1);
    dm.CountRunningSeasonMission(int(ChapterMissionType::Jar), int(EventPassMissionType::Jar),
                                 int(defSeasonMissionIndex::Jar));
    dm.AddGold(CheckJiniIncome().gold, true);
}

BigNumber SideIncomes::CheckBalloonIncome() {
    DataManager& dm = DataManager::Instance();
    float factor = dm.AbilityFactor(Abilities::BalloonIncome);
    // The purchase bonus multiplies the ability factor instead of adding to it: 1.5 becomes 1.8,
    // not 1.7.
    if (dm.IsAlreadyPurchase(AutoBalloonRow)) factor *= AutoBalloonBonus;
    return dm.GetAverageGoldIncome() * float(Balance().Income_Balloon) * factor;
}

void SideIncomes::GetBalloonIncome() {
    DataManager::Instance().AddGold(CheckBalloonIncome(), true);
}

} // namespace mb
