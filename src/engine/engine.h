#pragma once

// Everything that game code needs of the engine.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/waypoints.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/net/https.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
