/*
 * Fills a panel with copies of a template row, or shows one text label in their place. Bind has to
 * run first, because the other methods reach the scene through the references it stores. AddRow
 * leaves earlier rows standing, so a caller that redraws a page calls Clear before it.
 */
#include "platform/sample/ResultTable.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"

namespace mb::dravell {

void ResultTable::Bind(GameObject& panel, const char* contentName) {
    content_ = panel.FindDeep(contentName);
    rowTemplate_ = panel.FindDeep("ResultRowTemplate");
    if (GameObject* text = panel.FindDeep("textResult")) textResult_ = text->GetComponent<Label>();
}

void ResultTable::Clear() {
    for (const auto& row : resultRows)
        if (GameObject* object = row.TryGet()) GameObject::Destroy(object);
    resultRows = {};
    if (Label* text = textResult_.TryGet()) text->gameObject().SetActive(false);
}

void ResultTable::ShowMessage(const std::string& text) {
    // Clear also hides the label, so it has to come before the label is switched on.
    Clear();
    if (Label* label = textResult_.TryGet()) {
        label->gameObject().SetActive(true);
        label->SetText(text);
    }
}

void ResultTable::SetText(GameObject& row, const char* child, const std::string& text) {
    GameObject* object = row.FindDeep(child);
    if (Label* label = object ? object->GetComponent<Label>() : nullptr) label->SetText(text);
}

GameObject* ResultTable::AddRow(int index, const std::vector<std::pair<const char*, std::string>>& texts) {
    GameObject* original = rowTemplate_.TryGet();
    GameObject* content = content_.TryGet();
    if (!original || !content) return nullptr;
    GameObject* row = GameObject::Instantiate(*original, content);
    row->SetActive(true);
    // Row 0 sits at -700 and row 2 at -700 - 75 * 2 = -850.
    row->SetLocalPosition({0, RowTop - RowStep * float(index), 0});
    for (const auto& [child, text] : texts)
        SetText(*row, child, text);
    // Clear destroys just the rows recorded here.
    resultRows.push_back(row);
    return row;
}

} // namespace mb::dravell
