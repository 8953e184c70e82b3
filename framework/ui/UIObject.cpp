/*
 * Runs a plain panel's closing, from freeing its template to destroying its node.
 */
#include "framework/ui/UIObject.h"

#include "framework/ui/UIManager.h"

void UIObject::Init(const std::any&) {
    CollectEffects(*transform);
}

void UIObject::Close() {
    if (url.empty()) throw QuillonFrameworkException();
    // A second pass would lower the manager's panel count twice.
    if (Closing() || IsDestroyed()) return;
    DestroyMask();
    UIManager::Instance().Release(url);
    BeginClose(*transform, {this, &UIObject::DestroyPanel});
}

void UIObject::DestroyPanel() {
    // Keeps the object alive until FinishClose has returned.
    const auto held = Held(this);
    UINode::Close();
    FinishClose();
}
