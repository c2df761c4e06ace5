// MSU-1 cartridge extension: the eight registers at $2000-$2007 through which
// game code reads a data file byte by byte and selects, starts, stops, loops
// and sets the volume of numbered 44.1 kHz stereo PCM tracks of a pack on
// disk; the mixer that resamples the playing track to the host output rate
// and adds it to the host audio.
//
// Switched on by KESTRUN_MSU1: unset or empty leaves it off; "1", "on",
// "auto" or "true" (any letter case) waits for the pack base to come from the
// ROM path; any other value is the pack base itself, or a folder in which the
// most common track-name prefix is looked for.
//
// Pack files: "<base>-<N>.pcm" (optional 8-byte header "MSU1" + 32-bit
// little-endian loop frame, then 16-bit signed little-endian stereo frames)
// and the data file "<base>.msu".
//
// Everything runs on the main thread; register accesses take the host's
// runtime lock, the mixer runs inside the audio render, which takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Longest pack base in characters (the buffer holds one more for the 0).
constexpr size_t kMsu1BaseMax = 1023;

struct Msu1State {
    // Cleared by msu1_init.
    uint8_t enabled;        // KESTRUN_MSU1 set and not empty
    uint8_t auto_base;      // the pack base is to come from the ROM path
    uint8_t base_known;     // pack_base is set
    char pack_base[kMsu1BaseMax + 1];
    FILE* track_file;       // open track, or null
    uint32_t loop_point;    // loop start, in frames from the first PCM frame
    uint32_t data_offset;   // byte offset of the PCM data: 8 with a header
    uint8_t playing;        // status bit 4
    uint8_t repeat;         // status bit 5
    uint8_t track_missing;  // status bit 3
    uint8_t volume;         // $2006 (255 after msu1_init)
    uint16_t track_number;  // $2004 low byte, $2005 high byte
    FILE* data_file;        // open data file, or null
    uint8_t data_file_tried;
    uint8_t seek_offset[4]; // $2000-$2003, little-endian

    // Resampler; survives msu1_init. The buffer grows and never shrinks.
    uint8_t* resample_buffer; // frames of 4 bytes read for one mix call
    uint32_t resample_capacity;
    uint32_t carry_count;     // frames kept from the previous mix call (0-8)
    double position;          // read position in 44.1 kHz frames from buffer[0]
    uint8_t carry_frames[8][4];
};

// Resets the state (volume 255), closes any open track and data file, and
// reads KESTRUN_MSU1. Prints "[MSU-1] enabled: ..." when switched on. The
// runtime calls it whenever the host registers its game hooks.
void msu1_init();

// 1 when MSU-1 is switched on and the pack base is known; only then does the
// I/O routing send $2000-$2007 here.
int msu1_ready();

// In auto mode, while the pack base is unknown: the base becomes the ROM path
// without its file extension. Call it after the game hooks are registered
// (msu1_init forgets an earlier base). A path longer than the base buffer is
// refused, as its truncation would name a different folder.
void msu1_set_rom_path(const char* path);

// Register read/write ($2000-$2007, reg = address & 7). Nothing (read: 0)
// when not ready.
uint8_t msu1_read(uint16_t address);
void msu1_write(uint16_t address, uint8_t value);

// Adds the playing track to frames interleaved 16-bit stereo frames in out,
// at audio_output_rate(), scaled by volume / 255 and clamped. Allocates only
// when a call needs more frames than any call before.
void msu1_mix(int16_t* out, int frames);

// Accepts names "<prefix>-<digits>.pcm" (".pcm" in any case, prefix not
// empty) and copies the prefix to prefix_out when it is shorter than
// capacity. False otherwise.
bool msu1_parse_track_name(const char* name, char* prefix_out, size_t capacity);

// The process-wide state, for inspection.
const Msu1State* msu1_state();

// Host output sample rate: 32040 Hz until audio_set_rate stores a rate
// between 8000 and 192000 Hz (other rates are ignored). The mixer reads it on
// every call.
double audio_output_rate();
void audio_set_rate(int rate);
