// Stand-ins for the presenter, which lives in another part of the front
// end. Tests drive pacing through pacing_set_present_hooks,
// so these only satisfy the linker.
#include "present/presenter.h"

std::mutex present_lock;

void present_frame(const void*, int, int, int, const HostSettings*, int) {}
const char* presenter_name() { return "none"; }
int presenter_is_d3d11() { return 0; }
void presenter_handle_device_loss() {}
int presenter_wait_frame_latency(int) { return 0; }
void presenter_frame_statistics(PresentStatsSample* sample) {
    if (sample) *sample = PresentStatsSample{};
}
unsigned presenter_max_frame_latency() { return 0; }
void presenter_set_clients(const PresenterClients*) {}
void presenter_set_inbetween_frames(int) {}
const char* presenter_error_text() { return ""; }
