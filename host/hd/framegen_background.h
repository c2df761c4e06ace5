// Background re-composition of a captured frame: each of the three BG layer
// planes is sampled at a smoothed sub-pixel scroll position, mixed bilinearly,
// stacked by priority rank and kept per pixel as four depth planes, so that
// sprites of each OAM priority can later be put between the layers. The work
// runs on a worker thread while the main thread checks the capture.
#pragma once

#include <cstdint>

#include "framegen_history.h"

// Background light in front of a sprite of one OAM priority: the colour
// (channels 0..255) and the share of the sprite that shows through.
struct LayeredPlane {
    float r, g, b;
    float t;
};

// One pixel of the re-composed background. Plane q belongs to sprites of rank
// 4q + 2 (OAM priority q).
struct LayeredPixel {
    uint32_t colour;  // 0x00RRGGBB of the re-composed background alone
    LayeredPlane planes[4];
    uint8_t valid;  // set when the pixel was re-composed
};

// The frame's layered pixels: kFramegenPlane entries, rows packed at the
// entry's width. There are two sets, so that the worker can re-compose one
// output frame while the main thread redraws the actors of the other; the
// selected set is the one returned here and written by the next start or
// bg_layer_resample. A set is owned by the worker between a start and its
// wait.
LayeredPixel* framegen_layered_pixels();
// Selects the set (0 or 1). Main thread only.
void framegen_layered_use(int32_t set);
// Zeroes the first width x 224 layered pixels of the selected set (and
// whatever re-compositions wrote into it beyond them).
void framegen_layered_clear(int32_t width);
// Zeroes what re-compositions wrote into the selected set since it was last
// cleared: the whole set is zero afterwards, at the cost of only the rows and
// columns that were written.
void framegen_layered_clear_written();
// Forgets what is known of both sets' contents, so the next clear of each
// zeroes it whole (for pixels written by other means than re-composition).
void framegen_layered_forget();

// Figures of the last finished re-composition (what the motion log writes).
struct BgResampleStats {
    float source;         // sequence number shown, minus 0.5 for the second half
    int32_t pixels;       // pixels re-composed
    int32_t failed_rows;  // lines whose planes do not reproduce the main screen
    float h[3], v[3];     // the positions of line 112 (0 when it was skipped)
    double ms;            // elapsed milliseconds (0 without the motion log)
};
const BgResampleStats* bg_layer_resample_stats();

// (a - b) sign-extended from its low 10 bits.
int32_t scroll_diff10(int32_t a, int32_t b);

// Scroll position of a layer (0..2) on a line (0..223) along an axis
// (0 horizontal, 1 vertical) for half 0 (the emulated frame) or half 1 (the
// in-between frame that follows, with `other` the entry before `entry`).
float bg_layer_scroll_estimate(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half,
                               int32_t axis, int32_t layer, int32_t line);

// Re-composes the background of entry's set A (half 0) or set B (half 1) into
// `out` (width x 224, already holding the captured image) and the layered
// pixels. Pixels it does not re-compose are left as they are.
void bg_layer_resample(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half, uint32_t* out);

// Hands the re-composition to the worker (created on first use), or runs it
// at once when QVR1_FRAMEGEN_BG_SYNC asks for inline work or no worker can be
// made. The selected set of layered pixels starts from zero: what earlier
// re-compositions left in it is cleared as the lines are written. Until
// bg_layer_resample_wait returns, the caller must not touch `out` or that set
// of layered pixels. One request at a time.
void bg_layer_resample_start(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half,
                             uint32_t* out);
// The work of one request (the worker's side of bg_layer_resample_start):
// bg_layer_resample into the given set of layered pixels, cleared first of
// what earlier re-compositions left in it.
void bg_layer_resample_fresh(const PoseHistoryEntry* entry, const PoseHistoryEntry* other, int32_t half,
                             uint32_t* out, int32_t set);
// The set of layered pixels selected now.
int32_t framegen_layered_selected();
// Waits until the request in flight is done; returns at once without one.
void bg_layer_resample_wait();

// Reads the switches QVR1_FRAMEGEN_BG and QVR1_BG_MOTION_LOG now, unless
// they were read already (the worker start does this on the main thread).
void framegen_bg_read_switches();
// Forgets the switches (QVR1_FRAMEGEN_BG_SYNC too) and closes the motion log,
// so the next use reads them again; stops the worker first. For tests.
void framegen_bg_reset_switches();

// Stops the worker and joins it (shutdown and module reset); the next start
// creates a new one.
void framegen_bg_worker_stop();
// True while a worker thread exists.
bool framegen_bg_worker_running();
// Stops the worker and forgets QVR1_FRAMEGEN_BG_SYNC (part of
// framegen_bg_reset_switches). For tests.
void framegen_bg_worker_reset();
