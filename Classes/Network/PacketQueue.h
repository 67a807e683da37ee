// A queue of received packets that carries its own weight, so that no change to the one can miss the other. The
// queue belongs to whoever guards it; its weight may be read on any thread.
#pragma once

#include "Classes/Network/Command.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>

// What the client reads of an envelope.
struct ReceivedPacket {
    Command command;
    std::string body;
};

class PacketQueue {
public:
    // How many records wait, and the bytes of their bodies.
    struct Weight {
        size_t records = 0;
        size_t bytes = 0;

        Weight operator+(Weight other) const { return {records + other.records, bytes + other.bytes}; }
        bool exceeds(Weight bound) const { return records > bound.records || bytes > bound.bytes; }
    };

    bool empty() const { return m_packets.empty(); }
    size_t size() const { return m_packets.size(); }

    void push(ReceivedPacket packet) {
        m_bytes += packet.body.size();
        m_packets.push_back(std::move(packet));
        weigh();
    }

    // Taken out before it is handled, because a handler may add to the queue or clear it.
    ReceivedPacket takeOldest() {
        ReceivedPacket packet = std::move(m_packets.front());
        m_packets.pop_front();
        m_bytes -= packet.body.size();
        weigh();
        return packet;
    }

    void clear() {
        m_packets.clear();
        m_bytes = 0;
        weigh();
    }

    Weight weight() const {
        return {m_sharedRecords.load(std::memory_order_relaxed), m_sharedBytes.load(std::memory_order_relaxed)};
    }

private:
    void weigh() {
        m_sharedRecords.store(m_packets.size(), std::memory_order_relaxed);
        m_sharedBytes.store(m_bytes, std::memory_order_relaxed);
    }

    std::deque<ReceivedPacket> m_packets;
    size_t m_bytes = 0;
    // The weight as other threads see it; only the owner writes it.
    std::atomic<size_t> m_sharedRecords = 0;
    std::atomic<size_t> m_sharedBytes = 0;
};
