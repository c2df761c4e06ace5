// Actor pose blending: block motions between two poses of an actor (cached
// per actor slot by the pair of pose hashes), a bilinear sampler of actor
// masks and the compositor that lays a blended sample over the re-composed
// background with the line's colour math and brightness.
#pragma once

#include <cstdint>

struct CaptureSet;
struct PoseActor;

constexpr int kActorMotionCells = 24;

struct ActorMotion {
    uint32_t from_hash;
    uint32_t to_hash;
    int8_t motion[kActorMotionCells][kActorMotionCells][2];  // [row][column] dx, dy
};

// Red, green, blue in 5-bit units times the weight, the weight, and the code
// of the last tap that contributed.
struct ActorMaskSample {
    float r, g, b, weight;
    uint16_t code;
};

// Zeroes the table (history clears and discontinuities).
void actor_motion_table_clear();
const ActorMotion* actor_motion(int slot);

// Fills the slot's motion grid from a to b unless it holds this pair already.
void actor_motion_estimate(int slot, const PoseActor& a, const PoseActor& b);

// Cost of matching the 8 x 8 window around block (x, y) of a with b displaced
// by (dx, dy); returns early once the sum exceeds limit.
int32_t actor_block_cost(const PoseActor& a, const PoseActor& b, int x, int y, int dx, int dy, int32_t limit);

// Bilinear sample of the mask at (x, y) through a line's CGRAM.
ActorMaskSample actor_mask_sample(const PoseActor& actor, float x, float y, const uint16_t* cgram);

// The re-composed background colour at (x, y) when that pixel was
// re-composed, else the captured colour without sprites.
uint32_t pose_base_colour(const CaptureSet& set, int width, int x, int y);

// The colour of a blended sample laid over the background at (x, y).
uint32_t pose_composite_pixel(const CaptureSet& set, int width, int x, int y, const ActorMaskSample& sample);
