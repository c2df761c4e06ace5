// The one latch of the game's input, which every menu, box, picker and
// window sets as it closes (a menu already while it is open); the input
// read lifts it once no key or button is held (input_read_frame).
#include "app/host_session.h"
#include "input/input_latch.h"

void input_hold_until_released(int keys_forgotten) {
    g_host.input_latch = 1;
    if (keys_forgotten) g_host.input_latch_quiet_frames = kLatchQuietFrames;
}
