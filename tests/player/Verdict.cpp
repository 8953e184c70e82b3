/*
 * Turns a finished game's diary into a list of bars, each a value with its lowest and highest
 * allowed figure, then prints and checks them. The style and the last map decide which bars apply;
 * the whole-game ones need the last map as goal and at least one fallen map.
 */
#include "tests/player/Verdict.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "tests/player/Party.h"

namespace player {
namespace {

// Lies above every finite limit, so what did not happen misses its bar.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kMinute = 60;
constexpr double kHour = 3600;

struct Bar {
    std::string measure;
    double value;
    double least;
    double most;
};

double FallOf(const Diary& diary, int map) {
    // Map 1 is at index 0.
    return map <= std::ssize(diary.falls) ? diary.falls.at(map - 1) : kNever;
}

void AddBarsOfWholeGame(const Diary& diary, std::vector<Bar>& bars) {
    const double whole = FallOf(diary, StaticData::maxPassLevel);
    bars.push_back({"hours until the last map falls", whole / kHour, 20, kLongestGameSeconds / kHour});

    std::vector<int> lengths;
    // The first fall is copied as it is: falls at 100, 250 and 600 give 100, 150 and 350, so the
    // longest map takes 58%. While the last map stands, the whole is infinite and this share is 0;
    // the hours bar then fails instead.
    std::adjacent_difference(diary.falls.begin(), diary.falls.end(), std::back_inserter(lengths));
    bars.push_back({"percent of them on the longest map", 100 * std::ranges::max(lengths) / whole, 0, 20});

    const double allDeeds = std::accumulate(diary.deeds.begin(), diary.deeds.end(), 0.0);
    for (const RoleType hero : kRoleTypes) {
        bars.push_back({fmt::format("percent of damage and healing by the {}", EnumName(hero)),
                        100 * diary.deeds.at(ToIndex(hero)) / allDeeds, 5, 40});
    }
    bars.push_back({"percent of skill shards from the boss ladder",
                    100.0 * diary.ladderShards / (ShardsHeld() + Trainer::ShardsSpent()), 33, 100});
}

std::vector<Bar> BarsOfKeenPlayer(const Diary& diary, int lastMap) {
    std::vector<Bar> bars{{"minutes until map 1 falls", FallOf(diary, 1) / kMinute, 0, 5}};
    // Left out of a game too short to tell: no Priest after 20 minutes is no miss yet.
    if (diary.priestJoined || diary.Now() > 30 * kMinute) {
        bars.push_back(
            {"minutes until the Priest joins", diary.priestJoined ? *diary.priestJoined / kMinute : kNever, 0, 30});
    }
    // Map 7 is reached when map 6 falls.
    if (lastMap >= 6) bars.push_back({"hours until map 7 is reached", FallOf(diary, 6) / kHour, 0, 2});
    if (lastMap == StaticData::maxPassLevel && !diary.falls.empty()) AddBarsOfWholeGame(diary, bars);
    bars.push_back({"maps fallen", static_cast<double>(diary.falls.size()), static_cast<double>(lastMap),
                    StaticData::maxPassLevel});
    return bars;
}

}  // namespace

bool Judge(const Diary& diary, Style style, int lastMap) {
    std::vector<Bar> bars =
        style == Style::Keen ? BarsOfKeenPlayer(diary, lastMap)
                             : std::vector<Bar>{{"the map that stops a collector", static_cast<double>(Map()), 1, 10}};
    bars.push_back({"seconds of the longest fight", static_cast<double>(diary.longestFight), 0, 180});
    bool allHold = true;
    for (const auto& [measure, value, least, most] : bars) {
        // Both limits count as held. A share of nothing, 0 / 0, is NaN and fails.
        const bool holds = value >= least && value <= most;
        fmt::print("# {:6} {}: {:.1f} ({} to {})\n", holds ? "ok" : "MISSED", measure, value, least, most);
        allHold = allHold && holds;
    }
    return allHold;
}

}  // namespace player
