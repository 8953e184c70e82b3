#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/FightEnums.h"

class BaseRole;

// The numbers that pop up over the units of one view and drift away. They are pooled.
class ShowDamageText : public Component {
public:
    void ShowText(const Ref<BaseRole>& unit, DamageTextType type, float value);
    void ShowDamage(const Ref<BaseRole>& unit, bool isCritical, float value);
    void ShowAddHP(const Ref<BaseRole>& unit, float value);
    void ShowMiss(const Ref<BaseRole>& unit);
    // A value of 0 or less is damage that the shield took.
    void ShowAddShield(const Ref<BaseRole>& unit, float value);

    Color normalDamageColor;
    Color criticalDamageColor;
    Color shieldColor;
    // Its root is put on the unit, and its label pops where the template has it.
    Template textTemplate;
    int baseInitCount = 10;
    float normalBigScale = 1.6f;
    float criticalBigScale = 3.2f;
    Vec2 moveOffset_Normal{30, 70};
    Vec2 moveOffset_Boss{30, 70};
    // The alpha that a number fades to.
    float colorA = 0.7f;
    float bigTime = 0.2f;
    float flyTime = 0.5f;
    // How far from the unit a number may start.
    float radius_Normal = 50;
    float radius_Boss = 75;

protected:
    void OnCreate() override { InitPool(); }

private:
    void InitPool();
    Ref<Node> GenText();
    Ref<Node> GetNewText();
    void EnqueueText(const Ref<Node>& text);
    void Show(const BaseRole& unit, std::string words, Color color, bool isCritical = false);
    Vec2 LeastCrowdedSpot(const Ref<Node>& text, float radius, float popScale) const;
    void TextFly(const Ref<Node>& text, bool overBigBoss, bool isCritical);

    std::deque<Ref<Node>> textPool;
    // Each number in the air: where it ends its drift, and the scale that it pops to.
    struct Flight {
        Vec2 end;
        float scale = 1;
    };
    std::map<const Node*, Flight> flights;
};
