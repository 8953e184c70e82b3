#pragma once

#include "framework/ui/UIPanelComponent.h"
#include "game/data/StaticData.h"
#include "screens/hero/skins/CloakPictures.h"

class Button;
class Label;

// Shows a hero's cloak and sells its next level for watched adverts. The parameter is his RoleType.
class ShowRoleCloakPanel : public UIPanelComponent, public CloakPictures {
public:
    static constexpr const char* kPath = "Prefabs/Panel/ShowRoleCloakPanel";
    static constexpr int maxLevel = StaticData::roleMaxCloakCount;

    void Init(const std::any& param) override;
    void Oninit();
    void ClcikGetBtn();
    void ClickCloseBtn() { Close(); }

    Ref<Label> titleText;
    // The bonuses to hit points and to attack.
    Ref<Label> effect1Text;
    Ref<Label> effect2Text;
    Ref<Label> descriptionText;
    Ref<Button> closeBtn;
    Ref<Image> iconImage;
    // The adverts watched towards the next level.
    Ref<Image> valueImage;
    Ref<Label> valueText;
    Ref<Button> getBtn;
    RoleType roleType{};

protected:
    void OnCreate() override;

private:
    void ShowOffer(const Cloak& cloak);
};
