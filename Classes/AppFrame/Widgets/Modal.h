// How a popup gets in front of what it covers: the z orders, the touch priorities, and the order of registration.
//
//     takeTouches(*this, engine::kMenuTouchPriority);
//     raiseAbove(*this, {m_pCloseMenu, m_pTable});
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

#include <initializer_list>
#include <limits>

inline constexpr int kTopZOrder = std::numeric_limits<int>::max();
inline constexpr int kOverlayZOrder = 100000;

// A lower priority is asked first. Menus stand at -128.
inline constexpr int kDialogTouchPriority = -138;
inline constexpr int kTopTouchPriority = -228;

// Registers the popup, now or whenever it enters the stage, to swallow the touches that its onTouchBegan claims.
// Leaving the stage ends the registration by itself.
void takeTouches(engine::Layer& popup, int priority);

// Gives a control the popup's priority and registers it again, so that it is asked before the popup swallows the touch.
// Off stage, where children register after their parent anyway, only the priority is set.
void raiseAbove(const engine::Layer& popup, engine::Layer& control);
// The last one is asked first. Null ones are skipped.
void raiseAbove(const engine::Layer& popup, std::initializer_list<engine::Layer*> controls);

// Whether the touch lies in a rectangle of the node's own space.
bool isTouchWithin(const engine::Node& node, const engine::Rect& area, const engine::Touch& touch);
