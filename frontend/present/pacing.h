// Frame pacing: when the frame loop may run and present the next frame.
#pragma once

struct HostSettings;
struct FrameTimingRecord;

void pacing_init();
void pacing_shutdown();
int pacing_waits_at_submit();
void pacing_wait(int submitted);
double pacing_mark_loop_start();
void pacing_resync();
void present_submit(const void* pixels, const void* mid_pixels, int width, int height,
                    int display_width, const HostSettings* settings, int paced,
                    unsigned long frame_number, const FrameTimingRecord* timing);
double pacing_refresh_hz();   // 60 before pacing_init
const char* pacing_mode_name(int mode);
const char* pacing_mode_name_current();
int pacing_divisor();
double qpc_now();             // performance counter in ticks
