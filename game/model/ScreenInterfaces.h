#pragma once

#include <any>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "game/data/GameEnums.h"

class Node;

// What the model and the fight views need of the screens. A screen's component derives from its interface and registers
// itself at its creation (`GameModel::Instance().roleBag = this;`). The model's Ref is null until then and once the
// component is gone. Other screens get at the whole class with `roleBag.As<RoleBag>()`.

// The hero page.
class IRoleBag {
public:
    virtual RoleType ShownRoleType() const = 0;
    // Refreshes the page. It is called for every grant and every buff, also while another page is shown.
    virtual void UpdateRoleData() = 0;
    virtual void ShowAnvil(bool isShow) = 0;
    virtual void CancelDecompostion() = 0;
    virtual void CancelArtifact() = 0;

protected:
    ~IRoleBag() = default;
};

// The bottom bar.
class IBottomUICtrl {
public:
    // The page that is shown, the main fight's page and the boss challenge's page.
    virtual int CurShowIndex() const = 0;
    virtual int FightIndex() const = 0;
    virtual int BossIndex() const = 0;
    // Acts on the result of the defeat-help panel.
    virtual void FailGameHelp(int choice) = 0;
    // While one is set, leaving the boss page asks first, and runs it on a yes.
    virtual void SetBossTipCallback(Handler<> callback) = 0;

protected:
    ~IBottomUICtrl() = default;
};

// The novice guide.
class INoviceGuideCtrl {
public:
    virtual void ShowFirstEquipGuide() = 0;
    // Opens the map selection under the guide's hand; `closed` gets that panel's result.
    virtual void ShowGuide10(Handler<const std::any&> closed) = 0;
    virtual void CheckSecondBoss() = 0;

protected:
    ~INoviceGuideCtrl() = default;
};

// The pool of flying reward icons.
class IGenCoinPool {
public:
    // Flies icons between two world positions, seen only on that page, and calls back when the last has arrived.
    virtual void GenTween(ItemType itemType, int showPanelIndex, Vec2 genPos, Vec2 targetPos, const Ref<Node>& parent,
                          Handler<> overCallBack) = 0;

protected:
    ~IGenCoinPool() = default;
};
