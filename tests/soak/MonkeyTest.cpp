#include <fmt/core.h>

#include "tests/harness/Game.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Saves.h"
#include "tests/soak/Seed.h"

namespace {

constexpr int kActionsBetweenWaysBack = 125;

struct Outing {
    soak::Save save;
    int shard;
    int lives;
    int actionsALife;
};

std::vector<Outing> Outings(int shards, int lives, int actionsALife) {
    std::vector<Outing> outings;
    for (int shard = 0; shard < shards; ++shard) {
        for (const soak::Save& save : soak::Saves()) outings.push_back({save, shard, lives, actionsALife});
    }
    return outings;
}

std::string NameOf(const testing::TestParamInfo<Outing>& info) {
    return info.param.save.name + std::to_string(info.param.shard);
}

class MonkeyPlay : public testing::TestWithParam<Outing> {
protected:
    void Live(std::uint64_t seed) {
        Random::Seed(seed);
        soak::Monkey monkey(game, Random::FreshSeed());
        game.Start();
        soak::CheckNothingDamaged();
        try {
            for (int action = 0; action < GetParam().actionsALife; ++action) {
                if (action % kActionsBetweenWaysBack == kActionsBetweenWaysBack / 2) monkey.FindTheWayBack();
                monkey.Act();
            }
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
            game.Shot("monkey");
            return;
        }
        fmt::print("{} actions on {} controls, ending on map {}\n", GetParam().actionsALife, monkey.Taps().size(),
                   game.Player().curChallengeBigLevel);
    }

    test::Game game;
};

// The lives end in turn by quitting and by a power cut, with whatever is open. The last runs in this process, where
// leaks are looked for.
TEST_P(MonkeyPlay, BreaksNothing) {
    RandomGenerator seeds(soak::AnnounceSeed());
    game.Prepare(GetParam().save.player);
    for (int life = 1; life < GetParam().lives; ++life) {
        const auto live = [this, seed = seeds.Next()] { Live(seed); };
        life % 2 == 1 ? game.EarlierLife(live) : game.CrashedLife(live);
        if (HasFailure()) return;
    }
    Live(seeds.Next());
}

INSTANTIATE_TEST_SUITE_P(Short, MonkeyPlay, testing::ValuesIn(Outings(1, 2, 125)), NameOf);
// 6 saves x 4 shards x 4 lives x 1,050 = 100,800 actions.
INSTANTIATE_TEST_SUITE_P(Long, MonkeyPlay, testing::ValuesIn(Outings(4, 4, 1050)), NameOf);

}  // namespace
