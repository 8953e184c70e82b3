/*
 * Provides the fixture that model tests build on, with fakes for the screens and the server. The
 * model calls the fakes through their interfaces; they record the calls that tests care about and
 * ignore the rest. A test changes the singletons' data through the fixture's references, calls the
 * model, and reads the outcome from the same references or from the fakes' public fields. Counters
 * fed by events lag behind until a frame has run.
 */
#pragma once

#include <gmock/gmock.h>

#include <typeindex>

#include "framework/core/BaseEvent.h"
#include "framework/core/GI.h"
#include "game/data/GameEvents.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "game/net/INetController.h"
#include "tests/support/Test.h"

namespace test {

// Stands in for all the screens that the model talks to, and notes what it is told.
class FakeScreens : public Tracked,
                    public IRoleBag,
                    public IBottomUICtrl,
                    public INoviceGuideCtrl,
                    public IGenCoinPool {
public:
    // The page starts at 0, which is neither of these two, so a test has to choose a page before
    // coins can fly.
    static constexpr int kFightPage = 2;
    static constexpr int kBossPage = 4;

    RoleType ShownRoleType() const override { return shownHero; }
    void UpdateRoleData() override { ++refreshes; }
    void ShowAnvil(bool) override {}
    void CancelDecompostion() override {}
    void CancelArtifact() override {}

    int CurShowIndex() const override { return page; }
    int FightIndex() const override { return kFightPage; }
    int BossIndex() const override { return kBossPage; }
    void FailGameHelp(int choice) override { helpChoices.push_back(choice); }
    void SetBossTipCallback(Handler<>) override {}

    void ShowFirstEquipGuide() override { ++equipGuides; }
    void ShowGuide10(Handler<const std::any&>) override {}
    void CheckSecondBoss() override {}

    // The callback is stored and not run, so the test decides when the coins land, or whether they
    // do.
    void GenTween(ItemType, int, Vec2, Vec2, const Ref<Node>&, Handler<> arrived) override {
        flights.push_back(std::move(arrived));
    }

    RoleType shownHero = RoleType::Soldier;
    int page = 0;
    int refreshes = 0;
    int equipGuides = 0;
    std::vector<int> helpChoices;
    std::vector<Handler<>> flights;
};

// Keeps what would go to the server.
class FakeNet : public INetController {
public:
    const NetData& NData() const override { return identity; }
    void Send(const Message& message) override;

    void Init() override {}
    void Save() override {}
    PendingConnect Connect() override { return {}; }
    PendingConnect Connect(const std::string&, int) override { return {}; }
    void AddMessageListener(std::type_index, MessageHandler) override {}
    void RemoveMessageListener(std::type_index, const MessageHandler&) override {}
    void TouristLogin() override {}
    void SendReqGetWebTime() override {}
    // Reports a connection from the start, so no test has to log in first.
    bool IsConnect() const override { return true; }
    void WebConnect() override {}

    NetData identity;
    std::vector<ReqUpload> uploads;
    std::vector<std::string> playerCopies;
};

// The model of a new player with an empty bag, on an empty scene.
class ModelTest : public testing::Test {
protected:
    ModelTest();

    // Counts the events of a class from now on. They arrive with the next frame.
    template <class Event>
    const int& Count() {
        // The handler and the caller both keep a reference to this counter. That works because a
        // map leaves its elements in place when other event classes are added.
        int& count = eventCounts[typeid(Event)];
        GI::EventCtrl().AddEvent<Event>(&screens, [&count] { ++count; });
        return count;
    }

    // The method is const, yet the data it returns may be changed, since it belongs to the model
    // and not to the fixture.
    RoleData& Hero(RoleType roleType = RoleType::Soldier) const { return *model.GetRoleData(roleType); }
    // Unbound physical equipment of tier 1, with these base effects.
    static EquipPtr Gear(EquipRarity rarity = EquipRarity::ordinary, int useLevel = 1,
                         EquipPartType part = EquipPartType::head,
                         const std::vector<std::pair<EquipEffectType, float>>& effects = {});
    void FillBag(int placesLeft = 0);

    // These are references into singletons: what a test writes here is the state that the model
    // works on. The order matters too, as bag is initialised through model and must stay below it.
    GameModel& model = GameModel::Instance();
    PlayerData& player = DataManager::Instance().playerData;
    LocalData& local = DataManager::Instance().localData;
    std::vector<EquipPtr>& bag = model.playerBagEquips();
    FakeScreens screens;
    // Shared with EntireManager, which receives the same object in the constructor, so a test can
    // read here what the model sent.
    std::shared_ptr<FakeNet> net = std::make_shared<FakeNet>();

private:
    std::map<std::type_index, int> eventCounts;
};

}  // namespace test
