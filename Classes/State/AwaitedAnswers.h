// Requests whose answers the client waits for, so that what a server keeps sending does not have them asked again and
// again. No more than a given number wait at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <typename Key>
class AwaitedAnswers {
public:
    explicit AwaitedAnswers(std::size_t most) : m_most(most) {}

    bool isFull() const { return m_keys.size() >= m_most; }
    // Whether the request is to be sent: it was not awaited yet, and now is.
    bool await(const Key& key) {
        if (isFull() || std::ranges::find(m_keys, key) != m_keys.end()) return false;
        m_keys.push_back(key);
        return true;
    }
    void answered(const Key& key) { std::erase(m_keys, key); }
    bool isAwaited(const Key& key) const { return std::ranges::find(m_keys, key) != m_keys.end(); }
    // Ends every wait, and says which they were, in the order asked.
    std::vector<Key> takeAll() { return std::exchange(m_keys, {}); }
    // For the end of a connection, after which no answer comes.
    void clear() { m_keys.clear(); }

private:
    std::size_t m_most;
    std::vector<Key> m_keys;
};
