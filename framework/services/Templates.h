#pragma once

// The last step of the start-up. Templates are read when they are first used, so there is nothing to load ahead.
namespace Templates {

inline void Load() {}

}  // namespace Templates
