// Formats of the credits sequencer's cartridge data, which its routines
// read at run time and other code relies on: the far entries' service
// table, the state and sub-state tables, SequencerSpawnList with its
// 18-byte SequencerSpawnRecord, SequencerScript with SequencerCommandTable,
// and RollText, the text of the text roll. The WRAM words (CaptionState,
// TextRollLine, TextRollPosition, TextRollEnd) are named in wram/credits.h.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace sequencer_formats {

// Tables of bank $81 read through the program bank.
inline constexpr uint32_t kServiceTable = 0x81D31B;  // four words: set-up, state machine, caption, roll
inline constexpr uint32_t kStateTable = 0x81D44F;    // 17 words, state 0 to 16
inline constexpr uint32_t kState15Table = 0x81D730;  // five sub-state words
inline constexpr uint32_t kState16Table = 0x81D818;  // two sub-state words

// SequencerSpawnList: records from $81:D9FA on, one after another, ended by
// a record whose delay word has bit 15 set (only its first two words read).
inline constexpr uint32_t kSpawnList = 0x81D9FA;
inline constexpr uint16_t kSpawnRecordSize = 18;
inline constexpr uint16_t kSpawnEnd = 0x8000; // in the delay word
// Word offsets of a SequencerSpawnRecord.
inline constexpr uint16_t kRecordDelay = 0;      // consumed when the controller's counter equals it
inline constexpr uint16_t kRecordState = 2;      // the new object's state (the end record: the countdown)
inline constexpr uint16_t kRecordX = 4;          // x = $00C8 + this
inline constexpr uint16_t kRecordY = 6;          // y = $013C + this
inline constexpr uint16_t kRecordVelocity = 8;   // x velocity, signed 8.8; its sign is the flip
inline constexpr uint16_t kRecordDisplay = 10;   // into $0B8D and $0A7D
inline constexpr uint16_t kRecordPalette = 12;   // palette id for the allocator
inline constexpr uint16_t kRecordScript = 14;    // SequencerScript started on the object
inline constexpr uint16_t kRecordCaption = 16;   // 0, or the address of the caption line's pointer

// SequencerScript: entries in bank $81. A first byte $00-$7F is a frame
// entry of three bytes (duration, frame word); $80-$FF a command byte whose
// handler is the word at $81:D9E6 + 2 x (byte - $80), followed by the
// handler's operands.
inline constexpr uint32_t kCommandTable = 0x81D9E6;
inline constexpr uint8_t kCommandBit = 0x80;

// RollText: lines of character bytes, the last byte of a line with bit 7
// set (code = the low seven bits, $20 a space); a $00 after a line is a
// blank line of 24 rows, two $00 end the shown text.
inline constexpr uint8_t kLineEndBit = 0x80;
inline constexpr uint16_t kRollLineRows = 0x1800;  // 24 rows per line, in the position word
inline constexpr uint16_t kRollBottomRow = 0xE800; // lines from this base row down are not drawn
inline constexpr uint16_t kMinigameRollText = 0xEFDE;
inline constexpr uint16_t kMinigameRollEnd = 0xF070;
inline constexpr uint16_t kCreditsRollText = 0xF071; // also the caption line value that hands over
inline constexpr uint16_t kCreditsRollEnd = 0xF3E7;

} // namespace sequencer_formats
