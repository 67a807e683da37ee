// One row of the message centre's left-hand list: a conversation, or the entry that stands for the system messages.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Widgets/Callback.h"
#include "Platform/Engine/Widgets/TableViewCell.h"

#include <cstdint>
#include <string>

class UserListTableViewCell : public engine::TableViewCell {
public:
    explicit UserListTableViewCell(MenuCallback onDelete);

    // Fills the whole row from the models.
    void show(uint64_t userID);
    void setHighlighted(bool highlighted);

    uint64_t userID() const { return m_uUserID; }
    bool isDeleteButton(const engine::MenuItem& item) const;

private:
    void showPartner();
    void showTitle(const FoolText& layout, const std::string& text);
    void showCount(int count);

    uint64_t m_uUserID = 0;
};
