// Changes a story by its schema, so that what the client gets is well-formed, and wrong only in what it says.
#pragma once

#include "Tests/Fuzz/Story.h"
#include "Tests/Support/Dice.h"

#include <map>

namespace Json {
class Value;
}

namespace fuzz {

class Mutator {
public:
    Mutator(Story& story, unsigned seed);

    // Several changes at once, since playing a story costs far more than changing it.
    void mutate();
    // Puts in a run of steps from another story.
    void splice(const Story& other);

private:
    void changeOnce();
    void insert(Step step);
    Step invent(const std::string& kind);

    void change(Message& message);
    void fill(Message& message, int depth);
    // Sets a single field, or adds to a repeated one.
    void write(Message& message, const Field& field, int depth);
    void writeNumber(Message& message, const Field& field, int64_t number);

    void collectNumbers(const Message& message);
    int64_t numberFor(const Field& field);
    std::string changedContent(const Field& field, const std::string& bytes);
    std::string changed(std::string text);
    void change(Json::Value& json);

    Story& m_story;
    Dice m_dice;
    // The numbers that the story has under each field name, and its users: what a message must name to be taken in.
    std::map<std::string, std::vector<int64_t>> m_known;
};

} // namespace fuzz
