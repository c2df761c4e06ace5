// WRAM names: the palette fades and flashes: the three fade channel tables, the fade positions of
// FadeState, the screen brightness fade, the HDMA colour-band tables and the raster anchor. The colour
// buffer and the palette change word are in vblank_hud.h (ColourBuffer, ColourBufferPending).
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t FlashBandStart = 0xCF;          // byte offset of the first band entry ($05A0)
inline constexpr uint16_t RasterAnchorX = 0xDD;
inline constexpr uint16_t RasterAnchorY = 0xDF;

inline constexpr uint16_t BrightnessFadeControl = 0x051B; // byte: bit 7 out, bits 0-6 the period
inline constexpr uint16_t BrightnessFadeCounter = 0x051C; // byte
inline constexpr uint16_t BandColourTable = 0x1B41;       // HDMA channel 2: 102 five-byte entries
inline constexpr uint16_t BandColourTable2 = 0x1D51;      // HDMA channel 1: 30 five-byte entries
inline constexpr uint16_t FadeRequestedLevel = 0x1DF3;    // FadeState: bit 2 keeps the flash script
inline constexpr uint16_t FadeRequestedPosition = 0x1DF5; // FadeState: entries 0-127
inline constexpr uint16_t FadeCurrentPosition = 0x1DF7;
inline constexpr uint16_t FlashBurstScrollX = 0x1DF9;     // FadeState in the level of the flash bursts
inline constexpr uint16_t FlashBurstScrollY = 0x1DFB;
inline constexpr uint16_t FlashRequestedPosition = 0x1DFD; // FadeState: entries 0-371 (flash bursts: countdown)
inline constexpr uint16_t FlashCurrentPosition = 0x1DFF;
inline constexpr uint16_t SpritePaletteRowMask = 0x1E1F;  // bit 8 + k: slot k flagged

inline constexpr uint32_t FadeChannelValues = 0x7F0200;   // 372 entries of red, green, blue words
inline constexpr uint32_t FadeChannelSteps = 0x7F0AB8;
inline constexpr uint32_t FadeChannelTargets = 0x7F1370;
// The sprite palette fade: slot n, colour k at base + 96n + 6k (sprite-row sections of the two
// tables above); its mask word is SpritePaletteRowMask.
inline constexpr uint32_t SpriteFadeChannelTable = 0x7F04A0;
inline constexpr uint32_t SpriteFadeDeltaTable = 0x7F0D58;
// The level's variant of the ROM colour table at $BC:81CC, same offsets (the sprite palette fade
// calls it SpritePaletteVariantBuffer).
inline constexpr uint32_t SpritePaletteEffectBuffer = 0x7F2779;

} // namespace wram
