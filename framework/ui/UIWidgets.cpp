/*
 * Connects widget objects to the labels, images and scroll views of their nodes. Each button class
 * runs its base's Init first and then looks up one more child. UIScrollRect also holds the items
 * added to it and destroys them on removal.
 */
#include "framework/ui/UIWidgets.h"

#include <algorithm>
#include <utility>

#include "framework/services/LanguageManager.h"

namespace {

template <class T>
Ref<T> OfChild(const Node& node, std::string_view name) {
    const Ref<Node> child = node.FindChild(name);
    // Null when either the child or its component is missing.
    return child ? child->Find<T>() : nullptr;
}

}  // namespace

void UIText::SetText(std::string_view key) {
    // A key without a text empties the label instead of leaving the old words.
    srcText->text = LanguageManager::Instance().GetText(key).value_or("");
}

void UISimpleButton::Init(const std::any& param) {
    UIButton::Init(param);
    srcText = OfChild<Label>(*transform, "Text");
}

void UIImageButton::Init(const std::any& param) {
    UISimpleButton::Init(param);
    srcIcon = OfChild<Image>(*transform, "Icon");
}

void UIScrollRect::Init(const std::any&) {
    // Forgets the earlier items without destroying them.
    srcList.clear();
    srcRect = transform->Find<ScrollView>();
    content = transform->FindChild("Content");
}

void UIScrollRect::Add(const ObjectPtr<UINode>& node) {
    if (!content) throw QuillonFrameworkException(transform->Path() + " has no child 'Content'");
    node->transform->SetParent(content, Node::Keep::World);
    srcList.push_back(node);
}

void UIScrollRect::Remove(const ObjectPtr<UINode>& node) {
    // The argument may be the list's own entry.
    const ObjectPtr<UINode> removed = node;
    const auto first = std::ranges::find(srcList, removed.Shared(), &ObjectPtr<UINode>::Shared);
    if (first != srcList.end()) srcList.erase(first);
    // Destroyed even if it was not in the list.
    removed->Destroy();
}

void UIScrollRect::Clear() {
    // The list is emptied before the first item is destroyed, so code run by a Destroy cannot
    // disturb this loop by changing srcList.
    for (const auto& node : std::exchange(srcList, {})) node->Destroy();
}
