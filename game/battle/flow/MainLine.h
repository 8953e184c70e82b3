#pragma once

// The shape of the main line. Maps and stages count from 1, and a map's last stage is its big boss.
namespace MainLine {

inline constexpr int kStagesPerMap = 12;
inline constexpr int kLastMap = 36;

}  // namespace MainLine
