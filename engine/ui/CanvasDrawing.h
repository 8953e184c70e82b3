#pragma once

#include "engine/graphics/DrawList.h"

// Fills the list with what the canvases show now.
void DrawCanvases(DrawList& list);
