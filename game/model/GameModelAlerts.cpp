/*
 * Shows text alerts on nodes that are reused. Each text takes a node from the front of
 * myAlertQueue, or a newly created one when the queue is empty, and the node stays in
 * showAlertList until the callback given to SetText hands it to RecyMyAlert, which hides and
 * queues it again.
 */
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/alerts/MyAlert.h"
#include "game/model/GameModel.h"

void GameModel::ShowAlert(const std::string& text) {
    if (!text.empty()) ShowAlert(std::vector{text});
}

void GameModel::ShowAlert(const std::vector<std::string>& texts) {
    const auto recycle = [this](const Ref<Node>& alert) { RecyMyAlert(alert); };
    int index = 0;
    for (const std::string& text : texts) {
        GetAlertTemplate()->Get<MyAlert>()->SetText(text, index++, {Owner::Forever(), recycle});
    }
}

Ref<Node> GameModel::GetAlertTemplate() {
    Ref<Node> alert;
    if (myAlertQueue.empty()) {
        IUIManager& panels = GI::UIMgr();
        alert = panels.Create("Prefabs/Panel/MyAlert", {}, PanelMaskMode::None, panels.AlertCanvas(), {})->GetNode();
    } else {
        alert = myAlertQueue.front();
        myAlertQueue.pop_front();
        alert->SetAsLastSibling();
        alert->SetActive(true);
    }
    showAlertList.push_back(alert);
    return alert;
}

void GameModel::RecyMyAlert(const Ref<Node>& alert) {
    myAlertQueue.push_back(alert);
    alert->SetActive(false);
    // Matches against the queue's copy because `alert` may refer to an element of showAlertList,
    // which the erase moves about.
    std::erase(showAlertList, myAlertQueue.back());
}
