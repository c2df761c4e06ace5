// Stand-ins for the presenter and the frame statistics, which live in other
// parts of the front end. Tests drive pacing through pacing_set_present_hooks,
// so these only satisfy the linker.
#include "app/frame_stats.h"
#include "present/presenter.h"

std::mutex present_lock;
PacingStallTest g_pacing_stall;

void present_frame(const void*, int, int, int, const HostSettings*, int) {}
const char* presenter_name() { return "none"; }
int presenter_is_d3d11() { return 0; }
void presenter_handle_device_loss() {}
int d3d_wait_frame_latency(int) { return 0; }
void d3d_frame_statistics(PresentStatsSample* sample) {
    if (sample) *sample = PresentStatsSample{};
}
unsigned d3d11_presenter_max_frame_latency() { return 0; }
const char* presenter_error_text() { return ""; }
