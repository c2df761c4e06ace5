// The host output rate, kept apart from the rest of the APU synchronisation
// so that the MSU-1 mixer can ask for it without pulling the APU sync in.
#include "apu_sync.h"

#include "host_services.h"

namespace {

struct AudioRateState {
    double rate;
};
AudioRateState g_rate = {kDspOutputRate};

} // namespace

double audio_output_rate() { return g_rate.rate; }

void audio_set_rate(int rate) {
    if (rate < 8000 || rate > 192000) return;
    host_runtime_lock();
    g_rate.rate = static_cast<double>(rate);
    host_runtime_unlock();
}
