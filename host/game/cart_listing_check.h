// The player's cartridge checks the translation: at load, every written
// routine's listed bytes (the listing image, game/listing_image.h) are
// compared with the bytes the cartridge shows at those addresses, through the
// cartridge's own address mapping (so $00:C0B4 and $80:C0B4 read one ROM
// byte). A routine whose bytes differ runs in the interpreter: the kit
// switches its label off (its variants' entries, so translated callers' direct
// calls and tail jumps, hand it to the interpreter) and its row of the
// dispatch table is cleared. Every admitted image has one digest, so the list
// is the same for every player; qvr1_check_listings prints it for an image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CartState;
struct GameLabelInfo;
struct ListingChunk;
struct ListingHostSite;
struct RecompTableEntry;

// The translated game as the check sees it: the listing image, and the
// dispatch table with the names of its rows (same order, same count).
struct ListingGame {
    const ListingChunk* chunks;
    uint32_t chunk_count;
    const RecompTableEntry* table;
    const GameLabelInfo* labels;
    uint32_t label_count;
    // The host calls the listings name (interp_host_calls.h): registered at
    // load as pre-opcode hooks of interpreted code where the cartridge holds
    // the listed instruction.
    const ListingHostSite* host_sites = nullptr;
    uint32_t host_site_count = 0;
};

// A written routine whose listed bytes differ from the cartridge: the first
// listed byte that differs.
struct ListingMismatch {
    const char* label;
    uint32_t label_addr; // the label's address (its row of the table)
    uint32_t addr24;     // the listed byte's address
    uint8_t listed;
    int16_t cart;        // the cartridge's byte there; -1 where it shows no ROM byte
};

// The written routines (a row with a variant) whose listed bytes differ, in
// label address order. Labels the table does not know, or knows without a
// variant, are not checked.
std::vector<ListingMismatch> listing_check_compare(const ListingGame& game, CartState* cart);

// One line of the list: "CODE_80806F ($80:806F): $80:8071 is $02 in this
// cartridge, $01 in the listing" (or "shows no ROM byte in this cartridge").
std::string listing_mismatch_text(const ListingMismatch& m);

// "n routines run interpreted: their bytes differ from this cartridge", or for
// one "1 routine runs interpreted: its bytes differ from this cartridge"
std::string listing_check_summary(size_t n);

// The program's game, registered at start-up before the cartridge loads
// (null: nothing is checked). The record must outlive the registration.
void listing_check_set_game(const ListingGame* game);

// At load, once the identity check has admitted the image and the machine
// holds it: compares the registered game with the cartridge, writes one line
// per routine switched off and the summary to stderr, switches those labels
// off in the kit and replaces the runtime's dispatch table by a copy whose
// rows of them are cleared; then registers the host calls' pre-opcode hooks
// for interpreted code at the sites whose instruction the cartridge holds
// (one line per site that does not). Returns how many routines run
// interpreted.
size_t listing_check_at_load(CartState* cart);

// Switches every label on again, puts the game's own table back where the
// copy was installed, removes the host calls' hooks of interpreted code and
// forgets the registered game. For tests and tools.
void listing_check_reset();
