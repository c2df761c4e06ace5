// Rewind ring and quick save/load slots.
#pragma once

#include <cstddef>
#include <cstdint>

void rewind_record();
void rewind_step();
void rewind_ring_free();
size_t rewind_ring_count();
unsigned long rewind_steps_taken();
void after_state_jump();
void recorder_reanchor_report();
void quick_save();
void quick_load();
void repro_export();
