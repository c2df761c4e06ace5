// The HD textures and frame-generation extension's entry points in one include.
#pragma once

#include "anim_cadence_log.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_interpolate.h"
#include "framegen_synthesis.h"
#include "hd_pass.h"
