#pragma once

#include "engine/scene/Node.h"

// What comes over the pages, asked for or not, and the player's answer to it.
namespace player::PopUps {

// The open panel that lies over all others; null when there is none.
Ref<Node> Top();
// What to tap next in order to take what the panel offers and be rid of it. Null while there is only waiting.
Ref<Node> Answer(const Ref<Node>& panel);

}  // namespace player::PopUps
