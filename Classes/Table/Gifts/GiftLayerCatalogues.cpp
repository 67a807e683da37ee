// The gift panel's two catalogues. The web service sets the prices, and a cache file remembers them for the next run:
//
//     gift.conf          id=price=days=discount
//     expression.conf    id=price
#include "Classes/Table/Gifts/GiftLayer.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Helpers/HttpHeaders.h"
#include "Classes/AppFrame/Text/GCFileTools.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr char kGiftPath[] = "/ylgift/newgift";
constexpr char kExpressionPath[] = "/ylgift/animation";
constexpr char kGiftCache[] = "gift.conf";
constexpr char kExpressionCache[] = "expression.conf";
// The catalogues have 82 and 12 lines of at most 48 bytes. A longer file is damaged, and is not read on.
constexpr std::size_t kMostCacheBytes = std::size_t{64} * 1024;

// A price or a validity that rules its line of the cache out.
constexpr int kNoValue = -1;

// For the whole run, whatever the table.
bool giftsFetched = false;
bool expressionsFetched = false;

// The numbers of a line of a cache file.
struct CacheLine {
    // One line cut at its "=" signs, so "7=500=30=50" gives four fields.
    std::vector<std::string> fields;

    // The fallback stands in only for a field that the line is too short to have. A field that is
    // there goes through leadingInt(), whatever it holds.
    int number(std::size_t field, int fallback) const {
        return field < fields.size() ? leadingInt(fields[field]) : fallback;
    }
};

// The name is appended without a separator, so writablePath() has to end in one for the file to
// lie inside that directory.
std::string cachePath(const char* file) {
    return Files::shared().writablePath() + file;
}

// None when there is no such file; an empty file is an empty catalogue.
std::optional<std::vector<CacheLine>> readCache(const char* file) {
    Files::removeDeadTemporaries(cachePath(file));
    GCFileTools reader;
    if (!reader.OpenFileExternal(cachePath(file), kMostCacheBytes)) return std::nullopt;

    std::vector<CacheLine> lines;
    // The entry is added first and its fields are filled in place. A blank line gives an entry
    // too, but it has no price field, so the readers below drop it.
    for (std::string line; reader.GetLine(line);) StrUtils::SplitStringA(line, "=", lines.emplace_back().fields);
    return lines;
}

// None unless the request succeeded and its reply is a list of records that can all be read.
template <class Entry>
std::optional<std::vector<Entry>> readCatalogue(const HttpResponse& response, Entry (*read)(const JsonValue&),
                                                bool (*isKnown)(int id)) {
    if (!response.succeeded) return std::nullopt;
    return readReply(response.body, [&](const JsonValue& reply) -> std::optional<std::vector<Entry>> {
        // An empty array passes: it yields an empty catalogue, which replaces the old list, while
        // nullopt leaves the old list as it was.
        if (!reply.isArray()) return std::nullopt;
        std::vector<Entry> entries;
        for (const JsonValue& record : reply.items()) {
            if (!record.isObject()) return std::nullopt;
            // A record with an unknown id is skipped and does not fail the reply, unlike a record
            // that is not an object, which rejects the whole list.
            if (Entry entry = read(record); isKnown(entry.id)) entries.push_back(std::move(entry));
        }
        return entries;
    });
}

// Category and name keep their defaults here. InitGiftInfo() fills them in once the entries are in
// m_vcGift.
GiftItemInfo giftOf(const JsonValue& record) {
    return {.id = record["giftid"].asInt(),
            .price = record["price"].asInt(),
            .validDays = record["validday"].asInt(),
            .discount = record["discount"].asInt()};
}

ExprItemInfo expressionOf(const JsonValue& record) {
    return {.id = record["id"].asInt(), .price = record["price"].asInt()};
}

// The first with that id, or null.
template <class Entries>
auto* findEntry(Entries& entries, int id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.id == id; });
    // The pointer leads into the container itself, so it must not be kept across a change of the
    // list.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

std::string GiftLayer::GetGiftFile(int giftID) {
    return giftPictureOf(giftID);
}

// The built-in table decides which gifts exist for the panel. Replies and cache lines are both
// filtered through this test, so neither can bring in a gift that the table lacks.
bool GiftLayer::JudgeLocalHaveGiftById(int giftID) {
    return findBuiltInGift(giftID) != nullptr;
}

bool GiftLayer::JudgeLocalHaveExprById(int expressionID) {
    return findBuiltInExpression(expressionID) != nullptr;
}

// Null for an unlisted id. The pointer is good only until m_vcGift changes, which a successful
// reply does.
const GiftItemInfo* GiftLayer::GetGiftInfoById(int giftID) const {
    return findEntry(m_vcGift, giftID);
}

// ReadGiftConf() appends to m_vcGift without clearing it, so pass true only while the list is
// still empty. A reply's handler passes false, because it has just filled the list itself.
void GiftLayer::InitGiftInfo(bool readCache) {
    if (readCache) ReadGiftConf();
    for (const BuiltInGift& builtIn : kBuiltInGifts) {
        // A built-in gift that the catalogue does not list is passed over, so this loop completes
        // entries but adds none.
        if (GiftItemInfo* gift = findEntry(m_vcGift, builtIn.id)) {
            gift->category = builtIn.category;
            gift->name = builtIn.name;
        }
    }
}

void GiftLayer::InitExprInfo(bool readCache) {
    if (readCache) ReadExprConf();
    for (const BuiltInExpression& builtIn : kBuiltInExpressions) {
        if (ExprItemInfo* expression = findEntry(m_vcExpression, builtIn.id)) expression->name = builtIn.name;
    }
}

// Without a file the list comes from the built-in table. With one, only its usable lines count, so
// an empty file leaves the panel without gifts and does not bring the built-in prices back.
void GiftLayer::ReadGiftConf() {
    const auto lines = readCache(kGiftCache);
    if (!lines) {
        for (const BuiltInGift& gift : kBuiltInGifts) {
            m_vcGift.push_back(
                {.id = gift.id, .price = gift.price, .validDays = gift.validDays, .discount = gift.discount});
        }
        return;
    }
    for (const CacheLine& line : *lines) {
        // The fallbacks decide what a short line is worth. For a known id, "7=500=30" loads with
        // discount 0, while "7=500" has no validity and is dropped. A price or validity written as
        // -1 drops its line as well.
        const GiftItemInfo gift{.id = line.number(0, 0),
                                .price = line.number(1, kNoValue),
                                .validDays = line.number(2, kNoValue),
                                .discount = line.number(3, 0)};
        if (JudgeLocalHaveGiftById(gift.id) && gift.price != kNoValue && gift.validDays != kNoValue)
            m_vcGift.push_back(gift);
    }
}

// Works as ReadGiftConf() does, with the price as the one required number. Names are left to
// InitExprInfo(), which runs its loop after this.
void GiftLayer::ReadExprConf() {
    const auto lines = readCache(kExpressionCache);
    if (!lines) {
        for (const BuiltInExpression& builtIn : kBuiltInExpressions)
            m_vcExpression.push_back({builtIn.id, builtIn.price});
        return;
    }
    for (const CacheLine& line : *lines) {
        const ExprItemInfo expression{.id = line.number(0, 0), .price = line.number(1, kNoValue)};
        if (JudgeLocalHaveExprById(expression.id) && expression.price != kNoValue) m_vcExpression.push_back(expression);
    }
}

// The order of the fields must match the indexes that ReadGiftConf() uses. Category and name are
// left out, since InitGiftInfo() takes them from the built-in table after each load.
void GiftLayer::WriteGiftConf() const {
    std::string text;
    for (const GiftItemInfo& gift : m_vcGift) {
        text += fmt::format("{}={}={}={}\n", gift.id, gift.price, gift.validDays, gift.discount);
    }
    Files::write(cachePath(kGiftCache), text);
}

void GiftLayer::WriteExprConf() const {
    std::string text;
    for (const ExprItemInfo& expression : m_vcExpression)
        text += fmt::format("{}={}\n", expression.id, expression.price);
    Files::write(cachePath(kExpressionCache), text);
}

void GiftLayer::GetGiftInfoRequest() {
    // exchange() sets the running flag and returns its old value, so a second call while a request
    // is under way stops here. The fetched flag is tested first, so the running flag is not set
    // when nothing will be sent.
    if (giftsFetched || std::exchange(m_bGiftRequestRunning, true)) return;
    requestCatalogue(kGiftPath, &GiftLayer::OnGetGiftInfoResponse);
}

void GiftLayer::GetExprInfoRequest() {
    if (expressionsFetched || std::exchange(m_bExprRequestRunning, true)) return;
    requestCatalogue(kExpressionPath, &GiftLayer::OnGetExprInfoResponse);
}

// The panel lives until the reply, even if its table does not.
void GiftLayer::requestCatalogue(const char* path, void (GiftLayer::*onResponse)(const HttpResponse&)) {
    HttpRequest request;
    request.url = buildSettings().giftService + path;
    request.headers = formHeaders();
    HttpClient::shared().send(std::move(request),
                              [panel = Ref<GiftLayer>(this), onResponse](const HttpResponse& response) {
                                  (panel.get()->*onResponse)(response);
                              });
}

void GiftLayer::OnGetGiftInfoResponse(const HttpResponse& response) {
    // Cleared before the reply is judged, so a failed request can be repeated. In that case the
    // list, the cache file and giftsFetched all stay as they were.
    m_bGiftRequestRunning = false;
    auto gifts = readCatalogue(response, giftOf, JudgeLocalHaveGiftById);
    if (!gifts) return;

    // The list is replaced first, because the next two calls work on m_vcGift. InitGiftInfo() must
    // come before the tab is shown, since the entries of a reply have no names yet.
    m_vcGift = std::move(*gifts);
    WriteGiftConf();
    InitGiftInfo(false);
    giftsFetched = true;
    if (m_tab == kGiftTab) ShowTabContent(kGiftTab);
}

void GiftLayer::OnGetExprInfoResponse(const HttpResponse& response) {
    m_bExprRequestRunning = false;
    auto expressions = readCatalogue(response, expressionOf, JudgeLocalHaveExprById);
    if (!expressions) return;

    // The same order as for the gifts: replace the list, save it, add the names, and only then
    // redraw the tab if it is the one on show.
    m_vcExpression = std::move(*expressions);
    WriteExprConf();
    InitExprInfo(false);
    expressionsFetched = true;
    if (m_tab == kExpressionTab) ShowTabContent(kExpressionTab);
}
