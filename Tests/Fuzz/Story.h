// The fuzzers' input, which Story.proto describes. The schemas are loaded at run time, because the client's own message
// classes are built without the reflection that text format and mutation need.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Field = google::protobuf::FieldDescriptor;
using google::protobuf::Message;

using Step = std::unique_ptr<Message>;
using Story = std::vector<Step>;

// Empty if the text is no story.
Story parseStory(std::string_view text);
// One line for each step.
std::string printStory(const Story& story);
// parseStep("wait: 5")
Step parseStep(const std::string& text);
Step copyOf(const Message& step);
// For bytes that hold a message: an empty one of its type. Otherwise null.
std::unique_ptr<Message> createContentOf(const Field& field);

// For a message that is one `oneof`: the field that is set, or null.
const Field* choiceOf(const Message& message);
const Field* fieldOf(const Message& message, const std::string& name);
const Message& partOf(const Message& message, const Field* field);
std::string textOf(const Message& message, const Field* field);
// Of an integer, a truth value or an enumerator.
int64_t numberOf(const Message& message, const Field* field);

// The frame in which the game server would send a `Packet`.
std::string frameOf(const Message& packet);
// The `hall` step for the bytes of a PB::Packet; null if the client does not read that command.
Step stepOf(const std::string& packetBytes);

} // namespace fuzz
