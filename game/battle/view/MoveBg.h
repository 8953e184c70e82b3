#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class MoveBgItem;

// The landscape behind a fight, in three layers of tiles. Between two stages every layer moves on by one of its own
// tiles while the next monster slides in, so the party seems to march. It also walks the heroes in.
class MoveBg : public Component {
public:
    // The holders rest where they stand now.
    void SetMoveMonsters(const Ref<Node>& holder);
    void SetMoveRoles(const Ref<Node>& backRow, const Ref<Node>& frontRow);
    // Shows the land of a map, counted from 1.
    void SetMapLevelIndex(int bigLevel);

    // The march to the next stage.
    void IsTimeToMove_Normal(Handler<> arrived);
    // The heroes' walk-in.
    void IsTimeToMove_Boss(Handler<> arrived, float seconds);
    // The heroes keep their places on a march.
    void IsTimeMoveRole(const Handler<>&) {}

    // Stops all motion and puts both sides out of sight.
    void ResetItemPos_Normal();
    // The same for the heroes alone.
    void ResetItemPos_Boss();

    // By land: the ground, the far layer, and the middle one, which a land may lack.
    std::vector<Sprite> sprite_di;
    std::vector<Sprite> sprite_up0;
    std::vector<Sprite> sprite_up1;
    // Equally many tiles in each.
    std::vector<Ref<MoveBgItem>> item_di;
    std::vector<Ref<MoveBgItem>> item_up0;
    std::vector<Ref<MoveBgItem>> item_up1;

private:
    std::vector<Ref<MoveBgItem>> AllTiles() const;
    Vec2 OneTile() const;

    Vec2 baseMonsterPos;
    // Null in the boss view.
    Ref<Node> monsterParent;
    std::vector<Vec2> baseRolePoss;
    std::vector<Ref<Node>> roleParents;
    Tween moveMonsterTween;
    Sequence roleSequence;
};
