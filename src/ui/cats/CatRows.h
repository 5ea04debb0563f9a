#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace mb {

class GameObject;
class TextureWidget;
class Unit;

// What the cat lists share in each row: the cat's name, the row's id (the cat's record index, which
// every row handler finds its cat by), its skill badges, its hearts, and its portrait, which is
// queued and drawn one every second frame so that a long list opens at once.
class CatRows {
public:
    // Row objects are named this, with their number after it.
    static constexpr const char* RowName = "row";

    static void SetName(GameObject& row, int child, const Unit& cat);
    static void SetRowId(GameObject& row, const Unit& cat);
    static void ShowHeart(GameObject* group, const Unit& cat);
    // The cat of the row that holds `from` (the pressed button, or an icon inside a group of the
    // row): the first of the stage's cats whose index is the row's id, or none.
    static std::shared_ptr<Unit> CatOf(const GameObject* from);
    static std::shared_ptr<Unit> CatByIndex(int index);
    static std::vector<std::shared_ptr<Unit>> Cats();

    // The queue of portraits: cleared with each rebuild of the list.
    void Clear();
    void Queue(int index, TextureWidget* texture);
    // Runs one request every second frame while the list shows.
    static Routine Run(std::shared_ptr<CatRows> rows);

private:
    std::deque<std::function<void()>> pending;
    bool setting = false;
};

} // namespace mb
