// One friend request in the message centre: who asks, and a button for each answer.
#pragma once

#include "Classes/AppFrame/Widgets/Callback.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

struct SSystemMessage;

class SysMsgListTableViewCell : public engine::TableViewCell {
public:
    SysMsgListTableViewCell(MenuCallback onAccept, MenuCallback onDeny);

    // The message is the model's own, and stays there until it is answered.
    void show(const SSystemMessage& message);
    const SSystemMessage* message() const { return m_pMessage; }

    bool isAnswerButton(const engine::MenuItem& item, bool accept) const;

private:
    const SSystemMessage* m_pMessage = nullptr;
};
