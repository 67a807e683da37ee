// The records in which every screen's layout is written. Each is made from its 568x320 values and derives the other
// resolution rows from them; Elements.h turns a record into a node.
//
//     constexpr FoolImage kWindow{"img_PopupWindows1_Background.png", {284, 160}};
//     constexpr FoolText kTitle{"Friends", {255, 238, 247}, 18, {284, 279}};
//     constexpr FoolText kCount{"(0)", engine::kWhite, 16, {390, 279}, {150, 20}};
//     constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 292}};
//     constexpr FoolControl kList{{179, 234}, {56, 28}};
//
// Where rows 0 to 3 have values of their own, the `other...` members give them. A record only views its texts.
#pragma once

#include "Classes/AppFrame/Layout/Resolution.h"

#include <array>
#include <string_view>

inline constexpr char kDefaultFont[] = "Arial";

// What the five records share. Every Row has a `position`.
template <class Record, class Row>
struct LayoutRecord {
    std::array<Row, kResolutionCount> rows{};

    // The row in use, in its own design units.
    const Row& row() const { return rows[resType]; }
    // In window points.
    engine::Point position() const { return toWindow(row().position); }

    // The same element at another 568x320 position.
    constexpr Record at(engine::Point position) const {
        Record moved = static_cast<const Record&>(*this);
        moved.derive(&Row::position, position);
        return moved;
    }

    constexpr Record otherPositions(const engine::Point (&positions)[kMainRow]) const {
        return withOtherRows(&Row::position, positions);
    }

protected:
    constexpr explicit LayoutRecord(const Row& mainRow) {
        rows.fill(mainRow);
        derive(&Row::position, mainRow.position);
    }

    template <class Value>
    constexpr void derive(Value Row::*field, Value mainValue) {
        for (int i = 0; i < kMainRow; ++i) {
            rows[i].*field = rescaled(mainValue, resourceRows[kMainRow].designSize, resourceRows[i].designSize);
        }
        rows[kMainRow].*field = mainValue;
    }

    template <class Value>
    constexpr Record withOtherRows(Value Row::*field, const Value (&values)[kMainRow]) const {
        Record changed = static_cast<const Record&>(*this);
        for (int i = 0; i < kMainRow; ++i) changed.rows[i].*field = values[i];
        return changed;
    }
};

// The font size and the box are used as they stand; a box of 0 by 0 is none.
struct FoolTextOption {
    std::string_view font;
    float size = 0;
    engine::Size dimensions;
    engine::Point position;
};

struct FoolText : LayoutRecord<FoolText, FoolTextOption> {
    std::string_view text; // an English key
    engine::Color color;

    constexpr FoolText(std::string_view text, engine::Color color, float fontSize, engine::Point position = {},
                       engine::Size box = {}, std::string_view font = kDefaultFont)
        : LayoutRecord({font, fontSize, box, position}), text(text), color(color) {}

    constexpr FoolText withText(std::string_view key) const {
        FoolText changed = *this;
        changed.text = key;
        return changed;
    }

    constexpr FoolText otherSizes(const float (&fontSizes)[kMainRow]) const {
        return withOtherRows(&FoolTextOption::size, fontSizes);
    }

    constexpr FoolText otherBoxes(const engine::Size (&boxes)[kMainRow]) const {
        return withOtherRows(&FoolTextOption::dimensions, boxes);
    }
};

struct FoolImageOption {
    std::string_view file;
    engine::Point position;
};

struct FoolImage : LayoutRecord<FoolImage, FoolImageOption> {
    constexpr FoolImage(std::string_view file = {}, engine::Point position = {}) : LayoutRecord({file, position}) {}

    std::string_view file() const { return row().file; }
};

struct FoolButtonOption {
    std::string_view normal;
    std::string_view selected;
    std::string_view disabled; // may be empty
    engine::Point position;
};

struct FoolButton : LayoutRecord<FoolButton, FoolButtonOption> {
    // One picture for all three states.
    constexpr FoolButton(std::string_view picture, engine::Point position)
        : FoolButton(picture, picture, picture, position) {}
    constexpr FoolButton(std::string_view normal, std::string_view selected, std::string_view disabled,
                         engine::Point position)
        : LayoutRecord({normal, selected, disabled, position}) {}
};

struct FoolControlOption {
    engine::Size size;
    engine::Point position;
};

struct FoolControl : LayoutRecord<FoolControl, FoolControlOption> {
    constexpr FoolControl(engine::Size size, engine::Point position = {}) : LayoutRecord({size, position}) {
        derive(&FoolControlOption::size, size);
    }

    // Both in window points.
    engine::Size size() const { return toWindow(row().size); }
    engine::Rect centredRect() const { return {position() - size().centre(), size()}; }
};

struct FoolEditOption {
    std::string_view background; // a nine-slice picture
    engine::Size size;
    engine::Point position;
};

struct FoolEdit : LayoutRecord<FoolEdit, FoolEditOption> {
    engine::Color fontColor;
    std::string_view placeholder; // an English key

    constexpr FoolEdit(std::string_view placeholder, engine::Color fontColor, std::string_view background,
                       engine::Size size, engine::Point position)
        : LayoutRecord({background, size, position}), fontColor(fontColor), placeholder(placeholder) {
        derive(&FoolEditOption::size, size);
    }

    // In window points.
    engine::Size size() const { return toWindow(row().size); }
};
