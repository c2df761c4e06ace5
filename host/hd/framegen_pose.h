// Pose actors: the sprites of each captured frame grouped into clusters of
// touching sprites with the same palette, priority and flips, drawn into
// 96 x 96 masks of pixel codes, hashed and matched with the previous entry's
// actors so that each keeps its slot and running number.
#pragma once

#include <cstdint>

struct FrameRecord;
struct PoseActor;
struct PpuState;

// Captures the actors of the open history entry from the newest frame record
// and the frame's PPU snapshot; restarts the history on a discontinuity.
// Nothing happens unless an entry is open.
void pose_capture_actors(const FrameRecord* record, const PpuState* snapshot);

// True when a is an actor and b is the same one: equal ids and sources and
// centres within 64 pixels in both axes.
bool pose_actor_same(const PoseActor& a, const PoseActor& b);

// FNV hash of the tile-map set-up a history entry was captured with.
uint32_t pose_register_hash(const FrameRecord* record);
