#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {
class GameObject;
class Label;
} // namespace mb

namespace mb::dravell {

// The rows of a sample panel's results, copied from its row template, or one message in their place.
class ResultTable {
public:
    // Rows stand this far apart, below the first at RowTop.
    static constexpr float RowTop = -700;
    static constexpr float RowStep = 75;

    void Bind(GameObject& panel, const char* contentName);
    // Destroys every row and hides the message.
    void Clear();
    void ShowMessage(const std::string& text);
    // A new visible row i, from the template, with its named labels set.
    GameObject* AddRow(int index, const std::vector<std::pair<const char*, std::string>>& texts);
    static void SetText(GameObject& row, const char* child, const std::string& text);

private:
    Ref<GameObject> content_;
    Ref<GameObject> rowTemplate_;
    Ref<Label> textResult_;
    std::vector<Ref<GameObject>> resultRows;
};

} // namespace mb::dravell
