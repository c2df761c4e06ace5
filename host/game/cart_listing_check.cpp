/*
 * Compares the bytes each written routine was translated from with what the loaded cartridge maps
 * at the same addresses, and hands differing routines to the interpreter. A game is registered
 * first; the load step then builds the mismatch list, switches those labels off in the kit and
 * installs a changed copy of the dispatch table. The copy lives in one file-wide state record,
 * because the runtime and the dispatcher keep working from its rows after the load. The reset step
 * undoes this in the reverse direction and needs the registered game to do so.
 */
#include "cart_listing_check.h"

#include "snes/cart/cart.h"
#include "dispatch.h"
#include "game_table.h"
#include "interp_host_calls.h"
#include "kit_runtime.h"
#include "listing_image.h"
#include "runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct ListingCheckState {
    const ListingGame* game;
    std::vector<RecompTableEntry> table; // the installed copy, once a routine is switched off
};
ListingCheckState g_listing_check;

// A row without a single variant has no translated code to distrust, so the comparison passes it
// over.
bool row_written(const RecompTableEntry& row) {
    for (RecompVariant v : row.variants)
        if (v) return true;
    return false;
}

// The rows of the game's table by label name.
std::vector<uint32_t> rows_by_name(const ListingGame& game) {
    std::vector<uint32_t> rows(game.label_count);
    for (uint32_t i = 0; i < game.label_count; ++i) rows[i] = i;
    std::sort(rows.begin(), rows.end(),
              [&](uint32_t a, uint32_t b) { return std::strcmp(game.labels[a].name, game.labels[b].name) < 0; });
    return rows;
}

// Binary search, so rows must come from rows_by_name for the same game. The index found serves
// both labels and table, which share one order; an unknown name gives null.
const RecompTableEntry* row_named(const ListingGame& game, const std::vector<uint32_t>& rows, const char* name) {
    auto at = std::lower_bound(rows.begin(), rows.end(), name,
                               [&](uint32_t r, const char* n) { return std::strcmp(game.labels[r].name, n) < 0; });
    if (at == rows.end() || std::strcmp(game.labels[*at].name, name) != 0) return nullptr;
    return &game.table[*at];
}

std::string address_text(uint32_t addr24) {
    char b[16];
    std::snprintf(b, sizeof b, "$%02X:%04X", static_cast<unsigned>(addr24 >> 16) & 0xFF,
                  static_cast<unsigned>(addr24) & 0xFFFF);
    return b;
}

} // namespace

// A missing image, table, label list or cartridge gives an empty list, which a caller cannot tell
// from a full match.
std::vector<ListingMismatch> listing_check_compare(const ListingGame& game, CartState* cart) {
    std::vector<ListingMismatch> out;
    if (!game.chunks || !game.table || !game.labels || !cart) return out;
    const std::vector<uint32_t> rows = rows_by_name(game);
    // A label's chunks are adjacent in the image.
    for (uint32_t i = 0; i < game.chunk_count;) {
        const char* label = game.chunks[i].label;
        uint32_t end = i;
        while (end < game.chunk_count && std::strcmp(game.chunks[end].label, label) == 0) ++end;
        const RecompTableEntry* row = row_named(game, rows, label);
        if (row && row_written(*row)) {
            bool found = false;
            // One differing byte condemns the whole routine, so the search ends there and a
            // label's group adds at most one entry.
            for (uint32_t c = i; c < end && !found; ++c) {
                const ListingChunk& chunk = game.chunks[c];
                // The offset wraps within 16 bits: byte 3 of a chunk at $80:FFFE is looked up at
                // $80:0001, not $81:0001.
                for (uint32_t k = 0; k < chunk.len; ++k) {
                    // A run stays in its bank.
                    const uint32_t a = (chunk.addr24 & 0xFF0000) | ((chunk.addr24 + k) & 0xFFFF);
                    const uint8_t* p =
                        cart_rom_pointer(cart, static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
                    if (p && *p == chunk.bytes[k]) continue;
                    // The cartridge byte is widened to 16 bits so that -1 stays distinct from a
                    // real $FF. The label pointer is borrowed from the listing image.
                    out.push_back({label, row->address, a, chunk.bytes[k], static_cast<int16_t>(p ? *p : -1)});
                    found = true;
                    break;
                }
            }
        }
        i = end;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ListingMismatch& a, const ListingMismatch& b) { return a.label_addr < b.label_addr; });
    return out;
}

std::string listing_mismatch_text(const ListingMismatch& m) {
    char bytes[96];
    if (m.cart < 0)
        std::snprintf(bytes, sizeof bytes, " shows no ROM byte in this cartridge, $%02X in the listing", m.listed);
    else
        std::snprintf(bytes, sizeof bytes, " is $%02X in this cartridge, $%02X in the listing",
                      static_cast<unsigned>(m.cart), m.listed);
    return std::string(m.label) + " (" + address_text(m.label_addr) + "): " + address_text(m.addr24) + bytes;
}

std::string listing_check_summary(size_t n) {
    return std::to_string(n) + (n == 1 ? " routine runs interpreted: its bytes differ from this cartridge"
                                       : " routines run interpreted: their bytes differ from this cartridge");
}

void listing_check_set_game(const ListingGame* game) { g_listing_check.game = game; }

size_t listing_check_at_load(CartState* cart) {
    ListingCheckState& g = g_listing_check;
    if (!g.game) return 0;
    interp_host_calls_reset();
    // Done before the comparison, so the host calls are registered even when no routine differs.
    interp_host_calls_at_load(cart, g.game->host_sites, g.game->host_site_count);
    const std::vector<ListingMismatch> off = listing_check_compare(*g.game, cart);
    if (off.empty()) return 0;
    for (const ListingMismatch& m : off) {
        std::fprintf(stderr, "listing check: %s\n", listing_mismatch_text(m).c_str());
        kit_label_switch_off(m.label_addr);
    }
    std::fprintf(stderr, "listing check: %s\n", listing_check_summary(off.size()).c_str());
    std::fflush(stderr);
    // The game's own table is const and is needed again at reset, so rows are cleared in a copy.
    g.table.assign(g.game->table, g.game->table + g.game->label_count);
    // This call gets no list of routines, so the labels must already have been switched off in the
    // loop above.
    kit_table_switch_off(g.table.data(), static_cast<uint32_t>(g.table.size()));
    // Both installs hold a pointer into the vector's storage: it must not grow or be freed while
    // installed.
    runtime_set_dispatch_table(g.table.data(), static_cast<uint32_t>(g.table.size()));
    recomp_table_install(g.table.data(), static_cast<uint32_t>(g.table.size()));
    return off.size();
}

void listing_check_reset() {
    ListingCheckState& g = g_listing_check;
    // The game's own table takes the copy's place wherever the copy is installed.
    if (g.game && !g.table.empty()) {
        runtime_set_dispatch_table(g.game->table, g.game->label_count);
        // A table that someone else has installed in the meantime is left alone.
        if (g_dispatch.table == g.table.data()) recomp_table_install(g.game->table, g.game->label_count);
    }
    interp_host_calls_reset();
    // Forgotten only after the game's table has been put back, since that step reads it; the copy
    // is freed last for the same reason.
    g.game = nullptr;
    g.table.clear();
    g.table.shrink_to_fit();
    kit_labels_switch_on();
}
