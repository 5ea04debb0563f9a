/*
 * Works out which picture-book entries can be claimed and records the claims. A check sets one
 * owned flag per listed item for the unclaimed entries of a book, and the query methods read those
 * flags, so an entry that has not been checked is not reported as new. A claim puts the entry's
 * index into the saved list and drops its flags, after which later checks skip it.
 */
#include "collections/PictureBook.h"

#include "collections/CollectionsHudPort.h"
#include "economy/FlowPort.h"
#include "foundation/AssetManager.h"
#include "foundation/defRewardType.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

constexpr const char* PictureBookKey = "pictureBookData";

// An empty list counts as all set, so an entry without items is complete once it has been checked.
bool AllSet(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

bool IsBook(PictureBookType book) {
    return int(book) >= int(PictureBookType::CatType) && int(book) < int(PictureBookType::End);
}

// The reward type whose owned test stands for an item of each book after the cat book.
constexpr int BookRewardTypes[] = {
    defRewardType::None,       defRewardType::EQUIP,     defRewardType::FURNITURE,
    defRewardType::TOWER_PROP, defRewardType::SKIN_WORK, defRewardType::SKIN_TIMER,
};

} // namespace

// The enum's number indexes BookRewardTypes directly, so the table's order must match the enum and
// IsBook must have accepted the book first.
bool PictureBook::IsOwnedInBook(PictureBookType book, int itemId) const {
    DataManager& dm = DataManager::Instance();
    if (book == PictureBookType::CatType) {
        const auto& cats = dm.mGameData.ltUnitData;
        return std::any_of(cats.begin(), cats.end(), [&](const auto& cat) { return cat->_type == itemId; });
    }
    return dm.IsOwnItem(BookRewardTypes[int(book)], itemId, -1);
}

void PictureBook::CheckPictureBook(PictureBookType book, bool checkDot) {
    if (!IsBook(book)) return;
    for (const Entity_PictureBook::Param* row : AssetManager::Instance().asset_PictureBook.list) {
        if (row->type != book || OwnPictureBookData(row->index)) continue;
        // Sizes the vector to the item count before the loop writes by position; flags left from
        // an earlier check are overwritten.
        AddNewPicture(row->index, int(row->limitValue.size()));
        std::vector<bool>& flags = newPictureBook[row->index];
        for (size_t i = 0; i < row->limitValue.size(); ++i)
            flags[i] = IsOwnedInBook(book, row->limitValue[i]);
    }
    // Has to follow the loop, because HaveNewPictureBook reads the flags just written. The mark is
    // only switched on here; nothing in this check switches it off.
    if (checkDot && HaveNewPictureBook(book) && FlowPort::Current().IsStageScene())
        CollectionsHudPort::Current().SetPictureBookDotMark(true);
}

void PictureBook::CheckAllPictureBooks() {
    for (int book = int(PictureBookType::CatType); book < int(PictureBookType::End); ++book)
        CheckPictureBook(PictureBookType(book), true);
}

// Creates the entry when missing and keeps flags that still fit; a negative length becomes zero.
void PictureBook::AddNewPicture(int index, int length) {
    std::vector<bool>& flags = newPictureBook[index];
    flags.resize(size_t(std::max(length, 0)), false);
}

bool PictureBook::OwnPictureBookData(int index) const {
    // A negative index passes for already claimed, which keeps such rows out of the checks and
    // makes AddPictureBookData ignore them.
    if (index < 0) return true;
    const auto& claimed = DataManager::Instance().mGameData.pictureBookData;
    return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
}

bool PictureBook::HaveNewPictureBook(PictureBookType book) const {
    for (const Entity_PictureBook::Param* row : AssetManager::Instance().asset_PictureBook.list) {
        if (row->type != book || OwnPictureBookData(row->index)) continue;
        auto it = newPictureBook.find(row->index);
        if (it != newPictureBook.end() && AllSet(it->second)) return true;
    }
    return false;
}

bool PictureBook::IsNewPictureBook(int index, int subIndex) const {
    auto it = newPictureBook.find(index);
    return it != newPictureBook.end() && subIndex >= 0 && size_t(subIndex) < it->second.size() &&
           it->second[size_t(subIndex)];
}

bool PictureBook::IsNewAllPictureBook(int index) const {
    auto it = newPictureBook.find(index);
    return it != newPictureBook.end() && AllSet(it->second);
}

// Refuses a repeated claim but does not look at the owned flags; IsNewAllPictureBook answers
// whether the entry is complete.
void PictureBook::AddPictureBookData(int index) {
    if (OwnPictureBookData(index)) return;
    DataManager& dm = DataManager::Instance();
    dm.mGameData.pictureBookData.push_back(index);
    newPictureBook.erase(index);
    dm.WriteKey(PictureBookKey, dm.mGameData.pictureBookData);
}

} // namespace mb
