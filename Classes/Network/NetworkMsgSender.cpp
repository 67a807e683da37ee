// The network thread's life, and the frame that all builders share. The builders are in Requests/.
#include "Classes/Network/NetworkMsgSender.h"

#include "Classes/Network/LocalGame/CLocalGameManager.h"
#include "Classes/Network/NetworkMsgReceiver.h"
#include "Classes/Network/Packet.h"
#include "Classes/Network/Transport/NetworkClient.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Log.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

constexpr std::chrono::microseconds kStartUpPollInterval{1000};

// The log takes a lock, which a signal handler must not.
void SigPipeHandler(int signal) {
    const int savedError = errno;
    char line[48];
    const size_t length = fmt::format_to_n(line, sizeof line, "We Got a Pipe Signal :{}\n", signal).size;
    // If standard error is itself the broken pipe, this line would raise the signal again for ever.
    if (write(STDERR_FILENO, line, length) < 0) std::signal(SIGPIPE, SIG_IGN);
    errno = savedError;
}

} // namespace

NetworkMsgSender* NetworkMsgSender::sharedNetworkMsgSender() {
    static NetworkMsgSender* const instance = [] {
        auto* sender = new NetworkMsgSender;
        sender->Init();
        while (!sender->IsNetworkClientInited()) std::this_thread::sleep_for(kStartUpPollInterval);
        return sender;
    }();
    return instance;
}

void NetworkMsgSender::Init() {
    engine::log("NetworkMsgSender::Init()");
    if (const int error = pthread_create(&m_thread, nullptr, _mainNetworkThread, this)) {
        engine::log("Cannot start the network thread: error {}", error);
        std::abort();
    }
    // Left running, the thread could meet the log or the settings half destroyed.
    std::atexit([] { sharedNetworkMsgSender()->stopNetworkThread(); });
}

void* NetworkMsgSender::_mainNetworkThread(void* sender) {
    std::signal(SIGPIPE, SigPipeHandler);
    static_cast<NetworkMsgSender*>(sender)->networkMain();
    return nullptr;
}

void NetworkMsgSender::networkMain() {
    // Neither is ever freed: a worker may still post while the process ends.
    auto* loop = new threading::Thread;
    loop->makeCurrent();
    m_pNetworkClient = new NetworkClient;
    loop->run();
}

void NetworkMsgSender::stopNetworkThread() {
    getNetworkClient()->stop();
    pthread_join(m_thread, nullptr);
}

void NetworkMsgSender::SendMsgToNetwork(const PB::Packet* packet) {
    // A host result is no request, and may be a purchase's only word: the local game, which belongs to the GL thread,
    // must not swallow it.
    if (CDataManager::sharedDataManager()->m_bLocalGame && commandOf(*packet) != Command::HostResult) {
        CLocalGameManager::SharedLocalGameManager()->SendPacketToLocalServer(packet);
    } else {
        NetworkMsgReceiver::sharedNetworkMsgReceiver()->SendMsgToNetwork(*packet);
    }
}

void NetworkMsgSender::send(Command command) {
    const PB::Packet packet = makePacket(command);
    SendMsgToNetwork(&packet);
}

void NetworkMsgSender::send(Command command, const google::protobuf::MessageLite& message) {
    const PB::Packet packet = makePacket(command, message);
    SendMsgToNetwork(&packet);
}

void NetworkMsgSender::sendLogic(int32_t gameCommand, const google::protobuf::MessageLite& message) {
    GameServer::GameServerLogicData envelope;
    envelope.set_cmd(gameCommand);
    envelope.set_serialized(message.SerializePartialAsString());
    send(Command::LogicData, envelope);
}
