/*
 * Makes random changes to a story by walking its messages with protobuf's reflection. mutate() and
 * splice() work on whole steps; change() goes down through what a message already holds until it
 * clears, adds or rewrites one field, while fill() and write() build new content from the schema.
 * Numbers come from numberFor(), which leans towards those that collectNumbers() has put into
 * m_known, so that invented messages speak of users and things the story knows. Text goes through
 * changed(), which also looks inside JSON, and changedContent() opens bytes that hold a message of
 * their own. All chance comes from m_dice.
 */
#include "Tests/Fuzz/Mutator.h"

#include <json/json.h>

#include <cmath>
#include <limits>

namespace fuzz {
namespace {

using google::protobuf::Reflection;

constexpr int kMostChanges = 24;
// mutate() and splice() both cut the end off a longer story, so that repeated growth cannot make
// playing one ever slower.
constexpr std::size_t kMostSteps = 160;
// From this depth on, fill() writes required fields alone, which stops a type that can contain
// itself from growing without end.
constexpr int kDeepest = 5;

// A number that is listed more than once is picked that much more often.
constexpr int64_t kSmallNumbers[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, -1, 13, 31, 32, 61, 100, 257, 258, 259};
// Mostly the edges of integer types. INT64_MAX / 2 + 1 overflows when doubled, and above 1LL << 53
// a double no longer holds each whole number.
constexpr int64_t kExtremeNumbers[] = {
    -2,        255,           256,        65535,     1'000'000, 1'710'504'060,     INT32_MAX,
    INT32_MIN, INT32_MAX - 1, UINT32_MAX, INT64_MAX, INT64_MIN, INT64_MAX / 2 + 1, 1LL << 32,
    1LL << 53};
// Each finite value here also fits a float, so the cast in write() keeps it finite.
constexpr double kFractions[] = {0, 0.5, -1, 1e10, 1e30, -1e30, INFINITY, NAN};
constexpr int kListLengths[] = {0, 1, 1, 2, 3, 3, 5, 5, 7};
constexpr int kLongText = 700;

// Among them are bytes that are not valid UTF-8, a character cut short, and a text with a zero
// byte inside, which needs its length given because a plain literal would end at that byte.
const std::string kOddTexts[] = {"",
                                 " ",
                                 "0",
                                 "1",
                                 "-1",
                                 "2147483648",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "1e999",
                                 "Asha",
                                 "%s%n%d",
                                 "{}{0}",
                                 "\n\n\n",
                                 "नमस्ते",
                                 "你好",
                                 "😀",
                                 "\xff\xfe",
                                 "\xe4\xbd",
                                 std::string("a\0b", 3),
                                 "=",
                                 "~",
                                 ",",
                                 ":",
                                 ";",
                                 "[",
                                 "/1",
                                 "#1",
                                 "../..",
                                 "avatars/a.png",
                                 "2024-03-15 12:01:00",
                                 "99999-99-99 99:99:99",
                                 "12:01"};
// Each entry must parse, since change() uses the result of parseJson() without looking whether
// there is one.
const char* const kOddJson[] = {"null",
                                "true",
                                "0",
                                "1",
                                "-1",
                                "0.5",
                                "2147483647",
                                "-2147483648",
                                "4294967296",
                                "9223372036854775807",
                                "18446744073709551615",
                                "1e300",
                                "\"\"",
                                "[]",
                                "[{}]",
                                "{}"};

// A step's `name` and a tap's target say what is meant, and a file's name must stay inside the data folder.
bool isFixed(const Field& field) {
    // The package is compared too, so that a field called `name` in the game's own messages can
    // still change. Just change() asks this; fill() and write() set whatever field they are given.
    return field.file()->package() == "Fuzz" && (field.name() == "name" || field.name() == "tap");
}

// The many fields that hold a user's id share their values.
std::string keyOf(const Field& field) {
    // The lowercase name is searched, so toUserId and userId share one key, while user_id keeps
    // its own.
    const std::string& name = field.lowercase_name();
    return name.find("userid") != std::string::npos ? "userid" : name;
}

std::optional<Json::Value> parseJson(const std::string& text) {
    Json::Value json;
    return Json::Reader().parse(text, json) ? std::optional(json) : std::nullopt;
}

} // namespace

// Holds on to the caller's story and changes it in place, so the story must outlive the mutator.
// The numbers are gathered before the first change and thus are the ones that the story came with.
Mutator::Mutator(Story& story, unsigned seed) : m_story(story), m_dice(seed) {
    for (const Step& step : story) collectNumbers(*step);
}

void Mutator::mutate() {
    // changeOnce() picks an existing step, so there has to be one.
    if (m_story.empty()) m_story.push_back(invent("hall"));
    // Counts down to 0 inclusive: a roll of 0 makes one change, a roll of 23 makes 24.
    for (int left = m_dice.below(kMostChanges); left >= 0; --left) changeOnce();
    if (m_story.size() > kMostSteps) m_story.resize(kMostSteps);
}

void Mutator::splice(const Story& other) {
    if (other.empty()) return;
    auto place = m_story.begin() + m_dice.below(m_story.size() + 1);
    const int first = m_dice.below(other.size());
    // The run has at least one step and stays inside the other story. With 5 steps and first at 3,
    // the roll is 0 or 1, so last is 3 or 4.
    const int last = first + m_dice.below(other.size() - first);
    // insert() may move the story's storage, so the place is taken anew from its result; the + 1
    // keeps the run in its order.
    for (int i = first; i <= last; ++i) place = m_story.insert(place, copyOf(*other[i])) + 1;
    if (m_story.size() > kMostSteps) m_story.resize(kMostSteps);
}

void Mutator::changeOnce() {
    const int index = m_dice.below(m_story.size());
    Message& step = *m_story[index];
    // Each step must have its choice set, or there is no field to take a name from. The name
    // belongs to the schema, so it stays valid while steps are moved about.
    const std::string& kind = choiceOf(step)->name();
    const int roll = m_dice.below(100);

    // Each branch takes a share of the hundred rolls. Two change the step in place: 45 for any step, and 25 more for
    // one that is not the hall's.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (roll < 45) {
        change(step);
    } else if (roll < 55) {
        // The original stays as it was, so the client meets two steps that differ in a detail.
        Step copy = copyOf(step);
        change(*copy);
        insert(std::move(copy));
    } else if (roll < 80 && kind == "hall") {
        constexpr const char* kServerKinds[] = {"damaged", "pay_order", "cut"};
        // One time in twenty it is a server's step other than a plain message from the hall.
        insert(invent(m_dice.oneIn(20) ? m_dice.pick(kServerKinds) : "hall"));
    } else if (roll < 80) {
        change(step);
    } else if (roll < 93) {
        constexpr const char* kPlayerKinds[] = {"poke", "poke",  "poke", "poke", "wait",
                                                "wait", "swipe", "type", "back", "look"};
        insert(invent(m_dice.pick(kPlayerKinds)));
    } else if (m_story.size() > 1) {
        // The last remaining step is never erased, so later rounds still find one to pick.
        m_story.erase(m_story.begin() + index);
    }
}

// More often late than early, when there is more on stage.
void Mutator::insert(Step step) {
    // The later of two rolls wins. In a story of one step, the new one comes second three times
    // out of four.
    const int place = std::max(m_dice.below(m_story.size() + 1), m_dice.below(m_story.size() + 1));
    m_story.insert(m_story.begin() + place, std::move(step));
}

Step Mutator::invent(const std::string& kind) {
    // Gives steps such as "poke: 37", with numbers from 0 to 79.
    if (kind == "poke" || kind == "wait") return parseStep(kind + ": " + std::to_string(m_dice.below(80)));
    // The game's twenty messages share one command among nearly a hundred.
    if (kind == "hall" && m_dice.oneIn(3)) {
        Step step = parseStep("hall { LogicData {} }");
        change(*step);
        return step;
    }
    Step step = parseStep("");
    // The empty step has no choice yet; writing the named field makes it the choice. The kind must
    // be the name of a field of a step.
    write(*step, *fieldOf(*step, kind), 0);
    return step;
}

void Mutator::change(Message& message) {
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    const Reflection& access = *message.GetReflection();
    // There is nothing to pick from, and below() needs a range that is not empty.
    if (type.field_count() == 0) return;
    // A type with a oneof counts as a choice as a whole: one of its fields is set, and that one
    // decides what the message is.
    const bool isChoice = type.oneof_decl_count() > 0;
    if (isChoice && !choiceOf(message)) return fill(message, 0);

    std::vector<const Field*> present;
    access.ListFields(message, &present);
    // Fields that are not set get their turn here, as the list of present ones leaves them out. A
    // choice keeps to its present field, so a step does not turn into another kind.
    const bool takeAny = !isChoice && (present.empty() || m_dice.oneIn(4));
    const Field& field = takeAny ? *type.field(m_dice.below(type.field_count())) : *m_dice.pick(present);
    if (isFixed(field)) return;

    // For a single field this is 1 if it is set and 0 if not.
    const int count = field.is_repeated() ? access.FieldSize(message, &field) : access.HasField(message, &field);
    // A choice is never cleared, since changeOnce() relies on each step having one. A required
    // field stays so that the message remains complete.
    if (count > 0 && !isChoice && !field.is_required() && m_dice.oneIn(6)) {
        field.is_repeated() && m_dice.oneIn(2) ? access.RemoveLast(&message, &field)
                                               : access.ClearField(&message, &field);
    } else if (count > 0 && field.message_type() && !(field.is_repeated() && m_dice.oneIn(4))) {
        change(field.is_repeated() ? *access.MutableRepeatedMessage(&message, &field, m_dice.below(count))
                                   : *access.MutableMessage(&message, &field));
    } else {
        write(message, field, 0);
        if (field.is_repeated() && count > 0 && m_dice.oneIn(2)) {
            // write() has put the new element at index count. Swapping it with an older one and
            // dropping the last turns growth into replacement: with 3 elements, the new one at 3
            // changes places with, say, 1, and the list is back to 3.
            access.SwapElements(&message, &field, m_dice.below(count), count);
            access.RemoveLast(&message, &field);
        }
    }
}

void Mutator::fill(Message& message, int depth) {
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    // Writing several fields of a oneof would leave just the last, so one is picked.
    if (type.oneof_decl_count() > 0) return write(message, *type.field(m_dice.below(type.field_count())), depth);

    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // A single field is set four times out of five.
        int count = field.is_repeated() ? m_dice.pick(kListLengths) : !m_dice.oneIn(5);
        // Lists of messages get shorter further down, or their lengths would multiply: a length of
        // 7 stays 7 at depth 1, and becomes 3 at depth 2 and 2 at depth 3.
        if (field.is_repeated() && field.message_type()) count /= depth > 1 ? depth : 1;
        if (depth >= kDeepest) count = 0;
        // Comes after the depth limit on purpose: a required field is written even there, so that
        // the message is complete.
        if (field.is_required()) count = 1;
        while (count-- > 0) write(message, field, depth);
    }
}

void Mutator::write(Message& message, const Field& field, int depth) {
    const Reflection& access = *message.GetReflection();
    const bool adds = field.is_repeated();
    switch (field.cpp_type()) {
    case Field::CPPTYPE_MESSAGE:
        return fill(adds ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field), depth + 1);
    case Field::CPPTYPE_STRING:
        return adds ? access.AddString(&message, &field, changed(""))
                    : access.SetString(&message, &field, changedContent(field, textOf(message, &field)));
    case Field::CPPTYPE_DOUBLE:
        return (access.*(adds ? &Reflection::AddDouble : &Reflection::SetDouble))(&message, &field,
                                                                                  m_dice.pick(kFractions));
    case Field::CPPTYPE_FLOAT:
        return (access.*(adds ? &Reflection::AddFloat : &Reflection::SetFloat))(
            &message, &field, static_cast<float>(m_dice.pick(kFractions)));
    default: return writeNumber(message, field, numberFor(field));
    }
}

void Mutator::writeNumber(Message& message, const Field& field, int64_t number) {
    const auto store = [&](auto add, auto set, auto value) {
        (message.GetReflection()->*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    switch (field.cpp_type()) {
    // The cast wraps large numbers: 1LL << 32 is stored as 0, and UINT32_MAX as -1.
    case Field::CPPTYPE_INT32: return store(&Reflection::AddInt32, &Reflection::SetInt32, static_cast<int32_t>(number));
    case Field::CPPTYPE_INT64: return store(&Reflection::AddInt64, &Reflection::SetInt64, number);
    case Field::CPPTYPE_UINT32:
        return store(&Reflection::AddUInt32, &Reflection::SetUInt32, static_cast<uint32_t>(number));
    case Field::CPPTYPE_UINT64:
        return store(&Reflection::AddUInt64, &Reflection::SetUInt64, static_cast<uint64_t>(number));
    case Field::CPPTYPE_BOOL: return store(&Reflection::AddBool, &Reflection::SetBool, m_dice.oneIn(2));
    default: break;
    }
    const google::protobuf::EnumDescriptor& type = *field.enum_type();
    // A number that names no value of the enum gives way to a random one that does.
    const auto* value = type.FindValueByNumber(static_cast<int>(number));
    store(&Reflection::AddEnum, &Reflection::SetEnum, value ? value : type.value(m_dice.below(type.value_count())));
}

void Mutator::collectNumbers(const Message& message) {
    std::vector<const Field*> present;
    // Lists the set fields alone, so that the defaults of absent ones do not count as known.
    message.GetReflection()->ListFields(message, &present);
    for (const Field* field : present) {
        if (field->is_repeated()) {
            // Lists of plain values are skipped; lists of messages are walked.
            const int count = field->message_type() ? message.GetReflection()->FieldSize(message, field) : 0;
            for (int i = 0; i < count; ++i)
                collectNumbers(message.GetReflection()->GetRepeatedMessage(message, field, i));
        } else if (field->message_type()) {
            collectNumbers(partOf(message, field));
        } else {
            // Repeats are kept, so a number that the story uses often is also picked often.
            m_known[keyOf(*field)].push_back(numberOf(message, field));
        }
    }
}

int64_t Mutator::numberFor(const Field& field) {
    const std::string key = keyOf(field);
    // Success, and the story's first user, who is the player.
    if (key == "result" && !m_dice.oneIn(4)) return 0;
    const std::vector<int64_t>& known = m_known[key];
    // With users known, an id is the first one half of the time, any known one for a quarter, and
    // one from the fixed lists for the rest.
    if (key == "userid" && !known.empty() && m_dice.oneIn(2)) return known.front();

    if (!known.empty() && m_dice.oneIn(2)) return m_dice.pick(known);
    return m_dice.oneIn(3) ? m_dice.pick(kExtremeNumbers) : m_dice.pick(kSmallNumbers);
}

std::string Mutator::changedContent(const Field& field, const std::string& bytes) {
    const std::unique_ptr<Message> content = createContentOf(field);
    // Bytes that hold no known message, or do not parse as one, are changed as text. So is one in
    // ten of the others, which may leave the content broken.
    if (!content || !content->ParsePartialFromString(bytes) || m_dice.oneIn(10)) return changed(bytes);
    // The constructor's walk does not open packed bytes, so the numbers inside are learnt here,
    // before the change makes use of them.
    collectNumbers(*content);
    // Empty bytes parse as a message with nothing set, where change() would touch a single field;
    // fill() gives it a whole content.
    bytes.empty() ? fill(*content, 1) : change(*content);
    // Missing required fields were let through when parsing, so writing must let them through too.
    return content->SerializePartialAsString();
}

std::string Mutator::changed(std::string text) {
    // size(), not empty(): a number or a text has no members, yet is not empty.
    // NOLINTNEXTLINE(readability-container-size-empty)
    if (std::optional<Json::Value> json = parseJson(text); json && json->size() > 0 && !m_dice.oneIn(8)) {
        // Makes one to three changes.
        for (int left = m_dice.below(3); left >= 0; --left) change(*json);
        return Json::FastWriter().write(*json);
    }
    if (text.empty() && !m_dice.oneIn(10)) return m_dice.pick(kOddTexts);

    // The place may be the very end, where the calls below append instead of failing.
    const std::size_t place = m_dice.below(text.size() + 1);
    switch (m_dice.below(6)) {
    case 0: return m_dice.pick(kOddTexts);
    case 1: return text.substr(0, place);
    case 2: return text.replace(place, 1, 1, static_cast<char>(m_dice.below(256)));
    // One byte, repeated up to 699 times.
    case 3: return text.insert(place, m_dice.below(kLongText), static_cast<char>(m_dice.below(256)));
    case 4: return text.replace(place, m_dice.below(4), std::to_string(m_dice.pick(kExtremeNumbers)));
    default: return text.replace(place, m_dice.below(4), m_dice.pick(kOddTexts));
    }
}

void Mutator::change(Json::Value& json) {
    // As above, a number or a text has no members.
    // NOLINTNEXTLINE(readability-container-size-empty)
    if (json.size() > 0 && !m_dice.oneIn(12)) {
        // Works for objects and arrays alike, as both are walked by the same iterators.
        Json::Value& member = *std::next(json.begin(), m_dice.below(json.size()));
        // The copy is made before the array grows, because the member lies inside it.
        if (json.isArray() && m_dice.oneIn(6)) return void(json.append(Json::Value(member)));
        return change(member);
    }
    // Reached for a value without members, and one time in twelve for a whole branch, which is
    // then replaced. A string may itself hold JSON, which changed() looks into.
    json =
        json.isString() && !m_dice.oneIn(4) ? Json::Value(changed(json.asString())) : *parseJson(m_dice.pick(kOddJson));
}

} // namespace fuzz
