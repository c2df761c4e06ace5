// Audio output pump: renders one game frame of audio per call and queues it on
// the SDL device at 32,040 Hz with rate control.
#pragma once

#include <SDL.h>

#include <cstdint>

int host_audio_open();     // 1, or 0 when audio is unavailable
void host_audio_close();
void host_audio_reset();
void host_audio_pump();
// Paused: pauses the device without a reset. Resumed: host_audio_reset, so
// playback restarts after the pre-roll.
void host_audio_pause(int paused);
// Figures the pacing log reads.
int32_t host_audio_queued_frames();
uint32_t host_audio_drops();
uint32_t host_audio_ring_frames();
uint64_t host_audio_ring_underflows();

constexpr int kAudioRate = 32040;
constexpr int kAudioDeviceFrames = 1024;      // sample frames per device buffer
constexpr int kAudioInputFrames = 1024;       // most frames rendered per game frame
constexpr int kAudioOutputFrames = 1040;      // most frames produced per game frame
constexpr int kAudioPrerollBlockFrames = 536;
constexpr int kAudioQueueOverflowFrames = 8010;
constexpr int kAudioWarmupFirst = 2136;       // APU ring frames before the first render
constexpr int kAudioWarmupAgain = 538;        // ... after a reset or when already filled

// Linear-interpolation resampler between the rendered and the queued frames.
struct ResamplerState {
    double position;
    int16_t last_left;
    int16_t last_right;
    uint8_t primed;
};

struct HostAudio {
    SDL_AudioDeviceID device;        // 0 = no audio
    int preroll_blocks;              // 1..4
    double target_level;             // stereo frames
    int warmup_threshold;
    int waiting_for_warmup;
    int started;
    int queued_frames;
    double sample_accumulator;
    double smoothed_level;           // < 0: none yet
    double ratio;
    ResamplerState resampler;
    int16_t input[kAudioInputFrames * 2];
    int16_t output[kAudioOutputFrames * 2];
    double host_frame_rate;
    uint32_t drops;
    uint32_t ring_frames;
    uint64_t ring_underflows;
};

extern HostAudio g_host_audio;

void resampler_reset(ResamplerState* state);
// Returns the number of frames produced (at most output_capacity).
int resampler_run(ResamplerState* state, double ratio, const int16_t* input, int input_count,
                  int16_t* output, int output_capacity);
double rate_ratio(double level, double target, double gain, double slope);
double ema_update(double average, double value, double weight);
int16_t lerp_s16(int16_t a, int16_t b, double t);

// Test seams: closes the device and restores the initial record; an observer
// that sees every block just before it is queued (null removes it).
void host_audio_reset_for_test();
using HostAudioQueueObserver = void (*)(const int16_t* samples, int frames);
void host_audio_set_queue_observer(HostAudioQueueObserver observer);
