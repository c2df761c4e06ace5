// Audio output pump. Once per game frame the console's share of samples is
// rendered at 32,040 Hz, the music pack is mixed in, and the result goes to
// SDL's queue through a small resampler that stretches or squeezes it by at
// most 0.5 % to hold the queue near its target level.
#include "audio/host_audio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/host_session.h"
#include "util/env.h"
#include "music/msu1_pack.h"
#include "present/pacing.h"
#include "runtime.h"
#include "snes/apu/apu_sync.h"
#include "settings/host_settings.h"
#include "snes/apu/audio_stats.h"

// Initial values: no device, 2 pre-roll blocks, waiting for the first warm-up.
HostAudio g_host_audio = {0, 2, 0.0, kAudioWarmupFirst, 1, 0, 0, 0.0, -1.0, 1.0, {}, {}, {}, 60.0, 0, 0, 0};

namespace {

// Null means no observer. The pump checks it before each call, and host_audio_reset_for_test
// clears it.
HostAudioQueueObserver g_queue_observer = nullptr;

// Zeroes the whole struct, then sets the fields whose starting value is not zero. The values match
// the initializer of g_host_audio, so a change to one needs the same change in the other.
void host_audio_initial(HostAudio* a) {
    std::memset(a, 0, sizeof *a);
    a->preroll_blocks = 2;
    a->warmup_threshold = kAudioWarmupFirst;
    a->waiting_for_warmup = 1;
    // A negative level marks an average with no history: ema_update then takes the first value as
    // it is, with no slow climb from zero.
    a->smoothed_level = -1.0;
    a->ratio = 1.0;
    a->host_frame_rate = 60.0;
}

// Copies the two APU figures the pump and the pacing log read; returns the
// ring frames.
uint32_t take_apu_stats(HostAudio* a) {
    AudioStatsBlock stats;
    audio_stats_snapshot(&stats);
    a->ring_frames = stats.occupancy;
    a->ring_underflows = stats.underflows;
    return stats.occupancy;
}

} // namespace

// ---- pure helpers ------------------------------------------------------------

void resampler_reset(ResamplerState* state) {
    if (state) std::memset(state, 0, sizeof *state);
}

int16_t lerp_s16(int16_t a, int16_t b, double t) {
    double v = a + (static_cast<double>(b) - a) * t;
    if (v < -32768.0) v = -32768.0;
    if (v > 32767.0) v = 32767.0;
    return static_cast<int16_t>(v);   // truncates toward zero
}

// With weight 0.02, an average of 1000 and a value of 1100 give 1002.
double ema_update(double average, double value, double weight) {
    if (average < 0) return value;
    if (weight <= 0) return average;
    if (weight >= 1) return value;
    return average + (value - average) * weight;
}

// Above 1 when the queue is short, below 1 when it is too full. With gain 0.005 and slope 4, a
// level of 1800 against a target of 2000 gives e = 0.4 and a ratio of 1.002. The clamp is reached
// once the level is a quarter of the target away.
double rate_ratio(double level, double target, double gain, double slope) {
    if (target <= 0 || gain <= 0) return 1.0;
    double e = slope * (target - level) / target;
    if (e < -1.0) e = -1.0;
    if (e > 1.0) e = 1.0;
    return 1.0 + gain * e;
}

// Counts are in stereo frames, samples interleaved left then right. A position between k and k + 1
// blends input frame k - 1 with frame k, where frame -1 is the last frame of the previous block.
// That carried frame keeps the joint between blocks smooth.
int resampler_run(ResamplerState* state, double ratio, const int16_t* input, int input_count,
                  int16_t* output, int output_capacity) {
    if (!state || !input || !output || input_count <= 0 || output_capacity <= 0) return 0;
    if (ratio <= 0) ratio = 1.0;
    if (!state->primed) {
        state->last_left = input[0];
        state->last_right = input[1];
        // Position 1.0 makes the first output exactly input frame 0. At ratio 1 the first block
        // therefore yields one frame fewer than it was given, and that frame opens the next block.
        state->position = 1.0;
        state->primed = 1;
    }
    // A ratio above 1 shortens the step through the input and so yields more output: at 1.005, 534
    // frames become about 537.
    const double step = 1.0 / ratio;
    int produced = 0;
    while (state->position < input_count && produced < output_capacity) {
        const int k = static_cast<int>(state->position);
        const double t = state->position - k;
        const int16_t pl = k == 0 ? state->last_left : input[2 * (k - 1)];
        const int16_t pr = k == 0 ? state->last_right : input[2 * (k - 1) + 1];
        output[2 * produced] = lerp_s16(pl, input[2 * k], t);
        output[2 * produced + 1] = lerp_s16(pr, input[2 * k + 1], t);
        ++produced;
        state->position += step;
    }
    state->last_left = input[2 * (input_count - 1)];
    state->last_right = input[2 * (input_count - 1) + 1];
    // The fraction left over carries into the next block, so the spacing of output frames does not
    // jump there.
    state->position -= input_count;
    return produced;
}

// ---- device ------------------------------------------------------------------

int host_audio_open() {
    HostAudio& a = g_host_audio;
    if (a.device) return 1;
    const char* preroll = env_value("QVR1_AUDIO_PREROLL");
    if (preroll && *preroll) {
        const long blocks = std::strtol(preroll, nullptr, 10);
        // Text that is not a number parses as 0 and, like any value outside 1 to 4, leaves the
        // current setting.
        if (blocks >= 1 && blocks <= 4) a.preroll_blocks = static_cast<int>(blocks);
    }

    SDL_AudioSpec want;
    SDL_AudioSpec have;
    std::memset(&want, 0, sizeof want);
    std::memset(&have, 0, sizeof have);
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kAudioDeviceFrames;
    want.callback = nullptr;   // the queue interface
    // With no changes allowed, SDL converts for the hardware itself, so the queue keeps the rate
    // and sample format asked for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        std::fprintf(stderr, "warning: audio unavailable: %s\n", SDL_GetError());
        return 0;
    }
    a.device = device;
    // In frames: half the device buffer plus the pre-roll. rate_ratio steers the smoothed queue
    // level towards this.
    a.target_level = have.samples / 2.0 + a.preroll_blocks * kAudioPrerollBlockFrames;
    audio_set_rate(kAudioRate);
    SDL_PauseAudioDevice(device, 1);

    const uint32_t ring = take_apu_stats(&a);
    a.warmup_threshold = ring > 0 ? kAudioWarmupAgain : kAudioWarmupFirst;
    a.waiting_for_warmup = ring < static_cast<uint32_t>(a.warmup_threshold);
    a.started = 0;
    return 1;
}

void host_audio_close() {
    HostAudio& a = g_host_audio;
    if (a.device) {
        SDL_CloseAudioDevice(a.device);
        a.device = 0;
    }
    a.started = 0;
    a.queued_frames = 0;
}

// Leaves the device paused and empty, so sound returns only after the pump has seen the warm-up
// and queued the pre-roll again. The resampler and ratio are cleared even with no device open.
void host_audio_reset() {
    HostAudio& a = g_host_audio;
    resampler_reset(&a.resampler);
    a.smoothed_level = -1.0;
    a.ratio = 1.0;
    if (!a.device) return;
    SDL_ClearQueuedAudio(a.device);
    SDL_PauseAudioDevice(a.device, 1);
    a.sample_accumulator = 0;
    a.started = 0;
    a.queued_frames = 0;
    const uint32_t ring = take_apu_stats(&a);
    a.warmup_threshold = kAudioWarmupAgain;
    a.waiting_for_warmup = ring < static_cast<uint32_t>(kAudioWarmupAgain);
}

void host_audio_pause(int paused) {
    if (!g_host_audio.device) return;
    // Resuming goes through the reset, so what was queued before the pause is discarded.
    if (paused) SDL_PauseAudioDevice(g_host_audio.device, 1);
    else host_audio_reset();
}

void host_audio_pump() {
    HostAudio& a = g_host_audio;
    if (!a.device) return;

    // The ring figures are refreshed every frame for the pacing log.
    const uint32_t ring = take_apu_stats(&a);
    if (a.waiting_for_warmup) {
        // Returning before audio_render leaves the ring to fill.
        if (ring < static_cast<uint32_t>(a.warmup_threshold)) return;
        a.waiting_for_warmup = 0;
    }

    // Four bytes per frame: two 16-bit channels.
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(a.device) / 4);
    a.queued_frames = queued;

    const double hz = pacing_refresh_hz();
    a.host_frame_rate = hz > 0 ? hz : 60.0;
    // The fraction is kept between frames. At 60 Hz the share is exactly 534; at 59.94 Hz it is
    // about 534.53, so 534 is followed by 535.
    a.sample_accumulator += kAudioRate / a.host_frame_rate;
    int n = static_cast<int>(a.sample_accumulator);
    a.sample_accumulator -= n;
    if (n <= 0) return;
    if (n > kAudioInputFrames) n = kAudioInputFrames;

    audio_render(a.input, n);
    if (g_host.music_pack) msu1_pack_mix(g_host.music_pack, a.input, n, 2, kAudioRate);

    // Fast-forward and pause drop what was rendered: the sound state keeps up
    // with the game, but nothing is heard.
    if (g_host.fast_forward || g_host.paused) return;

    if (queued >= kAudioQueueOverflowFrames) {
        ++a.drops;
        host_audio_reset();
        return;
    }

    a.smoothed_level = ema_update(a.smoothed_level, queued, 0.02);
    // Before playback starts the queue is still being filled, so its low level must not stretch
    // the sound.
    a.ratio = a.started ? rate_ratio(a.smoothed_level, a.target_level, 0.005, 4.0) : 1.0;
    const int out = resampler_run(&a.resampler, a.ratio, a.input, n, a.output, kAudioOutputFrames);

    // Muted sound is still queued, as zeros, so the queue level and its control carry on.
    const int volume = g_host_settings.audio_enabled ? g_host_settings.volume : 0;
    if (volume != 100)
        for (int i = 0; i < out * 2; ++i) a.output[i] = static_cast<int16_t>(a.output[i] * volume / 100);

    if (g_queue_observer) g_queue_observer(a.output, out);
    if (SDL_QueueAudio(a.device, a.output, static_cast<Uint32>(out) * 4) != 0) {
        ++a.drops;
        return;
    }
    queued += out;
    a.queued_frames = queued;

    if (!a.started && queued >= a.preroll_blocks * kAudioPrerollBlockFrames) {
        SDL_PauseAudioDevice(a.device, 0);
        a.started = 1;
    }
}

int32_t host_audio_queued_frames() { return g_host_audio.queued_frames; }
uint32_t host_audio_drops() { return g_host_audio.drops; }
uint32_t host_audio_ring_frames() { return g_host_audio.ring_frames; }
uint64_t host_audio_ring_underflows() { return g_host_audio.ring_underflows; }

void host_audio_reset_for_test() {
    // Closing comes first, because the wipe that follows would lose the device id.
    host_audio_close();
    host_audio_initial(&g_host_audio);
    g_queue_observer = nullptr;
}

void host_audio_set_queue_observer(HostAudioQueueObserver observer) { g_queue_observer = observer; }
