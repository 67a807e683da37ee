// What nearly every screen needs of the engine. Widgets other than menus, and the services, are included by name.
#pragma once

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/TouchDispatcher.h"
#include "Platform/Engine/Nodes/ColorLayer.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Nodes/NineSlice.h"
#include "Platform/Engine/Nodes/Sprite.h"
#include "Platform/Engine/Widgets/Menu.h"
