/*
 * Turns fight results into short coloured texts that pop, drift and fade over a unit. Except for
 * the type none, every request ends in Show, which takes a node from the pool, places it on the
 * unit, writes its label and hands it to TextFly. TextFly picks a start with LeastCrowdedSpot,
 * records the flight and runs the animation, at whose end EnqueueText resets the node and pools it
 * again. The flights map tells the next number where the present ones are heading.
 */
#include "game/battle/view/ShowDamageText.h"

#include <algorithm>
#include <limits>
#include <vector>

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

// A volley can bring a dozen numbers to one unit within a blink, so each new one looks at a few spots and takes the
// first free one, or the one where it covers least of the numbers still in the air. It looks near the unit first, and
// while those spots are taken further out, up to its whole range.
constexpr int kSpotsTried = 32;
constexpr float kNearestReach = 0.45f;

struct Box {
    Vec2 centre;
    Vec2 half;
};

// The area that two boxes share, or 0 if they lie apart or only touch. Half sizes of 20 by 10 with
// centres 30 apart in x share 10 by 20, which is 200.
float Covered(const Box& a, const Box& b) {
    const float width =
        std::min(a.centre.x + a.half.x, b.centre.x + b.half.x) - std::max(a.centre.x - a.half.x, b.centre.x - b.half.x);
    const float height =
        std::min(a.centre.y + a.half.y, b.centre.y + b.half.y) - std::max(a.centre.y - a.half.y, b.centre.y - b.half.y);
    return width > 0 && height > 0 ? width * height : 0;
}

// Where the number's label will lie once it has popped, in the holder's space.
Box LabelBox(const Node& root, Vec2 at, float scale) {
    const Label& label = *root.FindInChildren<Label>();
    // Only the label is scaled, so its offset from the root stays as it is. A preferred size of 40
    // by 20 at scale 1.6 gives half sizes of 32 by 16.
    return {at + label.GetNode()->LocalPosition(), label.PreferredSize() * (scale / 2)};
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
    // The words must be in place before TextFly, because LabelBox measures the label to find a
    // free spot.
    label->text = std::move(words);
    label->color = color;
    TextFly(text, IsBigBoss(*unit.roleData), isCritical);
}

// A spot around where the text stands now.
Vec2 ShowDamageText::LeastCrowdedSpot(const Ref<Node>& text, float radius, float popScale) const {
    std::vector<Box> others;
    for (const Ref<Node>& other : GetNode()->Children()) {
        const auto flight = flights.find(other.Get());
        // Leaves out the number being placed, the pooled ones and children without a recorded
        // flight.
        if (other == text || !other->ActiveSelf() || flight == flights.end()) continue;
        // It is still drifting, and may drift into a spot that is free now.
        others.push_back(LabelBox(*other, other->LocalPosition(), flight->second.scale));
        others.push_back(LabelBox(*other, flight->second.end, flight->second.scale));
    }
    const Vec2 origin = text->LocalPosition();
    const Box here = LabelBox(*text, origin, popScale);
    Vec2 best = origin;
    float leastCovered = std::numeric_limits<float>::max();
    // The first spot always beats the starting maximum, so with nothing else in the air it is
    // taken at once. The search ends early as soon as a spot covers nothing.
    for (int i = 0; i < kSpotsTried && leastCovered > 0; ++i) {
        // With a radius of 50 the reach grows from 22.5 at i = 0 to 36.25 at i = 16 and about 49.1
        // at i = 31. It bounds each axis by itself, so the spots fill a square.
        const float reach = radius * (kNearestReach + (1 - kNearestReach) * static_cast<float>(i) / kSpotsTried);
        const Vec2 offset{Random::Cosmetic().Range(-reach, reach), Random::Cosmetic().Range(-reach, reach)};
        const Vec2 spot = origin + offset;
        const Box box{here.centre + offset, here.half};
        float covered = 0;
        for (const Box& other : others) covered += Covered(box, other);
        if (covered < leastCovered) {
            leastCovered = covered;
            best = spot;
        }
    }
    return best;
}

void ShowDamageText::TextFly(const Ref<Node>& text, bool overBigBoss, bool isCritical) {
    const float radius = overBigBoss ? radius_Boss : radius_Normal;
    const float popScale = isCritical ? criticalBigScale : normalBigScale;
    const Vec2 start = LeastCrowdedSpot(text, radius, popScale);
    const Vec2 end = start + (overBigBoss ? moveOffset_Boss : moveOffset_Normal);
    text->SetLocalPosition(start);
    // The key is a bare pointer, so EnqueueText must remove the entry when the flight ends.
    flights[text.Get()] = {end, popScale};

    const Ref<Label> label = text->FindInChildren<Label>();
    // The pop comes first, then fading and drifting run together: by default 0.2 + 0.5 = 0.7 s
    // until the node is pooled.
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
    // New nodes become children of this one, where LeastCrowdedSpot looks for the other numbers
    // and compares local positions.
    return textTemplate.Instantiate(GetNode());
}

Ref<Node> ShowDamageText::GetNewText() {
    // An empty pool grows by one node, which passes through EnqueueText so that it starts in the
    // same state as a reused one.
    if (textPool.empty()) EnqueueText(GenText());
    const Ref<Node> text = textPool.front();
    textPool.pop_front();
    text->SetActive(true);
    text->SetAsLastSibling();
    return text;
}

void ShowDamageText::EnqueueText(const Ref<Node>& text) {
    flights.erase(text.Get());
    text->SetActive(false);
    text->SetLocalPosition({});
    // The flight left the label at its popped scale, and the next pop has to start from 1.
    text->FindInChildren<Label>()->GetNode()->SetScale(1);
    textPool.push_back(text);
}
