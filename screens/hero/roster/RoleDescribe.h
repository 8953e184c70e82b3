/*
 * Holds the labels, pictures and marks of the sheet, which are bound by name when the component is
 * registered. One public call refreshes them all, and the private methods split that work by group
 * and rely on its check that the hero has data.
 */
#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Image;
class Label;
class RoleData;
class SetRoleSkeleton;

// The sheet of the selected hero: his level, experience and statistics.
class RoleDescribe : public Component {
public:
    // Carries colour markup, so it suits only labels that read rich text.
    static constexpr const char* maxText = "<color=red>MAX</color>";

    void UpdateUI(RoleType roleType);

    Ref<Image> roleTypeIcon;
    // By hero.
    std::vector<Sprite> roleTypeSprites;
    // A skeleton dressed as the hero, unlike the flat sprite above.
    Ref<SetRoleSkeleton> roleTypeIcon2;
    Ref<Label> roleNameText;
    Ref<Label> roleText;
    Ref<Label> levelText;
    Ref<Label> expText;
    Ref<Image> expImage;
    // The three `up` images mark a running advert bonus.
    Ref<Label> hpText;
    Ref<Node> upHpImage;
    // This label and spellText each need a parent of their own, as one parent is shown and the
    // other hidden.
    Ref<Label> physicalText;
    Ref<Node> upPhysicalImage;
    Ref<Label> spellText;
    Ref<Node> upSpellImage;
    Ref<Label> attackSpeedText;
    Ref<Label> criticalChanceText;
    Ref<Label> hitRateText;
    Ref<Label> hasteText;
    Ref<Label> dodgeText;
    Ref<Label> physicalDefenseText;
    Ref<Label> spellDefenseText;
    Ref<Label> hpRegenText;

private:
    void ShowExperience(const RoleData& hero);
    void ShowAttack(const RoleData& hero);
    void ShowSurvival(const RoleData& hero);
};
