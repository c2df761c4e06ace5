// WRAM names: the sound driver interface and the glyph cell writers of bank $80. Addresses as in
// wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t SampleDirectoryPointer = 0x04; // sound-CPU address of the next directory entry
inline constexpr uint16_t SampleDataPointer = 0x06;      // sound-CPU address of the next sample's data
inline constexpr uint16_t SampleDirectoryEntry = 0x08;   // two words: start address, loop address
inline constexpr uint16_t SampleLoopOffset = 0x0C;
inline constexpr uint16_t SampleLength = 0x0E;
inline constexpr uint16_t SampleIndexCounter = 0x10;     // directory index the next sample gets
inline constexpr uint16_t SampleListPointer = 0x12;      // long pointer: word at $12, bank word at $14
inline constexpr uint16_t SongSampleBase = 0x16;         // three words: directory, data, index
inline constexpr uint16_t UploadByteCount = 0x4F;        // word: bytes a block transfer sends
inline constexpr uint16_t TextVramAddress = 0x6C;        // VRAM word address of the next glyph cell
inline constexpr uint32_t SampleIndexTable = 0x7E7000;   // 255 bytes: directory index of each sample id
inline constexpr uint32_t GameRecordValue = 0x7F2097;    // word of the game record the number line shows

} // namespace wram
