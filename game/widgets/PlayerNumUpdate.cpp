/*
 * Keeps a label in step with one player figure, chosen by playerDataEnum. OnCreate shows the
 * current figure, hands it to the rolling text as its starting number, and subscribes to the one
 * event that matches the enum. That event runs UpdateText, which reads the figure afresh through
 * GetData.
 */
#include "game/widgets/PlayerNumUpdate.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ScrolNumberText.h"
#include "game/data/GameEvents.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(PlayerNumUpdate, BaseComponent, playerDataEnum)

void PlayerNumUpdate::OnCreate() {
    value = GetData();
    GetNode()->Get<Label>()->text = std::to_string(value);
    scrolNumberText = GetNode()->Add<ScrolNumberText>();
    scrolNumberText->SetBaseM_CurrentNum(value);
    // Comes last because UpdateText needs both value and scrolNumberText.
    AddEvent();
}

int PlayerNumUpdate::GetData() const {
    const PlayerData& player = DataManager::Instance().playerData;
    switch (playerDataEnum) {
        case PlayerDataEnum::Coin: return player.coin;
        case PlayerDataEnum::Intensify: return player.intensify;
        case PlayerDataEnum::Diamond: return player.diamond;
        case PlayerDataEnum::Tickets: return player.tickets;
        case PlayerDataEnum::Score: return GameModel::Instance().roleScore();
        case PlayerDataEnum::None: break;
    }
    // None reads as 0 and AddEvent subscribes it to nothing, so its label stays at 0.
    return 0;
}

// Has to cover the same enumerators as GetData: one without a case here would be read at creation
// and then not refreshed by an event.
void PlayerNumUpdate::AddEvent() {
    const auto update = [this] { UpdateText(); };
    switch (playerDataEnum) {
        case PlayerDataEnum::Coin: BaseComponent::AddEvent<CoinEvent>(update); break;
        case PlayerDataEnum::Intensify: BaseComponent::AddEvent<IntensifyEvent>(update); break;
        case PlayerDataEnum::Diamond: BaseComponent::AddEvent<DiamondEvent>(update); break;
        case PlayerDataEnum::Tickets: BaseComponent::AddEvent<TicketsEvent>(update); break;
        case PlayerDataEnum::Score: BaseComponent::AddEvent<RoleScoreEvent>(update); break;
        case PlayerDataEnum::None: break;
    }
}

void PlayerNumUpdate::UpdateText() {
    const int current = GetData();
    // Going from 100 to 150 starts a roll; a second event at 150 starts none.
    if (current != value) scrolNumberText->ScrolToNumber(current, "", "f0");
    value = current;
}
