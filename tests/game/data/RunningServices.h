#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/saves/DataManager.h"
#include "game/net/INetController.h"
#include "tests/support/Test.h"

namespace test {

// A server client that only notes what it is asked to send.
class RecordingNet final : public INetController {
public:
    const NetData& NData() const override { return identity; }
    void Init() override {}
    void Save() override {}
    PendingConnect Connect() override { return nullptr; }
    PendingConnect Connect(const std::string&, int) override { return nullptr; }
    void Send(const Message& message) override;
    void AddMessageListener(std::type_index, MessageHandler handler) override { listeners.Add(std::move(handler)); }
    void RemoveMessageListener(std::type_index, const MessageHandler& handler) override { listeners.Remove(handler); }
    void TouristLogin() override {}
    void SendReqGetWebTime() override { ++timeRequests; }
    bool IsConnect() const override { return true; }
    void WebConnect() override {}

    NetData identity;
    Signal<const Message&> listeners;
    // The content type of each analytics record, and the text of each uploaded player.
    std::vector<std::string> records;
    std::vector<std::string> players;
    int timeRequests = 0;
};

// A game scene that holds the scene singletons and no screens, after the login answer.
class RunningServices : public testing::Test {
protected:
    RunningServices();
    static void EnterScene(std::string_view name);

    const std::shared_ptr<RecordingNet> net = std::make_shared<RecordingNet>();
    DataManager& data = DataManager::Instance();
    PlayerData& player = data.playerData;
    LocalData& local = data.localData;
};

}  // namespace test
