// Diagnostics of the HD scene for pack authors: the one-time scene export,
// the audit log with its debug lines, the coverage trace, the scene trace
// line of each rendered HD frame, and the flat scene snapshot with its
// material accessors.
#pragma once

#include <cstddef>
#include <cstdint>

struct PpuState;
struct HdBandStats;

// Opens the trace, audit and coverage files named by the settings (once).
void hd_diag_open();
// Closes the files and forgets the one-time state (for tests).
void hd_diag_reset();

bool hd_diag_coverage_open();
bool hd_diag_audit_open();
bool hd_diag_trace_open();

void hd_scene_write_unsupported(const PpuState* ppu, const uint8_t* wram);
void hd_scene_audit();
void hd_scene_write_coverage();
void hd_scene_write_trace(const HdBandStats* bands);
void hd_scene_export(const PpuState* ppu, const uint8_t* wram);

size_t hd_scene_snapshot_size(const uint32_t* frame, int32_t width, int32_t height);
bool hd_scene_snapshot_fill(void* buffer, size_t capacity);
uint32_t hd_scene_material_count();
uint64_t hd_scene_material_bytes();
const uint32_t* hd_scene_material_pixels(uint32_t index, int32_t* out_width, int32_t* out_height);
