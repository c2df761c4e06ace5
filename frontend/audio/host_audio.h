// Audio output pump: renders one game frame of audio per call and queues it on
// the SDL device at 32,040 Hz with rate control.
#pragma once

#include <cstdint>

int host_audio_open();     // 1, or 0 when audio is unavailable
void host_audio_close();
void host_audio_reset();
void host_audio_pump();
void host_audio_pause(int paused);
// Figures the pacing log reads.
int32_t host_audio_queued_frames();
uint32_t host_audio_drops();
uint32_t host_audio_ring_frames();
uint64_t host_audio_ring_underflows();
