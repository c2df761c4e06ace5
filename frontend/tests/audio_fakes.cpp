// Minimal stand-ins for functions and records owned by other parts of the
// front end (settings, controls, pacing, frame generation, music pack, frame
// loop, rumble), so the audio, rewind and frame statistics tests link alone.
#include "audio_fakes.h"

#include "app/host_session.h"
#include "input/controls_config.h"
#include "input/haptics.h"
#include "music/msu1_pack.h"
#include "present/framegen.h"
#include "present/pacing.h"
#include "settings/host_settings.h"

AudioFakes g_fakes;
HostSettings g_host_settings;
ControlsConfig g_controls;

void audio_fakes_reset() {
    g_fakes = AudioFakes{};
    g_fakes.refresh_hz = 60.0;
}

double pacing_refresh_hz() { return g_fakes.refresh_hz; }
void framegen_reset() { ++g_fakes.framegen_resets; }
void msu1_pack_reset_cue(Msu1Pack*) { ++g_fakes.reset_cues; }
void msu1_pack_mix(Msu1Pack*, int16_t* samples, int frames, int channels, int) {
    g_fakes.mix_counts.push_back(frames);
    for (int i = 0; i < frames; ++i) {
        samples[i * channels] = static_cast<int16_t>(samples[i * channels] + g_fakes.mix_left);
        samples[i * channels + 1] = static_cast<int16_t>(samples[i * channels + 1] + g_fakes.mix_right);
    }
}
void music_cue_update() { ++g_fakes.cue_updates; }
void rumble_stop() { ++g_fakes.rumble_stops; }
void host_show_frame() { ++g_fakes.show_frames; }
void host_present_frame() {
    ++g_fakes.present_frames;
    g_fakes.present_paced = g_host.paced_submit;
}
void host_ui_refresh() { ++g_fakes.ui_refreshes; }
