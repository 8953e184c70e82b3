/*
 * Creates a unit for each filled slot and passes every button press on to all of them. Buttons are
 * connected in OnCreate, units are made in OnStart.
 */
#include "tools/viewer/ViewScene.h"

#include <array>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ViewScene, Component, m_list, m_grid, buttons)

namespace {

// The position decides which button runs which handler: buttons[3] calls ChangePSkin1.
constexpr std::array kHandlers{
    &ViewScene::AttackAnimation, &ViewScene::SkillAnimation, &ViewScene::WalkAnimation, &ViewScene::ChangePSkin1,
    &ViewScene::ChangePSkin2,    &ViewScene::ChangePSkin3,   &ViewScene::ChangePSkin4,  &ViewScene::ChangePSkin5,
    &ViewScene::ChangePSkin6,    &ViewScene::ChangeESkin1,   &ViewScene::ChangeESkin2,  &ViewScene::ChangeESkin3,
    &ViewScene::ChangeESkin4,    &ViewScene::ChangeESkin5,   &ViewScene::ChangeESkin6,
};

}  // namespace

void ViewScene::OnCreate() {
    m_instance = this;
    // Fewer buttons than handlers are fine; a button beyond the last handler makes at() throw.
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->onClick.Add(this, kHandlers.at(i));
}

void ViewScene::OnStart() {
    for (const Template& slot : m_list) {
        if (!slot) continue;
        const Ref<Node> unit = slot.Instantiate();
        m_unitList.push_back(unit->Add<ViewUnit>());
        m_grid->AddChild(unit);
    }
    m_grid->m_refresh = true;
}

void ViewScene::SetAnimation(std::string_view name) {
    for (const auto& unit : m_unitList) unit->SetAnimation(name, false);
}

void ViewScene::ChangeSkin(std::string_view name) {
    for (const auto& unit : m_unitList) unit->ChangeSkin(name);
    // Changing the skin clears the running clip, so idling is started again here.
    SetAnimation(ViewUnit::kIdle);
}
