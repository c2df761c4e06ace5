// The listing image: the bytes that the routine files' opening comments list,
// one chunk per contiguous run, under the label of the file that lists them
// (a file that copies another label's listing at another bank, such as the
// bank-$00 copies, gets its own chunks). Generated at build time by
// qvr1_gen_listing (tools/gen_listing), which also checks every translated
// block against it. Library game_listing: the program compares it with the
// player's cartridge at load (host/game/cart_listing_check.h), as does
// qvr1_check_listings; the routine tests build their cartridge from it.
#pragma once

#include <cstdint>
#include <cstring>

struct ListingChunk {
    uint32_t addr24;      // console address of the first byte
    uint16_t len;
    const uint8_t* bytes;
    const char* label;
};

extern const ListingChunk g_listing_chunks[];
extern const uint32_t g_listing_chunk_count;

// The host calls, mends and calls by index that listing lines name (the
// annotations "host NAME", "host_value NAME", "host_load NAME", "host_combine
// ...", "mend NAME $AAAA" and "by_index" of the generated routines),
// in address order: the site's
// instruction as listed, so that the host registers a pre-opcode hook there
// for interpreted code only where the cartridge holds that very instruction.
struct ListingHostSite {
    uint32_t addr24;
    uint8_t len;
    uint8_t bytes[4];
    char kind;          // 'h' a hook before the instruction, 'v' a value for its immediate operand,
                        // 'a' a value of A before it, 'c' a combine into A (these two translated only),
                        // 'm' a mend (game/mends.h): the flow goes on at the target when it holds,
                        // 'i' a call by index ("by_index", kit_index_call.h): past its targets it
                        // goes on after the JSR
    const char* call;   // the name in game/host_calls.h (a mend: in game/mends.h; a call by index: "by_index")
    const char* label;  // the routine that makes it
    uint32_t target24;  // a mend: the target and the instruction listed there; a call by index: its count of targets
    uint8_t target_len;
    uint8_t target_bytes[4];
};

extern const ListingHostSite g_listing_host_sites[];
extern const uint32_t g_listing_host_site_count;

// A label's chunks, in the order of its opening comment (adjacent in the table).
struct ListingSpan {
    const ListingChunk* first = nullptr;
    uint32_t count = 0;
};

inline ListingSpan listing_chunks(const char* label) {
    ListingSpan s;
    for (uint32_t i = 0; i < g_listing_chunk_count; ++i) {
        if (std::strcmp(g_listing_chunks[i].label, label) != 0) continue;
        if (!s.first) s.first = &g_listing_chunks[i];
        ++s.count;
    }
    return s;
}
