// Frame-generation capture: the switch, the per-line scroll tables, the ring
// of frame records and the pose history that in-between frames are built from.
#pragma once

#include <cstdint>

struct PpuState;

// Turns the per-frame capture on or off; a change first clears the history.
// Off also stops and joins the background worker.
void framegen_set_capture(bool on);
bool framegen_capture_on();

// Empties the pose history and the frame records (rewind steps, state loads,
// frame-size changes), after any background request in flight has finished.
void framegen_reset_history();

// Opens the next pose-history entry (composer, before the lines).
void framegen_begin_frame();

// Before line `line` (0..224) is rendered: the four layers' scroll registers.
void framegen_record_line_scroll(const PpuState* ppu, int32_t line);

// After line `line` was rendered: copies the line's planes into the current
// entry. pass 0 is the composer's render; 1..3 are the re-render passes.
void framegen_capture_line(const PpuState* ppu, int32_t line, int32_t pass);

// After the lines: appends the frame (PPU snapshot taken before the lines,
// WRAM, runtime frame count, frame width, stream layer 0/1 or -1) to the
// frame-record ring and captures the entry's actors.
void framegen_store_frame_record(const PpuState* snapshot, const uint8_t* wram, uint32_t frame, int32_t width,
                                 int32_t stream_layer);
