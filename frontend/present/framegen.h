// In-between frames: switches, the real and in-between buffers, and the
// display thread that would present in-between frames (only a Direct3D back
// end does; here pairs are never available).
#pragma once

#include <cstdint>

struct HostSettings;
struct FramegenStats;

void framegen_set_enabled(int flag);
int framegen_enabled();
int framegen_pairs_available();
int framegen_pairs_active();
void framegen_reset();
void framegen_prepare_frames(const uint32_t* picture, int width, int height, int allowed);
const uint32_t* framegen_real_frame(const uint32_t* picture);
const uint32_t* framegen_mid_frame();   // null when none
int display_thread_start();
void display_thread_submit(const uint32_t* mid, int width, int height, int display_width,
                           const HostSettings* settings, unsigned long frame_number);
void display_thread_collect();
void display_thread_cancel();
void display_thread_stop();

// Set by pacing_init (QVR1_FRAMEGEN and the display), cleared on device loss.
void framegen_set_pairs_available(int flag);
void framegen_set_forced(int flag);
int framegen_forced();

// An in-between frame was produced for the current frame (pacing log).
int framegen_interp_valid();
// The generator's 80-byte statistics record of the current frame.
const FramegenStats* framegen_statistics();

// 1 while the display thread exists.
int display_thread_running();

// The display thread presents through pacing_present_hooks() (Direct3D check
// and present), so tests stand in for a back end there.

// Stops the display thread and clears every switch and buffer flag (tests).
void framegen_reset_for_test();
