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

// Plays one life of the game on the data folder, and fails the test with what the monkey found.
void Live(test::Game& game, std::uint64_t seed, int actions, const std::function<void(soak::Monkey&)>& train = {}) {
    Random::Seed(seed);
    soak::Monkey monkey(game, Random::FreshSeed());
    if (train) train(monkey);
    game.Start();
    soak::CheckNothingDamaged();
    try {
        for (int action = 0; action < actions; ++action) {
            if (action % kActionsBetweenWaysBack == kActionsBetweenWaysBack / 2) monkey.FindTheWayBack();
            monkey.Act();
        }
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what();
        game.Shot("monkey");
        return;
    }
    fmt::print("{} actions on {} controls, ending on map {}\n", actions, monkey.Taps().size(),
               game.Player().curChallengeBigLevel);
}

// On a save prepared with the test's seed. The lives end in turn by quitting and by a power cut, with whatever is
// open. The last runs in this process, where leaks are looked for.
void Lives(test::Game& game, test::Player player, int lives, const std::function<void(std::uint64_t seed)>& live) {
    RandomGenerator seeds(soak::AnnounceSeed());
    game.Prepare(player);
    for (int life = 1; life < lives; ++life) {
        const auto earlier = [&live, seed = seeds.Next()] { live(seed); };
        life % 2 == 1 ? game.EarlierLife(earlier) : game.CrashedLife(earlier);
        if (testing::Test::HasFailure()) return;
    }
    live(seeds.Next());
}

class MonkeyPlay : public testing::TestWithParam<Outing> {
protected:
    test::Game game;
};

TEST_P(MonkeyPlay, BreaksNothing) {
    Lives(game, GetParam().save.player, GetParam().lives,
          [this](std::uint64_t seed) { Live(game, seed, GetParam().actionsALife); });
}

INSTANTIATE_TEST_SUITE_P(Short, MonkeyPlay, testing::ValuesIn(Outings(1, 2, 125)), NameOf);
// 6 saves x 4 shards x 4 lives x 1,050 = 100,800 actions.
INSTANTIATE_TEST_SUITE_P(Long, MonkeyPlay, testing::ValuesIn(Outings(4, 4, 1050)), NameOf);

// The novice guide under the monkey, on a player for whom most steps are due and whose fights are lost. It favours
// the controls that start the steps and the help after a defeat, which takes the player from page to page over a
// step; its bursts land on them while the pages slide; its first life ends by quitting, whatever is open. The steps
// are soon done, so the shards are many and short. Each has the seed of its name.
class GuideMonkey : public testing::TestWithParam<int> {
protected:
    test::Game game;
};

TEST_P(GuideMonkey, NeverStrandsThePlayer) {
    constexpr int kLives = 2;
    constexpr int kActionsALife = 120;
    const auto train = [](soak::Monkey& monkey) {
        monkey.favourites = {"BottomBar/heroBtn",
                             "BottomBar/fightBtn",
                             "BottomBar/shopBtn",
                             "BottomBar/bossBtn",
                             "anvilBtn",
                             "HeroPage/skillBtn",
                             "decompostionBtn",
                             "startPlayBtn",
                             "GameFailPanel/shopBtn",
                             "GameFailPanel/skillBtn",
                             "GameFailPanel/strengthen_RecastBtn"};
        // He reads each tip before he taps, and the fights go on meanwhile.
        monkey.habits.tapsAControl = 400;
        monkey.habits.waits = 250;
        monkey.habits.waitsLong = 30;
    };
    Lives(game, soak::GuidedLoser, kLives, [&](std::uint64_t seed) { Live(game, seed, kActionsALife, train); });
}

INSTANTIATE_TEST_SUITE_P(Short, GuideMonkey, testing::Range(0, 30));

}  // namespace
