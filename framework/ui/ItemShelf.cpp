#include "framework/ui/ItemShelf.h"

#include <algorithm>

#include "framework/core/QuillonFrameworkException.h"

void ItemShelf::Init(const Ref<Node>& containerNode) {
    container = containerNode;
    tran_template = container->FindChild("Template");
    if (tran_template) tran_template->SetActive(false);
    tran_hideRoot = container->FindChild("HideRootObj");
    if (tran_hideRoot) return;
    tran_hideRoot = Node::Create("HideRootObj", container);
    // Hidden, it takes no place in the container's layout.
    tran_hideRoot->SetActive(false);
}

Ref<Node> ItemShelf::Acquire(const Template& pref) {
    std::erase_if(objPool, [](const Ref<Node>& idle) { return !idle || idle->Doomed(); });
    Ref<Node> item;
    if (objPool.empty()) {
        if (!pref && !tran_template) throw QuillonFrameworkException(container->Path() + " has no child 'Template'");
        item = (pref ? pref : Template(tran_template)).Instantiate(container);
    } else {
        item = objPool.back();
        objPool.pop_back();
        item->SetParent(container);
    }
    item->SetActive(true);
    return item;
}

// The way there and back changes nothing local, so the item returns to its place even if the container has moved.
void ItemShelf::JustReleaseItem(const Ref<Node>& item) {
    if (!item || std::ranges::count(objPool, item) > 0) return;
    item->SetActive(false);
    item->SetParent(tran_hideRoot);
    objPool.push_back(item);
}
