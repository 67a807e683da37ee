/*
 * Converts the fuzzers' stories between text, run-time protobuf messages and the bytes of the
 * wire. parseStory and printStory handle the text, frameOf turns a packet message into a frame,
 * and stepOf goes the other way from packet bytes. Both directions rest on one rule: the number of
 * the field set in a `oneof` is the command, or for a broadcast the event plus one. Messages nest
 * up to two envelopes deep, so bodyOf and readBody must stay mirror images. The schemas load at
 * first use, and a failure there ends the process.
 */
#include "Tests/Fuzz/Story.h"

#include "Classes/Network/Packet.h"
#include "Tests/Support/Basic/BuildPath.h"
#include "Tests/Support/ScriptedHall.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <fstream>

namespace fuzz {
namespace {

namespace pb = google::protobuf;

// Neither the pool nor the factory in create is ever freed, because every message made from them
// points back into both, even one destroyed while the process exits.
const pb::DescriptorPool& schemas() {
    static const pb::DescriptorPool* const pool = [] {
        std::ifstream file(buildPath("Tests/Fuzz/Story.schemas"), std::ios::binary);
        pb::FileDescriptorSet files;
        GOOGLE_CHECK(files.ParseFromIstream(&file));
        auto* const loaded = new pb::DescriptorPool;
        // BuildFile finds imports only among files already in the pool, so the set must list each
        // schema after those it imports.
        for (const pb::FileDescriptorProto& schema : files.file()) GOOGLE_CHECK(loaded->BuildFile(schema));
        return loaded;
    }();
    return *pool;
}

// The type must exist in the schemas: the result of the lookup goes on unchecked, and it is null
// for an unknown name.
std::unique_ptr<Message> create(const std::string& type) {
    static auto* const factory = new pb::DynamicMessageFactory;
    return std::unique_ptr<Message>(factory->GetPrototype(schemas().FindMessageTypeByName(type))->New());
}

// Missing required fields are accepted, so a story can hold incomplete messages. After a failure
// the message may be half filled, and callers must not use it.
bool parse(std::string_view text, Message& message) {
    pb::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    return parser.ParseFromString(std::string(text), &message);
}

std::string gameEnvelope(const Field& command, const std::string& body) {
    GameServer::GameServerLogicData envelope;
    envelope.set_cmd(command.number());
    envelope.set_serialized(body);
    return envelope.SerializeAsString();
}

// Field numbers start at 1 but events at 0, so field 1 carries event 0. readBody adds the 1 back.
std::string broadcastEnvelope(const Field& event, const std::string& body) {
    GameServer::ServerClientBroadcastData envelope;
    envelope.set_broadcasteventtype(static_cast<GameServer::EnumBroadcastEventType>(event.number() - 1));
    envelope.set_serialized(body);
    return envelope.SerializeAsString();
}

// Game and broadcast messages get an inner envelope around the chosen part, or an empty body if
// nothing is chosen. The partial calls let through what parse accepted without its required
// fields.
std::string bodyOf(const Message& message) {
    const std::string& type = message.GetDescriptor()->full_name();
    if (type != "Fuzz.Game" && type != "Fuzz.Broadcast") return message.SerializePartialAsString();

    const Field* const choice = choiceOf(message);
    if (!choice) return {};
    const std::string body = partOf(message, choice).SerializePartialAsString();
    return type == "Fuzz.Game" ? gameEnvelope(*choice, body) : broadcastEnvelope(*choice, body);
}

// MutableMessage also makes the field the chosen one of its `oneof`, so looking it up already
// changes the message. An unknown number gives null and changes nothing.
Message* choose(Message& message, int number) {
    const Field* const field = message.GetDescriptor()->FindFieldByNumber(number);
    return field ? message.GetReflection()->MutableMessage(&message, field) : nullptr;
}

// Null is accepted so that the result of choose can be passed straight in: an unknown command
// fails here, at either level. Broadcast event 0, for example, is read into field 1.
bool readBody(Message* message, const std::string& body) {
    if (!message) return false;
    const std::string& type = message->GetDescriptor()->full_name();
    if (type == "Fuzz.Game") {
        GameServer::GameServerLogicData envelope;
        return envelope.ParseFromString(body) && readBody(choose(*message, envelope.cmd()), envelope.serialized());
    }
    if (type == "Fuzz.Broadcast") {
        GameServer::ServerClientBroadcastData envelope;
        return envelope.ParseFromString(body) &&
               readBody(choose(*message, envelope.broadcasteventtype() + 1), envelope.serialized());
    }
    return message->ParsePartialFromString(body);
}

} // namespace

Story parseStory(std::string_view text) {
    Story story;
    const std::unique_ptr<Message> whole = create("Fuzz.Story");
    if (!parse(text, *whole)) return story;

    const Field* const steps = fieldOf(*whole, "step");
    for (int i = 0; i < whole->GetReflection()->FieldSize(*whole, steps); ++i) {
        // This reference points into the parsed whole, which dies on return, so the story takes
        // copies. A step without a choice is dropped, and later code can count on one.
        const Message& step = whole->GetReflection()->GetRepeatedMessage(*whole, steps, i);
        if (choiceOf(step)) story.push_back(copyOf(step));
    }
    return story;
}

std::string printStory(const Story& story) {
    pb::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    printer.SetUseShortRepeatedPrimitives(true);
    std::string text;
    for (const Step& step : story) {
        std::string line;
        printer.PrintToString(*step, &line);
        // Single-line mode ends each field with a space, so "wait: 5" comes out as "step { wait: 5
        // }".
        text += "step { " + line + "}\n";
    }
    return text;
}

Step parseStep(const std::string& text) {
    Step step = create("Fuzz.Step");
    // Unlike parseStory, bad text ends the process here.
    GOOGLE_CHECK(parse(text, *step));
    return step;
}

Step copyOf(const Message& step) {
    Step copy(step.New());
    copy->CopyFrom(step);
    return copy;
}

std::unique_ptr<Message> createContentOf(const Field& field) {
    static const std::map<std::string, std::string> kContents = {
        {"GameServer.GameServerEnterGameResponse.Serialized", "Tarrow.TarrowEnterGameResponse"},
        {"GameServer.TableInfo.Serialized", "Tarrow.TarrowTableInfo"},
        {"GameServer.ClientGameServerOffline2OnlineResponse.Offline2OnlineGameScene",
         "Tarrow.TarrowOffline2OnlineGameScene"},
        {"GameServer.ClientGameServerOffline2OnlineResponse.TournamentOffline2OnlineGameScene",
         "Tournament.TournamentOffline2OnlineGameScene"},
    };
    // The schema says only that these fields hold bytes, so the full field name decides what is
    // inside. A new entry must name a type that the schemas contain.
    const auto found = kContents.find(field.full_name());
    return found == kContents.end() ? nullptr : create(found->second);
}

const Field* choiceOf(const Message& message) {
    // Looks at the first `oneof` only, and the message type must declare one.
    return message.GetReflection()->GetOneofFieldDescriptor(message, message.GetDescriptor()->oneof_decl(0));
}

const Field* fieldOf(const Message& message, const std::string& name) {
    return message.GetDescriptor()->FindFieldByName(name);
}

const Message& partOf(const Message& message, const Field* field) {
    return message.GetReflection()->GetMessage(message, field);
}

std::string textOf(const Message& message, const Field* field) {
    return message.GetReflection()->GetString(message, field);
}

int64_t numberOf(const Message& message, const Field* field) {
    const pb::Reflection& read = *message.GetReflection();
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return read.GetInt32(message, field);
    case Field::CPPTYPE_INT64: return read.GetInt64(message, field);
    case Field::CPPTYPE_UINT32: return read.GetUInt32(message, field);
    // Values above the signed range wrap: the largest unsigned one becomes -1.
    case Field::CPPTYPE_UINT64: return static_cast<int64_t>(read.GetUInt64(message, field));
    case Field::CPPTYPE_BOOL: return read.GetBool(message, field);
    case Field::CPPTYPE_ENUM: return read.GetEnumValue(message, field);
    default: return 0;
    }
}

std::string frameOf(const Message& packet) {
    const Field* const command = choiceOf(packet);
    // A packet with nothing chosen still gives a valid frame, a heartbeat without a body.
    if (!command) return ScriptedHall::frame(Command::Heartbeat);
    return ScriptedHall::frame(static_cast<Command>(command->number()), bodyOf(partOf(packet, command)));
}

Step stepOf(const std::string& packetBytes) {
    Step step = create("Fuzz.Step");
    // Choosing `hall` in the new step sets it, so readBody fills the step in place. If any level
    // fails to parse, the half-filled step is thrown away.
    Message& hall = *choose(*step, fieldOf(*step, "hall")->number());
    PB::Packet packet;
    const bool isRead = packet.ParseFromString(packetBytes) &&
                        readBody(choose(hall, static_cast<int>(packet.command())), packet.serialized());
    return isRead ? std::move(step) : nullptr;
}

} // namespace fuzz
