/*
 * Shows the chosen option in a caption and builds the list of options anew each time it is opened.
 * The list lives in a node tree of its own with a high sorting order, and a tap on a row or
 * outside it closes it. Choices from rows and from code both go through SetValue, which clamps,
 * updates the caption and notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENT(Dropdown, Control, caption, listTemplate, rowTemplate, options, value)

namespace {

constexpr int kListSortingOrder = 30000;

// Below the box where there is room, otherwise above it as far as the screen allows; no taller than its rows.
void PlaceList(ScrollView& list, const Rect& box) {
    Node& node = *list.GetNode();
    // With both anchors on one point, sizeDelta is the node's size, as the lines below take it to
    // be.
    node.anchorMin = node.anchorMax = node.pivot = {0.5f, 0.5f};
    node.sizeDelta.x = box.Size().x;
    // The rows were only just added; the content's height is read next and must already include
    // them.
    Layout::Rebuild(node);
    node.sizeDelta.y = std::min(node.sizeDelta.y, list.content->Size().y);
    const float height = node.sizeDelta.y;
    const bool fitsBelow = box.min.y - height >= kCanvasRect.min.y;
    // For a box from -400 to -340, a screen bottom of -500 and a height of 300, the list would
    // reach down to -700, so it goes above, from -340 to -40.
    const float top = fitsBelow ? box.min.y : std::min(box.max.y + height, kCanvasRect.max.y);
    node.SetCanvasPosition({box.Center().x, top - height / 2});
}

}  // namespace

void Dropdown::OnCreate() {
    ShowCaption();
}

void Dropdown::OnHide() {
    Control::OnHide();
    // The list is not below this node, so it would stay open when the dropdown is hidden.
    CloseList();
}

// Keeps `value` and does not notify; a value beyond the new options shows an empty caption.
void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Without options this gives 0, because the outer max is applied last.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == value) return;
    value = index;
    ShowCaption();
    onValueChanged(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Usable() && !openList && !options.empty()) OpenList();
}

void Dropdown::OpenList() {
    openList = Node::Create("DropdownList");
    openList->Add<Canvas>()->sortingOrder = kListSortingOrder;
    // Created before the list, so it lies behind it and catches only the taps that miss the list.
    const auto outside = Node::Create("outside", openList);
    outside->FillParent();
    outside->Add<Button>()->onClick.Add(this, &Dropdown::CloseList);

    const auto list = listTemplate.Instantiate<ScrollView>(openList);
    list->GetNode()->SetActive(true);
    if (listHeight > 0) list->GetNode()->sizeDelta.y = listHeight;
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto row = rowTemplate.Instantiate(list->content);
        row->name = "option" + std::to_string(index);
        row->SetActive(true);
        row->FindInChildren<Label>()->text = options[index];
        row->Get<Button>()->onClick.Add(this, [this, index] {
            // Closes first, so listeners to the new value run after the list has been told to go.
            CloseList();
            SetValue(index);
        });
    }
    PlaceList(*list, GetNode()->CanvasBounds());
    if (const auto chosen = list->content->FindChild("option" + std::to_string(value))) list->Reveal(*chosen);
}

void Dropdown::CloseList() {
    if (openList) openList->Destroy();
}

void Dropdown::ShowCaption() {
    caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}
