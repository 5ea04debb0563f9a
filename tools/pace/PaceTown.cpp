/*
 * Keeps a list of standing works in step with the saved records in DataManager and moves them on
 * without a stage. The constructor attaches the town to the ports, and Open then rebuilds the list
 * from the saved works and cats. Build and Extend grow the town, while Step and Return pass time
 * and both end by selling the shelf. Records are shared rather than copied, so a change made
 * through a work here lands in the saved data too.
 */
#include "PaceTown.h"

#include "cats/UnitFactory.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "foundation/UnbiasedTime.h"
#include "stage/FieldMap.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

DataManager& Dm() {
    return DataManager::Instance();
}

} // namespace

PaceTown::PaceTown() {
    StagePort::Attach(this);
    ScreenPort::Attach(&mailTaker_);
}

PaceTown::~PaceTown() {
    ScreenPort::Detach(&mailTaker_);
    StagePort::Detach(this);
}

int PaceTown::ColorMapCount() const {
    return FieldMap::Count();
}

void PaceTown::Open() {
    LoadField();
    for (const std::shared_ptr<WorkData>& record : Dm().GetWorkDataAll())
        Stand(record);
    // Cats are matched by the saved work id, so every work must already stand. A work that has its
    // cat keeps it: a second cat with the same id is passed over.
    for (const std::shared_ptr<UnitData>& cat : Dm().mGameData.ltUnitData)
        for (const std::shared_ptr<Work>& work : works_)
            if (work->_data->_id == cat->_workId && !work->_unit) {
                work->_unit = std::make_shared<Unit>();
                work->_unit->_data = cat;
                work->_unit->_work = work;
            }
    if (Dm().mGameData.ltUnitData.empty() && !works_.empty()) Hire(works_.front());
    Dm().CheckHighestWorkIndex();
    Production::RouteMaterialWorks(works_);
}

void PaceTown::LoadField() {
    std::vector<Vector2Int> cells = FieldMap::Load(Dm().GetMapSize());
    Dm().SetFieldData(cells, false);
    Dm().SetFieldData(cells, true);
    Dm().CheckEmptyField();
}

std::optional<Vector2Int> PaceTown::FreeCell() const {
    for (Vector2Int cell : Dm().GetFieldData(false))
        if (!Dm().FindWorkData(cell.x, cell.y)) return cell;
    return std::nullopt;
}

// Makes no saved record itself: Open passes existing ones and Build a newly added one. Both route
// the material works afterwards, because the soup target set here overwrites whatever the record
// held.
std::shared_ptr<Work> PaceTown::Stand(const std::shared_ptr<WorkData>& record) {
    auto work = std::make_shared<Work>();
    work->_data = record;
    work->_asset = Dm().GetWorkAsset(record->_assetIndex);
    // As the stage staffs a work: a cook cooks its own dish, an ingredient goes to the soup until
    // the routing says otherwise.
    if (work->Type() == WorkType::Cook) record->_targetWorkIndex = work->Index();
    if (work->Type() == WorkType::Material) record->_targetWorkIndex = WorkIndex::Soup;
    works_.push_back(work);
    return work;
}

void PaceTown::Hire(const std::shared_ptr<Work>& work) {
    work->_data->_lastTargetTime = UnbiasedTime::Instance().Now();
    work->_unit = std::make_shared<Unit>();
    work->_unit->_data = UnitFactory::NewUnitData(work->_data->_id);
    work->_unit->_work = work;
    Dm().SaveWorkData();
}

std::shared_ptr<Work> PaceTown::Build(const Entity_Work::Param& row) {
    std::optional<Vector2Int> cell = FreeCell();
    const auto cost = Dm().GetWorkBuildCost(row);
    // The checks run left to right, so gold is taken only once a free cell is found and the price
    // is covered.
    if (!cell || Dm().GetGold() < cost.price || !Dm().AddGold(cost.price * -1.0f, true)) return nullptr;
    std::shared_ptr<Work> work = Stand(Dm().AddWorkData(row, cost.startLevel, cell->x, cell->y));
    if (row.is_needUnit()) Hire(work);
    Production::RouteMaterialWorks(works_);
    Dm().CheckEmptyField();
    Dm().CheckHighestWorkIndex();
    return work;
}

bool PaceTown::Extend() {
    if (!Dm().ExtendForest()) return false;
    // The cells are read again for the new map size, or FreeCell would go on searching the old
    // field.
    LoadField();
    ClaimMail();
    return true;
}

void PaceTown::ClaimMail() {
    // A copy of the list, so the loop stays valid if reading a mail changes the original.
    auto mails = Dm().mGameData.ltMailData;
    for (const std::shared_ptr<MailData>& mail : mails)
        Dm().ReadMail(mail);
}

void PaceTown::Step() {
    for (const std::shared_ptr<Work>& work : works_) {
        if (!work->_asset || !Dm().UpdateWorkTime(*work) || !work->_action) continue;
        // Emptied before the call, so a finished cycle is served once and an action set while
        // serving is kept for a later step.
        auto serve = std::exchange(work->_action, nullptr);
        serve();
    }
    SellShelf();
}

void PaceTown::SellShelf() {
    auto shelf = Dm().mGameData.ltFoodData;
    for (const std::shared_ptr<FoodData>& food : shelf)
        Dm().SellFood(food, true);
}

void PaceTown::Return() {
    Dm().CatchUpAll();
    Dm().ServerTimeOn(0);
    // The earnings popup's plain take button.
    if (Dm().CanReceiveOfflineGold()) {
        Dm().FundOfflineGold(false);
        Dm().FundOfflineEnergy(false);
        // Comes after both the gold and the energy are paid out.
        Dm().ResetOfflineTime();
    }
    SellShelf();
}

} // namespace mb
