// One row of a table view. Its children are placed from the row's lower-left corner, and stay when it is used again.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create() { return make<TableViewCell>(); }

    // The table sets it when the data source has handed the row over.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_index = kNoIndex;
};

} // namespace engine
