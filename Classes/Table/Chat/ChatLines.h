// What the table chat and the horn have in common: how long a line may be, and the bubble in which a list shows it.
#pragma once

#include "Platform/Engine/Graphics/TextLayout.h"
#include "Platform/Engine/Widgets/TableView.h"

#include <string>

struct FoolText;

// In characters while it is typed, and in bytes when it is sent.
inline constexpr std::size_t kMaxLineLength = 64;

inline constexpr engine::Color kSpokenLineColor{0, 26, 24};

// A row of picture cells that is wide enough for a text of that width; null if the picture is missing.
engine::Node* GetCellItemBg(float textWidth, bool tailOnTheRight = false);

// A spare row of the list, or a new one, without children.
engine::TableViewCell* takeEmptyCell(engine::TableView& list);

// A row that shows the text in its bubble. The list's edge cuts a long one, which is why a touch shows it in full.
engine::TableViewCell* makeLineCell(engine::TableView& list, const FoolText& style, const engine::Paragraphs& text);
void showLineInFull(const engine::TableViewCell& row);
