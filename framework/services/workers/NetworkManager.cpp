/*
 * Keeps a TCP connection to the server and cuts the received bytes into messages. Events ask it to
 * connect or send, and each Update checks the connection and then reads. Recv collects bytes in
 * recvBuff, and TakeFrame removes one complete frame at a time from its front and passes the
 * message to protoMgr. recvLen counts the bytes not yet consumed.
 */
#include "framework/services/workers/NetworkManager.h"

#include <boost/endian/conversion.hpp>
#include <cstring>
#include <system_error>

#include "framework/core/Log.h"
#include "framework/services/workers/NetworkService.h"
#include "framework/services/workers/ServiceEvents.h"

namespace Corvane {
namespace {

constexpr int kConnectTimeoutMilliseconds = 5000;
constexpr std::size_t kLengthSize = 4;
// A peer that never stops sending must not keep the service from its events.
constexpr int kMaxReadsInAPass = 64;

}  // namespace

Ref<NetworkManager> NetworkManager::Instance() {
    static Ref<NetworkManager> m_ins;
    if (!m_ins) m_ins = Create<NetworkManager>();
    return m_ins;
}

void NetworkManager::Start() {
    protoMgr = Create<ProtoManager>();
    AddEvent<GE_ConnectTcpReq>(this, [this] {
        // Set before the attempt, so that CheckConnection retries if it fails.
        bNeedConnect = true;
        ConnectToServer();
    });
    AddEvent<GE_SendProto>(this, [this](const GE_SendProto& event) { SendProto(event.proto.get()); });
}

void NetworkManager::Update() {
    CheckConnection();
    Recv();
}

void NetworkManager::CheckConnection() {
    checktime += NetworkService::deltaTime;
    if (checktime < checkInterval) return;
    // Keeps the remainder so that checks do not drift: with an interval of 3, a time of 3.5 leaves
    // 0.5.
    checktime -= checkInterval;
    if (bNeedConnect && !(client && client->IsConnected())) ConnectToServer();
}

void NetworkManager::ConnectToServer() {
    Connect(serverIp, serverPort, kConnectTimeoutMilliseconds);
}

void NetworkManager::Connect(const std::string& address, int port, int timeoutMilliseconds) {
    Disconnect();
    client = TcpClient::Connect(address, port, timeoutMilliseconds);
    if (client) {
        Log::Info("tcp连接成功!");
    } else {
        Log::Warning("tcp连接失败![{0}:{1}]", address, port);
    }
    // Sent after failures too, and retries come through here, so the game service hears the
    // outcome of each one.
    PostEvent(ServiceID::Game, GE_ConnectTcpAck{.bSuc = client != nullptr});
}

void NetworkManager::Disconnect() {
    client.reset();
    // Half a frame of this connection would garble the next one.
    recvLen = 0;
}

void NetworkManager::Send(std::string_view bytes) {
    try {
        // Without a connection the bytes are dropped, not queued.
        if (client) client->Write(bytes);
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
}

void NetworkManager::Recv() {
    for (int reads = 0; client && reads < kMaxReadsInAPass; ++reads) {
        // Reads behind the bytes already held. TakeFrame leaves less than one frame, and no
        // accepted frame exceeds kBufferSize.
        const std::size_t count = client->ReadAvailable(std::span(recvBuff).subspan(recvLen));
        if (count == 0) return;
        recvLen += count;
        while (TakeFrame()) continue;
    }
}

bool NetworkManager::TakeFrame() {
    if (recvLen < kLengthSize) return false;
    const std::int32_t length = boost::endian::load_big_s32(reinterpret_cast<const unsigned char*>(recvBuff.data()));
    // The sign is tested first, because a length of -1 would wrap in the unsigned sum to 3 and
    // pass the size test.
    if (length < 0 || kLengthSize + length > kBufferSize) {
        Log::Warning("The frame length {0} is invalid, so the connection is closed", length);
        Disconnect();
        return false;
    }
    // The length counts the payload alone. A length of 10 makes a frame of 14 bytes, and with 20
    // bytes held, 6 move to the front.
    const std::size_t frameSize = kLengthSize + length;
    if (recvLen < frameSize) return false;

    // Must come before the move below, which overwrites the payload.
    const auto message = transTool.Deserialize({recvBuff.data() + kLengthSize, frameSize - kLengthSize});
    recvLen -= frameSize;
    std::memmove(recvBuff.data(), recvBuff.data() + frameSize, recvLen);
    // The buffer is already up to date here, and a handler that throws does not stop the frames
    // behind this one.
    RunGuarded([&] { protoMgr->OnRecvProto(message.get()); });
    return true;
}

}  // namespace Corvane
