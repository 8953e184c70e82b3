#include "game/battle/view/ShowDamageText.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(ShowDamageText, Component, normalDamageColor, criticalDamageColor, shieldColor, textTemplate,
                   baseInitCount, normalBigScale, criticalBigScale, moveOffset_Normal, moveOffset_Boss, colorA, bigTime,
                   flyTime, radius_Normal, radius_Boss)

namespace {

constexpr Color kHealColor = Color::Rgb(0x00ff00);
constexpr Color kMissColor = Color::Rgb(0xd3d3d3);

// Wide enough for the float that the largest int rounds to.
std::int64_t Whole(float value) {
    return static_cast<std::int64_t>(value);
}

bool IsBigBoss(const RoleData& unit) {
    return unit.characterType() == CharacterType::monster && unit.monsterType() == MonsterType::bigBoss;
}

}  // namespace

void ShowDamageText::ShowText(const Ref<BaseRole>& unit, DamageTextType type, float value) {
    switch (type) {
        case DamageTextType::criticalDamage: return ShowDamage(unit, true, value);
        case DamageTextType::normalDamage: return ShowDamage(unit, false, value);
        case DamageTextType::addHP: return ShowAddHP(unit, value);
        case DamageTextType::miss: return ShowMiss(unit);
        case DamageTextType::addShield: return ShowAddShield(unit, value);
        case DamageTextType::none: return;
    }
}

void ShowDamageText::ShowDamage(const Ref<BaseRole>& unit, bool isCritical, float value) {
    Show(*unit, Format("-{0}", Whole(value)), isCritical ? criticalDamageColor : normalDamageColor, isCritical);
}

void ShowDamageText::ShowAddHP(const Ref<BaseRole>& unit, float value) {
    Show(*unit, Format("+{0}", Whole(value)), kHealColor);
}

void ShowDamageText::ShowMiss(const Ref<BaseRole>& unit) {
    Show(*unit, "Miss!", kMissColor);
}

void ShowDamageText::ShowAddShield(const Ref<BaseRole>& unit, float value) {
    Show(*unit, value > 0 ? Format("+{0}", Whole(value)) : "absorb", shieldColor);
}

void ShowDamageText::Show(const BaseRole& unit, std::string words, Color color, bool isCritical) {
    const Ref<Node> text = GetNewText();
    text->SetPosition(unit.GetNode()->Position());
    const Ref<Label> label = text->FindInChildren<Label>();
    label->text = std::move(words);
    label->color = color;
    TextFly(text, IsBigBoss(*unit.roleData), isCritical);
}

// From -1 to 1, any height as likely as another. Successive numbers draw from different bands, so that a volley of hits
// does not pile up in one spot.
float ShowDamageText::NextHeight() {
    constexpr int kBands = 5;
    constexpr int kBandStride = 2;
    band = (band + kBandStride) % kBands;
    return (static_cast<float>(band) + Random::Cosmetic().Range(0.0f, 1.0f)) * 2 / kBands - 1;
}

void ShowDamageText::TextFly(const Ref<Node>& text, bool overBigBoss, bool isCritical) {
    const float radius = overBigBoss ? radius_Boss : radius_Normal;
    const Vec2 scatter{Random::Cosmetic().Range(-radius, radius), radius * NextHeight()};
    const Vec2 start = text->LocalPosition() + scatter;
    const Vec2 end = start + (overBigBoss ? moveOffset_Boss : moveOffset_Normal);
    text->SetLocalPosition(start);

    const Ref<Label> label = text->FindInChildren<Label>();
    const float popScale = isCritical ? criticalBigScale : normalBigScale;
    Tweens::NewSequence(text)
        .Append(Tweens::Scale(label->GetNode(), popScale, bigTime).SetEase(Ease::OutBounce))
        .Append(Tweens::Fade(label, colorA, flyTime).SetEase(Ease::InQuad))
        .Join(Tweens::LocalMove(text, end, flyTime).SetEase(Ease::InQuad))
        .OnComplete(this, [this, text] { EnqueueText(text); });
}

void ShowDamageText::InitPool() {
    for (int i = 0; i < baseInitCount; ++i) EnqueueText(GenText());
}

Ref<Node> ShowDamageText::GenText() {
    return textTemplate.Instantiate(GetNode());
}

Ref<Node> ShowDamageText::GetNewText() {
    if (textPool.empty()) EnqueueText(GenText());
    const Ref<Node> text = textPool.front();
    textPool.pop_front();
    text->SetActive(true);
    text->SetAsLastSibling();
    return text;
}

void ShowDamageText::EnqueueText(const Ref<Node>& text) {
    text->SetActive(false);
    text->SetLocalPosition({});
    text->FindInChildren<Label>()->GetNode()->SetScale(1);
    textPool.push_back(text);
}
