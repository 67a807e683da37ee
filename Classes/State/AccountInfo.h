// One saved account, laid out as it lies in the account file.
#pragma once

#include <cstddef>

struct AccountInfo {
    static constexpr std::size_t kFieldSize = 60;

    char m_szAccount[kFieldSize] = {};
    char m_szPassword[kFieldSize] = {}; // the protected form, never the password itself; empty when none is kept
};
static_assert(sizeof(AccountInfo) == 120);
