// The widescreen extension's entry points in one include.
#pragma once

#include "frame_decision.h"
#include "level_map.h"
#include "margin_proxy.h"
#include "placement_hooks.h"
#include "prefetch_guard.h"
#include "stream_hooks.h"
#include "stream_state.h"
#include "ws_geometry.h"
#include "ws_rerender.h"
#include "ws_trace.h"
