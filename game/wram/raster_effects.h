// WRAM names: the raster and palette effects of bank $80 (water line, wave,
// skew, pulsing palette row). Addresses as in wram/shared.h. Their other
// words have owners elsewhere: the raster anchor (RasterAnchorX/Y) and the
// FadeState words that the wave effect uses as its start delay ($1DF1,
// FadeState), ramp target ($1DF5, FadeRequestedPosition) and ramp level
// ($1DF7, FadeCurrentPosition) in fades.h; the staged palette row at
// $7F:0000 is ColourBuffer (vblank_hud.h); the channel-1 tables at $7F:0200
// share their bytes with FadeChannelValues (fades.h) and the colour tables
// at $7E:2000 with TilemapCopyBuffer (level_setup.h).
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t WaveLastCameraY = 0x08A9; // camera y at the wave's last camera step
inline constexpr uint16_t WaveCameraStepY = 0x0A79; // camera y - WaveLastCameraY at that step
inline constexpr uint16_t WaveLastBaseX = 0x0A7B;   // the wave's horizontal base of the last frame
inline constexpr uint16_t LoadHdmaTables = 0x0687;  // small HDMA tables that display handlers build at level load
// LoadHdmaTables is also the raster-effect screen's ScrollLineTable (PictureScrollTable): 224 entries
// of a count byte $01 and a BG1VOFS word, end mark at $0927.
inline constexpr uint32_t WedgeWindowTable = 0x7F1C28; // 224 entries: line count, WH0, WH1; also the BG3 wave table

} // namespace wram
