#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/CatKinds.h"

#include <map>
#include <vector>

namespace mb {

// The picture book: six books of entries, each listing items of its book's kind. An entry whose
// items are all owned may be claimed once; claims are saved, the owned flags of the entries not
// yet claimed are worked out again in memory.
class PictureBook : public MethodGroup<PictureBook> {
public:
    void CheckPictureBook(PictureBookType book, bool checkDot);
    void CheckAllPictureBooks();
    void AddNewPicture(int index, int length);
    bool OwnPictureBookData(int index) const;
    bool HaveNewPictureBook(PictureBookType book) const;
    bool IsNewPictureBook(int index, int subIndex) const;
    bool IsNewAllPictureBook(int index) const;
    void AddPictureBookData(int index);

    std::map<int, std::vector<bool>> newPictureBook;

protected:
    void ResetPictureBook() { newPictureBook.clear(); }

private:
    bool IsOwnedInBook(PictureBookType book, int itemId) const;
};

} // namespace mb
