#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/data/GameEnums.h"

namespace player {

class Diary;

// Taps at a person's speed while the game goes on. Whatever gets in the way is dealt with first: pop-ups are answered
// and the guide's hand is followed. A screen that cannot be got past throws std::runtime_error.
class Hands {
public:
    explicit Hands(Diary& diary) : diary(diary) {}

    void Press(std::string_view path);
    void Press(const Ref<Node>& node);
    // By its button in the bottom bar: "anvil", "hero", "fight", "shop" or "boss". It leaves no panel open.
    void Open(std::string_view page);
    void Choose(RoleType hero);
    // Presses a button that starts an advert, and sits through it.
    void WatchAdvert(std::string_view button);

    // Answers pop-ups until none is left.
    void ClearScreen();
    // Both answer pop-ups meanwhile.
    void Idle(int seconds);
    void IdleWhile(const std::function<bool()>& condition);
    void FollowGuide();

private:
    // Runs `step` until it gives true.
    void Persist(std::string_view aim, const std::function<bool()>& step);
    // False when the node cannot be tapped, or when the tap was lost to something that came over it meanwhile.
    bool TryToTap(const Ref<Node>& node);
    // False when no panel is open, or when the top one holds `wanted`.
    bool AnswerPopUp(const Ref<Node>& wanted = nullptr);
    void Wait(float seconds);

    Diary& diary;
};

}  // namespace player
