// MSU-1 music-pack player: track files mapped read-only, following the song
// words the game writes, mixed into the game's audio.
#pragma once

#include <cstddef>
#include <cstdint>

struct Msu1Pack;
using MusicPack = Msu1Pack;

Msu1Pack* msu1_pack_open(const char* folder, char* message, size_t capacity);
void msu1_pack_cue(Msu1Pack* pack, uint16_t cue, uint16_t play);
void msu1_pack_mix(Msu1Pack* pack, int16_t* samples, int frames, int channels, int output_rate);
unsigned msu1_pack_current_track(const Msu1Pack* pack);
void msu1_pack_reset_cue(Msu1Pack* pack);
void msu1_pack_close(Msu1Pack* pack);
int msu1_rom_mute(uint8_t* image, size_t size, char* message, size_t capacity);
