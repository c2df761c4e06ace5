// MSU-1 music-pack player: track files mapped read-only, following the song
// words the game writes, mixed into the game's audio.
//
// A pack is a folder of track files "track-N.pcm" (or "qvr_msu-N.pcm"),
// N = 1..32: "MSU1", a 32-bit little-endian loop frame, then stereo frames of
// two signed 16-bit little-endian samples at 44,100 frames per second.
// Track N plays for the game's music number (cue) N - 1.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMsu1Slots = 32;
constexpr int kMsu1PathMax = 4096;        // folder and file names: at most 4095 characters
constexpr uint32_t kMsu1TrackRate = 44100;
constexpr size_t kMsu1MinTrackBytes = 12;

// One track file, mapped whole while the pack is open.
struct Msu1Track {
    const uint8_t* view;   // whole file, read-only; null when closed
    uint64_t size;         // file size in bytes
    uint32_t frame_count;  // size / 4 - 2
    uint32_t loop_frame;
    int fd;                // -1 when closed
    int valid;
};
using MusicTrack = Msu1Track;

struct Msu1Pack {
    char folder[kMsu1PathMax];
    Msu1Track tracks[kMsu1Slots];  // slot i holds track i + 1
    int current;                   // playing slot, -1 when stopped
    uint32_t frame_count;
    uint32_t loop_frame;
    uint32_t position;             // next frame to read
    uint32_t phase;                // resampler phase, 0 .. output rate - 1
    int16_t previous[2];
    int16_t next[2];
    double gain;
    int loops;
    int playing;
    unsigned track_number;         // current + 1, 0 when none
    uint16_t last_cue;
    int last_play;                 // 0 or 1
    int cue_seen;
};
using MusicPack = Msu1Pack;

// Opens the pack in the folder (track 1 must be valid). On failure returns
// null with the reason in message.
Msu1Pack* msu1_pack_open(const char* folder, char* message, size_t capacity);
// Follows the game's music request once per frame: the cue word ($7E:0521)
// and the play word ($7E:051D, non-zero while music plays).
void msu1_pack_cue(Msu1Pack* pack, uint16_t cue, uint16_t play);
// Adds the playing track, resampled to output_rate, into interleaved stereo
// samples (channels must be 2).
void msu1_pack_mix(Msu1Pack* pack, int16_t* samples, int frames, int channels, int output_rate);
unsigned msu1_pack_current_track(const Msu1Pack* pack);
// Stops playback and forgets the last cue (after a state load or rewind).
void msu1_pack_reset_cue(Msu1Pack* pack);
void msu1_pack_close(Msu1Pack* pack);
// Patches the game's own music silent in the verified image (copier header
// removed). Returns 1, or 0 with the reason in message.
int msu1_rom_mute(uint8_t* image, size_t size, char* message, size_t capacity);

// The pieces of the above, for tests and the fuzz targets.

// The two-byte pairs of the sound-data patch and the offset they sit at.
constexpr size_t kMsu1MuteOffset = 0xAA9E5;
// Same as msu1_rom_mute with explicit pairs.
int msu1_rom_mute_with(uint8_t* image, size_t size, const uint8_t source[2], const uint8_t mute[2],
                       char* message, size_t capacity);
// 1 opened, 0 no such file, -1 present but unusable (slot left closed).
int msu1_track_open(const char* path, Msu1Track* slot);
void msu1_track_close(Msu1Track* slot);
// Tries "track-N.pcm" then "qvr_msu-N.pcm" for slot N - 1; returns as
// msu1_track_open.
int msu1_pack_load_track(Msu1Pack* pack, unsigned number);
// Starts the slot from frame 0; 1 when it plays.
int msu1_pack_start_track(Msu1Pack* pack, int slot);
void msu1_pack_stop(Msu1Pack* pack);
// Read-only whole-file mapping (MAP_FAILED-style (void*)-1 on failure).
void* map_file_readonly(size_t length, int fd);
int unmap_file(const void* view, size_t length);
