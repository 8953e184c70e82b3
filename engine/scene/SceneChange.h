#pragma once

namespace Scenes {

// Carries out the loads and unloads that are due. The frame loop calls it where no callback is running. A faulty scene
// throws ContentError before the old one is touched.
void ApplyChanges();

}  // namespace Scenes
