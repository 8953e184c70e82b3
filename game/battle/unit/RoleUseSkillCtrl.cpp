/*
 * Plays a unit's action and times its damage, sound and effect. The three entry methods pick the
 * clip, delay, effect and sound, and ShowRoleSkeleton starts the clip and shares one Performance
 * between a timer and two clip handlers. The timer leads to Strike, the clip's completion to
 * Complete and its replacement to BreakOff; these last two clean up through Finish. SetData must
 * come first, since the skeleton and the clip names are used unchecked.
 */
#include "game/battle/unit/RoleUseSkillCtrl.h"

#include <algorithm>
#include <map>

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/effects/FightSkillAnimationItem.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/BaseRoleSkeleton.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(RoleUseSkillCtrl, BaseComponent, allSkillIds, allSkillWaitTimes, normalWaitTime, normalAtkTime)

namespace {

constexpr float kFullVolume = 1;

// Sound names without their extension, each with the skills that use it. No skill stands under two
// names, so the order of the search does not matter.
const std::map<std::string, std::vector<int>> kSkillsBySound{
    {"zschongfeng", {1}},
    {"zs1", {2}},
    {"zs3", {3, 4}},
    {"buff", {5, 10, 15, 20}},
    {"ckgongji", {6, 7, 8}},
    {"ckluanwu", {9}},
    {"lrarrow", {11, 12}},
    {"lrarrowrain", {13}},
    {"lrarrowskill", {14}},
    {"fs1", {16}},
    {"fs2", {17}},
    {"fs3", {18}},
    {"fs4", {19}},
    {"mscj", {21}},
    {"mshuifi", {22, 23, 24}},
    {"msfuhuo", {25}},
    {"pugong1", {101}},
    {"boss102", {102}},
    {"boss103", {103, 104}},
    {"boss105", {105, 106}},
    {"boss108", {107, 108, 109, 110, 111, 112}},
    {"boss113", {113, 114}},
    {"boss115", {115}},
    {"boss116", {116, 118, 120}},
    {"boss117", {117, 119, 121}},
    {"boss122", {122}},
};

}  // namespace

// One action in progress. Effects and sounds are pooled, so `effect` and `sound` are let go of as soon as they end.
struct RoleUseSkillCtrl::Performance {
    // Weak, because the entry's handlers hold this action: a shared pointer back would keep both
    // alive in a circle.
    std::weak_ptr<TrackEntry> entry;
    TimerHandle timer;
    Ref<BaseRole> unit;
    Action onDamage;
    Action onEnd;
    Ref<FightSkillAnimationItem> effect;
    std::string soundName;
    // Taken when the action starts, so the sound is played with that page even if the fight has
    // moved on by the damage moment.
    int page = 0;
    float volume = 0;
    Ref<AudioItem> sound;
};

void RoleUseSkillCtrl::SetData(Ref<Skeleton> skeleton, Ref<BaseRoleSkeleton> names) {
    roleSkeleton = std::move(skeleton);
    baseRoleSkeleton = std::move(names);
}

void RoleUseSkillCtrl::RoleAtk(const Ref<BaseRole>& baseRole, Action onDamage, Action onEnd) {
    ShowRoleSkeleton(baseRole, SkeletonStatu::attack, normalAtkTime, std::move(onDamage), std::move(onEnd), nullptr,
                     GetAtkMusic(*baseRole->roleData), GameModel::Instance().FightPage(), kFullVolume);
}

void RoleUseSkillCtrl::RoleUseSkill(const Ref<BaseRole>& baseRole, int skillIndex, Action onDamage, Action onEnd) {
    GameModel& model = GameModel::Instance();
    // Clip and effect are chosen separately: skill 6 uses the attack clip without an effect, and
    // skill 9 the skill clip with one.
    const SkeletonStatu state = CheckHadItem(skillIndex, skill_Atk) ? SkeletonStatu::attack : SkeletonStatu::skill;
    Ref<FightSkillAnimationItem> item;
    if (CheckHadItem(skillIndex, hadFpxItems)) {
        item = model.RoleUseSkill(baseRole->roleData->roleType(), skillIndex, SkillTargetType::none);
    }
    ShowRoleSkeleton(baseRole, state, GetSkillWaitTime(skillIndex), std::move(onDamage), std::move(onEnd), item,
                     GetSkillMusic(skillIndex), model.FightPage(), kFullVolume);
}

void RoleUseSkillCtrl::MonsterUseSkill(const Ref<BaseRole>& baseRole, int skillIndex, SkillTargetType skillTargetType,
                                       Action onDamage, Action onEnd) {
    GameModel& model = GameModel::Instance();
    const Ref<FightSkillAnimationItem> item = model.RoleUseSkill(RoleType::none, skillIndex, skillTargetType);
    ShowRoleSkeleton(baseRole, SkeletonStatu::skill, GetSkillWaitTime(skillIndex), std::move(onDamage),
                     std::move(onEnd), item, GetSkillMusic(skillIndex), model.FightPage(), kFullVolume);
}

void RoleUseSkillCtrl::ShowRoleSkeleton(const Ref<BaseRole>& baseRole, SkeletonStatu state, float damageTime,
                                        Action onDamage, Action onEnd, const Ref<FightSkillAnimationItem>& item,
                                        std::string effectPath, int showIndex, float volume) {
    const auto entry = roleSkeleton->SetAnimation(baseRoleSkeleton->GetStatuSkeletonName(state), false);
    // Without a clip nothing is hooked up, so neither onDamage nor onEnd will run.
    if (!entry) return;
    // Set after the new clip is in: if replacing the old one breaks off an earlier action at once,
    // its Finish puts the speed back to 1.
    roleSkeleton->timeScale = baseRoleSkeleton->GetStatuSkeletonSpeed(state);

    const auto action = std::make_shared<Performance>(Performance{.entry = entry,
                                                                  .unit = baseRole,
                                                                  .onDamage = std::move(onDamage),
                                                                  .onEnd = std::move(onEnd),
                                                                  .soundName = std::move(effectPath),
                                                                  .page = showIndex,
                                                                  .volume = volume});
    if (item && item->IsPlaying()) {
        action->effect = item;
        item->AddRecyleCallBack({this, [action] { action->effect = nullptr; }});
    }
    // The list lets Kill reach every pending timer, and the action's own handle lets Finish drop
    // just this one. The delay is not adjusted to the clip's speed, and has to end before the clip
    // does: a clip of 0.8 seconds at speed 2 completes after 0.4, and a blow due at 0.5 is then
    // dropped.
    action->timer = skillTimers.emplace_back(StartOnceTimer([this, action] { Strike(action); }, damageTime));
    entry->onComplete.Add(this, [this, action] { Complete(*action); });
    entry->onEnd.Add(this, [this, action] { BreakOff(*action); });
}

void RoleUseSkillCtrl::Strike(std::shared_ptr<Performance> action) {
    DropTimer(*action);
    // A caster who died in the meantime deals no damage and makes no sound.
    if (action->unit->IsDead()) return;
    action->onDamage();
    if (const auto& audio = MyAudioCtrl::Instance()) {
        action->sound = audio->PlayEffect(action->soundName, action->page, action->volume, true);
    }
    // Once recycled, the sound may serve another action, so BreakOff must no longer find it here.
    if (action->sound) action->sound->AddRecyleCallBack({this, [action] { action->sound = nullptr; }});
    // From here on the effect plays to its end, whatever happens to the caster.
    action->effect = nullptr;
}

void RoleUseSkillCtrl::Complete(Performance& action) {
    // Cleans up before onEnd, which may start the next action. The other way round, Finish would
    // set the new clip's speed back to 1.
    Finish(action);
    action.onEnd();
}

void RoleUseSkillCtrl::BreakOff(Performance& action) {
    Finish(action);
    // At most one of the two is there: the sound starts in Strike, which lets go of the effect.
    // Before the blow the effect is stopped, and after it the sound.
    if (action.sound) action.sound->Kill();
    if (action.effect) action.effect->Kill();
}

void RoleUseSkillCtrl::Finish(Performance& action) {
    roleSkeleton->timeScale = 1;
    if (const auto entry = action.entry.lock()) {
        // Both are cleared, or the later replacement of a completed clip would still break its
        // action off and cut its sound short. This removes every handler on the entry.
        entry->onComplete.Clear();
        entry->onEnd.Clear();
    }
    DropTimer(action);
}

void RoleUseSkillCtrl::DropTimer(const Performance& action) {
    action.timer.Kill();
    // Relies on a killed handle being equal to nullptr, and so also sweeps out the ended timers of
    // other actions.
    std::erase(skillTimers, nullptr);
}

void RoleUseSkillCtrl::Kill() {
    // Stops the timers alone. The clip goes on with its handlers, so onEnd still runs if it
    // completes.
    for (const TimerHandle& timer : skillTimers) timer.Kill();
    skillTimers.clear();
}

float RoleUseSkillCtrl::GetSkillWaitTime(int skillId) const {
    const auto found = std::ranges::find(allSkillIds, skillId);
    if (found == allSkillIds.end()) return normalWaitTime;
    // Takes the time at the same position: with the skills 1, 2 and the times 0.3, 0.6, skill 2
    // gets 0.6. A list of times that is too short makes `at` throw.
    return allSkillWaitTimes.at(static_cast<std::size_t>(found - allSkillIds.begin()));
}

std::string RoleUseSkillCtrl::GetAtkMusic(const RoleData& roleData) {
    if (roleData.IsHero()) return roleData.roleType() == RoleType::Archer ? "pugonglr.mp3" : "pugong1.mp3";
    return roleData.GetCurNormalAtkType() == DamageType::physical ? "boss101.mp3" : "boss102.mp3";
}

std::string RoleUseSkillCtrl::GetSkillMusic(int skillId) {
    for (const auto& [sound, skills] : kSkillsBySound) {
        // Skill 23 is found under "mshuifi" and gives "mshuifi.mp3". A skill that is not listed is
        // logged and gives the bare extension, not an empty string.
        if (CheckHadItem(skillId, skills)) return sound + ".mp3";
    }
    Console::Info("no sound for skill " + std::to_string(skillId));
    return ".mp3";
}

bool RoleUseSkillCtrl::CheckHadItem(int value, const std::vector<int>& values) {
    return std::ranges::find(values, value) != values.end();
}
