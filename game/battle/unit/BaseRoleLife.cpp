/*
 * Takes a unit through death, revival, growth and removal. ItemIsDie stops its timers and marks it
 * dead, then ShowRoleDieTween plays the end and reports to the model when it is over. A revival
 * runs the other way: ItemResurgence fades the figure in while it lands, and the landing timer
 * makes it live again. Both directions share dieSequence, so the running fade is killed before a
 * new one starts.
 */
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleDamageInterval.h"
#include "game/battle/unit/RoleEffect.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/unit/RoleUseSkillCtrl.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"

namespace {

constexpr float kHeroFadeSeconds = 0.5f;
constexpr float kDeathScale = 0.8f;
constexpr float kBigBossDeathScale = 1.2f;
constexpr const char* kDeathClip = "die";

}  // namespace

void BaseRole::ItemIsDie() {
    // Several blows may bring the hit points to 0 or below, but the death must be reported only
    // once.
    if (IsDead()) return;
    StopLiving();
    characterStatu = CharacterStatu::die;
    SetAttackTimer(0);
    SetLoopSkeleton(SkeletonStatu::idle);
    PlaySound("die.mp3");
    if (!IsHero()) GameModel::Instance().MonsterIsDie(this);
    // The model hears of a dead monster at once through MonsterIsDie, but ItemDie waits for the
    // fade or the death clip to end.
    ShowRoleDieTween({this, [this] { GameModel::Instance().ItemDie(this); }});
}

// What a death and a removal have in common.
void BaseRole::StopLiving() {
    waitSkeletonTimer1.Kill();
    hpRegenTimer.Kill();
    roleDamageInterval->ItemDie(this);
    roleData->ItemIsDie();
    KillFade();
    // Without this, a unit removed during its death clip would still report ItemDie afterwards.
    dieTimer.Kill();
}

void BaseRole::KillFade() {
    // A fade-in that is cut short jumps to full opacity, so a following death fades from there. A
    // fade-out keeps its current alpha, from which a revival can fade in.
    if (std::exchange(isFadingIn, false)) SetLivingAlpha(1);
    dieSequence.Kill();
}

void BaseRole::SetLivingAlpha(float alpha) {
    roleSkeletonGroup->alpha = alpha;
    buffIconGroup->alpha = alpha;
}

Sequence BaseRole::FadeLiving(float alpha, float seconds) {
    return Tweens::NewSequence(this)
        .Append(Tweens::FadeGroup(roleSkeletonGroup, alpha, seconds))
        .Join(Tweens::FadeGroup(buffIconGroup, alpha, seconds));
}

void BaseRole::ShowRoleDieTween(Handler<> callBack) {
    if (IsHero()) {
        KillFade();
        dieSequence = FadeLiving(0, kHeroFadeSeconds);
        dieSequence.OnComplete(std::move(callBack));
        return;
    }
    // A monster vanishes at once, and a separate death skeleton plays in its place. The timer
    // lasts as long as that clip.
    roleDi->SetActive(false);
    SetLivingAlpha(0);
    dieTimer.Kill();
    const Ref<Skeleton> death = dieSkeletonTemplate.Instantiate<Skeleton>(GetNode());
    death->GetNode()->SetPosition(roleSkeletonCtrl->GetRoleSkeleton()->GetNode()->Position());
    death->GetNode()->SetScale(IsBigBoss() ? kBigBossDeathScale : kDeathScale);
    death->SetAnimation(kDeathClip, false);
    dieTimer = StartOnceTimer([callBack] { callBack(); }, death->ClipDuration(kDeathClip));
}

void BaseRole::ShowRevival() {
    roleEffect->ShowResurgenceSkeleton({this, &BaseRole::ItemResurgence});
}

void BaseRole::ItemResurgence() {
    const float seconds = SetOnceSkeleton(SkeletonStatu::landing);
    KillFade();
    // Set after KillFade, which clears the flag.
    isFadingIn = true;
    dieSequence = FadeLiving(1, seconds);
    waitSkeletonTimer1.Kill();
    // The state stays dead until this fires, so OnFrame gives the unit no time while it lands.
    waitSkeletonTimer1 = StartOnceTimer([this] { StandIdle(); }, seconds);
    StartHPRegenTimer();
}

// A running timer blocks a second chain of ticks. Each tick reads the amount anew, so regeneration
// ends by itself once it drops to 0.
void BaseRole::StartHPRegenTimer() {
    if (roleData->hpRegen <= 0 || hpRegenTimer) return;
    const auto tick = [this] {
        // Cleared first, or the call below would take the timer for running and stop the chain.
        hpRegenTimer = nullptr;
        BeTreat(this, static_cast<float>(roleData->hpRegen));
        StartHPRegenTimer();
    };
    hpRegenTimer = StartOnceTimer(tick, hpRegen);
}

bool BaseRole::AddExp(int value) {
    if (!roleData->AddExp(value, IsDead())) return false;
    PlaySound("shengji.mp3");
    UpdateHp();
    GameModel::Instance().ShowLogText(MyLogType::levelUp, roleData);
    // A dead hero can gain a level too, with the sound, the log and the event but without the
    // effect on the figure.
    if (!IsDead()) roleEffect->ShowLevelUp();
    PostEvent(RoleScoreEvent{});
    return true;
}

void BaseRole::WinLevelAddHp() {
    if (IsDead()) {
        // A revival that is still landing starts again.
        waitSkeletonTimer1.Kill();
        ShowRevival();
    }
    roleData->LevelWin();
    UpdateHp();
    ResetTime();
}

void BaseRole::DestroyRole() {
    StopLiving();
    // Puts the buffs back in their pool while the node and its children still exist.
    buffCtrl->ItemDie();
    roleEffect->Kill();
    roleUseSkill->Kill();
    GetNode()->Destroy();
}

void BaseRole::PlaySound(const char* name) const {
    if (const auto& audio = MyAudioCtrl::Instance()) audio->PlayEffect(name, GameModel::Instance().FightPage());
}
