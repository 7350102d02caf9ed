#pragma once

// What nearly every class of the game uses.
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
