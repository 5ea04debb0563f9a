/*
 * Upgrades a saved slot in place through a table indexed by step number, each entry pairing a key
 * with a conversion function. Proc picks the entry, and its function loads the key in the earlier
 * shape, builds the whole current value in memory and only then saves it. Records are matched
 * field by field by name, whatever the order of declaration. A standard exception on the way ends
 * the step with a report and false. Nothing here records which steps have run.
 */
#include "state/DataConvert.h"

#include "engine/core/Faults.h"
#include "state/BigNumberSlotCodec.h"
#include "state/records/EquipData.h"
#include "state/records/EventData.h"
#include "state/records/FoodData.h"
#include "state/records/MailData.h"
#include "state/records/PurchaseData.h"
#include "state/records/RecipeData.h"
#include "state/records/UnitData.h"
#include "state/records/WorkData.h"

#include <array>
#include <stdexcept>

namespace mb {
namespace {

using C = DataConvert;
using Convert = void (*)(std::string_view key, const ES3Settings& settings);

// An amount inside a record keeps mantissa and exponent as they are; its count is derived later.
BigNumber AsStored(const C::BigNumberV1& v1) {
    BigNumber amount;
    amount._f = v1._f;
    amount._e = v1._e;
    return amount;
}

void CopyEntries(const std::vector<int>& from, std::vector<int>& to) {
    // std::copy would write past the end of a shorter target. A shorter source is fine: the
    // entries after it keep their defaults.
    if (from.size() > to.size()) throw std::length_error("more entries than the current array holds");
    std::copy(from.begin(), from.end(), to.begin());
}

// Every field of the earlier record goes to the current field of the same name.
template <class From, class To>
void CopyField(std::string_view name, const From& from, To& to) {
    // A field of the same name whose type differs in any other way matches neither branch and
    // silently keeps its current default, so a changed type needs a branch of its own.
    if constexpr (std::is_same_v<From, C::BigNumberV1> && std::is_same_v<To, BigNumber>) {
        to = AsStored(from);
    } else if constexpr (std::is_same_v<From, To>) {
        // A cat's equipment slots fill the current, wider array from the front.
        if constexpr (std::is_same_v<To, std::vector<int>>)
            if (name == "_equipSlot") return CopyEntries(from, to);
        to = from;
    }
}

template <class Current, class Earlier>
Current Upgrade(const Earlier& earlier) {
    // Fields the earlier record lacks keep the values set here by default construction.
    Current current;
    ForEachField(earlier, [&](std::string_view name, const auto& from) {
        ForEachField(current, [&](std::string_view currentName, auto& to) {
            if (name == currentName) CopyField(name, from, to);
        });
    });
    return current;
}

template <class T>
void Same(std::string_view key, const ES3Settings& settings) {
    CloudData::Save(key, CloudData::Load(key, T{}, settings));
}

void Amount(std::string_view key, const ES3Settings& settings) {
    C::BigNumberV1 earlier = CloudData::Load(key, C::BigNumberV1{}, settings);
    // Unlike amounts inside records, a top-level amount goes through BigNumber's constructor.
    CloudData::Save(key, BigNumber(earlier._f, earlier._e));
}

template <size_t N>
void Fixed(std::string_view key, const ES3Settings& settings) {
    std::vector<int> earlier = CloudData::Load(key, std::vector<int>(N, 0), settings);
    // Checked first because begin() + N must not pass the end. With N = 3, five stored entries
    // lose the last two, while two entries throw.
    if (earlier.size() < N) throw std::length_error("the earlier array is shorter than the current one");
    CloudData::Save(key, std::vector<int>(earlier.begin(), earlier.begin() + N));
}

template <class Current, class Earlier>
void Records(std::string_view key, const ES3Settings& settings) {
    std::vector<Current> current;
    // The list is saved after the last entry is upgraded, so a throw midway stores no partial
    // list.
    for (const Earlier& earlier : CloudData::Load(key, std::vector<Earlier>{}, settings))
        current.push_back(Upgrade<Current>(earlier));
    CloudData::Save(key, current);
}

template <class Current, class Earlier>
void Record(std::string_view key, const ES3Settings& settings) {
    CloudData::Save(key, Upgrade<Current>(CloudData::Load(key, Earlier{}, settings)));
}

struct Step {
    const char* key;
    Convert convert;
    // Without this flag the step runs even when its key is absent, handing Load a fallback.
    bool presentOnly = false;
};

// The steps by index; a step without a key converts nothing.
const std::array<Step, C::MAX_CONVERT_NUMBER>& Steps() {
    // Position is the step number: "premiumBuild" is 0 and "bgmList" 31. The empty entry holds
    // place 22, and removing it would shift "fish" and all after it.
    static const std::array<Step, C::MAX_CONVERT_NUMBER> steps{{
        {"premiumBuild", &Same<std::vector<int>>},
        {"purchase", &Records<PurchaseData, C::PurchaseDataV1>},
        {"isBlock", &Same<bool>},
        {"vipPoint", &Same<int>},
        {"gold", &Amount},
        {"energy", &Amount},
        {"offlineGold", &Amount},
        {"offlineEnergy", &Amount},
        {"specialOrder", &Fixed<3>},
        {"dailyReward", &Fixed<3>, true},
        {"work", &Records<WorkData, C::WorkDataV1>, true},
        {"unit", &Records<UnitData, C::UnitDataV1>},
        {"food", &Records<FoodData, C::FoodDataV1>},
        {"ticket_gold", &Fixed<3>},
        {"ticket_heart", &Fixed<3>},
        {"ticket_treasure", &Fixed<2>},
        {"collection", &Same<std::map<int, std::vector<bool>>>},
        {"fakeAdsCount", &Same<int>},
        {"mainEvent", &Record<EventData, C::EventDataV1>},
        {"seasonEvent", &Record<EventData, C::EventDataV1>},
        {"pushEvent", &Same<std::vector<int>>},
        {"adsExp", &Same<int>},
        {nullptr, nullptr},
        {"fish", &Same<std::vector<int>>, true},
        {"ball", &Same<std::vector<int>>, true},
        {"mail", &Records<MailData, C::MailDataV1>, true},
        {"dailyFurniture", &Same<std::vector<int>>, true},
        {"achieve", &Same<std::map<int, std::vector<int64_t>>>, true},
        {"mission", &Same<std::map<int, std::vector<int>>>, true},
        {"recipe", &Records<RecipeData, C::RecipeDataV1>, true},
        {"equip", &Records<EquipData, C::EquipDataV1>, true},
        {"bgmList", &Same<std::vector<int>>},
    }};
    return steps;
}

} // namespace

bool DataConvert::Proc(const ES3Settings& settings, int _index) {
    if (_index < 0 || _index >= MAX_CONVERT_NUMBER) return true;
    const Step& step = Steps()[size_t(_index)];
    // The null test comes first, since a string_view cannot be made from a null key.
    if (!step.key || (step.presentOnly && !CloudData::KeyExists(step.key))) return true;
    try {
        step.convert(step.key, settings);
        return true;
    } catch (const std::exception& error) {
        Faults::Report("save", step.key, std::string("data convert error:") + error.what());
        return false;
    }
}

} // namespace mb
