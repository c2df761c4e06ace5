// A machine of our own for the reliability tools (the save-kill driver and
// its test, the fuzz targets and their seed generator): the game's hooks
// table on a small synthetic LoROM cartridge with 2 KiB of SRAM, whose main
// loop counts in WRAM with NMI on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A new folder for a test's files, named prefix and six random characters,
// in the tests' temporary folder (TMPDIR, or /tmp without it), so that a run
// cut off in it leaves it where the suite's leftover check looks. Empty when
// it cannot be made.
std::string synthetic_temp_dir(const char* prefix);

// The 32 KiB cartridge image.
std::vector<uint8_t> synthetic_cart_image();

struct GameHooks;

// Points the tier-two manifest (written at exit) into dir, installs the
// game's hooks (or the hooks given), creates the machine from the synthetic
// cartridge and runs `frames` frames. False when the machine cannot be
// created.
bool synthetic_machine_up(const char* tier2_dir, int frames, const GameHooks* hooks = nullptr);

// The running machine as a snapshot image of the given layout version (4 to
// the current one), made from a current-version image. Empty on failure.
std::vector<uint8_t> synthetic_snapshot(uint32_t version);

// Content of generation `gen` of the 2048-byte SRAM used by the save-kill
// driver: the generation number in the first four bytes, then a pattern that
// depends on it.
void synthetic_sram_generation(uint32_t gen, uint8_t* out, size_t n);
// The generation a content of that pattern holds, or -1 when the content is
// not exactly one generation's pattern.
int64_t synthetic_sram_generation_of(const uint8_t* bytes, size_t n);

// Where the driver marks each generation in WRAM (four bytes, little endian).
constexpr uint32_t kSyntheticWramMarker = 0x1F000;
