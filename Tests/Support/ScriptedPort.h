// One server of the scripted hall: a loopback port and the client's newest connection to it. Nothing here blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ScriptedPort {
public:
    ScriptedPort();
    ~ScriptedPort();
    ScriptedPort(const ScriptedPort&) = delete;
    ScriptedPort& operator=(const ScriptedPort&) = delete;

    uint16_t number() const { return m_number; }
    void setListening(bool listening);
    bool isConnected() const { return m_connection >= 0; }
    void cut();

    // A port that stops reading leaves what the client sends in the system's buffers, and then in the client.
    void setReading(bool reading) { m_reading = reading; }
    // The client runs in this process: its end of the connection is found and given the smallest send buffer that the
    // system allows, so that what is left unread soon waits in the client rather than in megabytes of the system's.
    void narrowClientsSendBuffer() const;

    void queue(std::string_view bytes);
    // What is queued and not yet taken by the system.
    size_t unsent() const { return m_outbox.size(); }
    // Writes what is queued and reads what has come, as far as the sockets allow.
    void transfer();
    // Takes a waiting connection in place of the present one, whose unread bytes are lost.
    bool acceptNext();

    // What has been read and not yet been taken away by the caller.
    std::string& inbox() { return m_inbox; }
    // Whether all that was queued has reached the client's end of the connection, if there is one.
    bool hasDelivered() const;
    // Goes up with every byte queued or read and every connection taken or ended.
    uint64_t activity() const { return m_activity; }

private:
    int m_reservation; // bound, so that no other test gets the port while nobody listens
    uint16_t m_number;
    int m_listener = -1;
    int m_connection = -1;
    std::string m_inbox;
    std::string m_outbox;
    uint64_t m_activity = 0;
    bool m_reading = true;
};
