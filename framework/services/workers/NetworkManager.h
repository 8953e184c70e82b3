#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "framework/services/workers/ProtoManager.h"
#include "framework/services/workers/TcpClient.h"

namespace Corvane {

// Keeps the network service's TCP connection. A frame comes in as a signed big-endian length of four bytes and that
// many bytes of body; what is sent goes out as it is.
class NetworkManager final : public NetworkServiceObject {
public:
    static constexpr int packetLen = 8192;
    static constexpr int serverPort = 1500;
    // Set before the threads start.
    static inline std::string serverIp;

    // Made anew when there is none, or when it was destroyed.
    static Ref<NetworkManager> Instance();

    // Waits for the outcome, and posts it to the game service.
    void Connect(const std::string& address, int port, int timeoutMilliseconds);
    void Disconnect();
    void SendProto(const ProtoMessage* message) { Send(transTool.Serialize(message)); }
    // Does nothing without a connection, and only warns of a failure.
    void Send(std::string_view bytes);

private:
    static constexpr float checkInterval = 10;
    static constexpr std::size_t kBufferSize = 16384;

    void Start() override;
    void Update() override;
    void OnDestroy() override { Destroy(protoMgr); }

    void ConnectToServer();
    void CheckConnection();
    void Recv();
    bool TakeFrame();

    std::unique_ptr<TcpClient> client;
    std::array<char, kBufferSize> recvBuff{};
    std::size_t recvLen = 0;
    bool bNeedConnect = false;
    float checktime = 0;
    ProtoTransformTool transTool;
    Ref<ProtoManager> protoMgr;
};

}  // namespace Corvane
