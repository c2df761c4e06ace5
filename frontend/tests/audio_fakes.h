// Stand-ins for the parts of the front end that the audio, rewind and frame
// statistics tests call but do not test: they count calls and record what
// they were given.
#pragma once

#include <cstdint>
#include <vector>

struct AudioFakes {
    double refresh_hz;                 // pacing_refresh_hz
    int framegen_resets;
    int reset_cues;
    int cue_updates;
    int rumble_stops;
    int show_frames;
    int present_frames;
    int present_paced;                 // paced_submit seen by the last host_present_frame
    int ui_refreshes;
    int16_t mix_left;                  // msu1_pack_mix adds these to every frame
    int16_t mix_right;
    std::vector<int> mix_counts;       // frame count of every msu1_pack_mix call
};

extern AudioFakes g_fakes;
void audio_fakes_reset();
