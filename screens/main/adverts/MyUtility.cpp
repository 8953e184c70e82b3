#include "screens/main/adverts/MyUtility.h"

#include <optional>
#include <utility>

#include "engine/platform/Application.h"
#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "sdk/adverts/TavikMediationManager.h"

namespace {

// Holds the player's two sound switches while an advert has them turned off.
class Silence {
public:
    static Silence& Instance() {
        static Silence silence;
        return silence;
    }

    void Begin() {
        GameModel& model = GameModel::Instance();
        // During an advert the switches are off, which is not what the player chose.
        if (!chosen) chosen = Switches{model.audioEffectIsOpen(), model.audioBgmIsOpen()};
        Apply({});
    }

    void End() {
        if (const auto switches = std::exchange(chosen, std::nullopt)) Apply(*switches);
    }

private:
    struct Switches {
        bool effects = false;
        bool music = false;
    };

    // Quitting in the middle of an advert must not save the game as silent.
    Silence() {
        Application::BeforeQuit().Add(Owner::Forever(), [this] { End(); });
    }

    static void Apply(Switches switches) {
        GameModel::Instance().audioEffectIsOpen(switches.effects);
        GameModel::Instance().audioBgmIsOpen(switches.music);
    }

    std::optional<Switches> chosen;
};

}  // namespace

void MyUtility::OpenRewardAD(std::function<void(bool)> callback) {
    TavikRewardedAd& advert = TavikMediationManager::instance.tavikRewardedAd;
    if (!advert.IsRewardedAdReady()) {
        GameModel::Instance().ShowAlert("no ads!");
        return;
    }

    auto rewarded = [callback = std::move(callback)] {
        Silence::Instance().End();
        ++ModelAccess::Player().curADCount;
        ++ModelAccess::Player().succADCount;
        ModelAccess::Post(SuccADEvent{});
        if (callback) callback(true);
    };
    Silence::Instance().Begin();
    advert.ShowRewardedAd(std::move(rewarded), [] { Silence::Instance().End(); });
}
