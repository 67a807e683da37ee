/*
 * Turns request fields into a query or a signature, and single values into form text or decimal
 * ids.
 */
#include "Classes/Mall/RequestFields.h"

#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/State/ClientState.h"
#include "Platform/Engine/Services/Md5.h"

#include <fmt/format.h>

std::string queryOf(const RequestFields& fields) {
    std::string query;
    for (const RequestField& field : fields) {
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', field.key, percentEncode(field.value));
    }
    return query;
}

std::string formValue(std::string_view text) {
    return percentEncode(text, [](char c) {
        // True keeps the character. Where char is signed, the cast stops bytes above 127 from
        // counting as negative and being escaped.
        return static_cast<unsigned char>(c) >= ' ' && std::string_view("%&+=").find(c) == std::string_view::npos;
    });
}

std::string signatureOf(const RequestFields& fields, std::string_view key) {
    std::string text;
    // Keys are left out and nothing separates the values, so the order of the fields decides the
    // digest.
    for (const RequestField& field : fields) text += field.value;
    return engine::md5Hex(text.append(key));
}

std::string myUserIDText() {
    return std::to_string(clientState().m_MyUserInfo.m_uUserID);
}
