// Tier-two discovery records: every fallback of translated code to the
// interpreter and every interpreted call or indirect jump into an address
// without a translated body is recorded once per (site, target, widths,
// kind), with counts of clean and failed interpreter runs. New records go to
// an append-only JSON Lines journal as they are found; a coverage manifest in
// JSON, with a census of routines run from WRAM, is written at process exit.
#pragma once

#include <cstdint>
#include <cstdio>

enum Tier2Kind : uint8_t {
    kTier2IndirectDispatch = 0,
    kTier2IndirectGoto = 1,
    kTier2BankMiss = 2,
    kTier2CallGap = 3,
    kTier2GotoGap = 4,
};

struct Tier2Record {
    uint32_t site;   // banks $80-$BF folded to $00-$3F
    uint32_t target; // folded likewise
    uint8_t flag_index;
    uint8_t kind;
    uint64_t clean_hits;
    uint64_t bail_hits;
    int first_frame;
    int last_frame;
};

// Finds or adds the record; outcome -1 pending, 1 clean, 0 bail (used only
// for a new record's journal line). Record number, or -1 when it was dropped.
int tier2_site(uint32_t site, uint32_t target, int flag_index, int kind, int outcome);
// Records the outcome of an interpreter run (bridge result: 0 bail, else clean).
void tier2_outcome(uint32_t site, uint32_t target, int flag_index, int kind, int result);
int tier2_journal_append(const char* game_name, uint32_t site, uint32_t target, const char* mx,
                         const char* kind, int outcome, int frame);
void tier2_paths_init(const char* game_name);
// The defaults of a program run: unless KESTRUN_TIER2_DIR, _MANIFEST or
// _JOURNAL is set, a capture (KESTRUN_TIER2_CAPTURE or KESTRUN_TIER2) goes
// to build/tier2/ under the working folder, and otherwise the manifest and
// the journal go to the null device, so that a run leaves no files behind.
void tier2_apply_run_defaults();
const char* tier2_manifest_path(const char* game_name);
const char* tier2_journal_path(const char* game_name);
void tier2_write_manifest(const char* path, const char* game_name);
void tier2_finish(const char* game_name);
void tier2_totals(int* records, uint64_t* clean, uint64_t* bail);
void tier2_coverage_fragment(FILE* out);
void tier2_ram_routine_note(uint32_t target, uint32_t site, int flag_index);

// The game name the records are written under ("unknown" until one is set).
void tier2_set_game_name(const char* name);
const char* tier2_game_name();
// Registers the at-exit action that writes the manifest (once per process);
// the runtime calls it when the game hooks are registered.
void tier2_manifest_register_at_exit();

// Read access to the records (for reports and tests).
int tier2_record_count();
const Tier2Record* tier2_record(int index);
uint64_t tier2_journal_write_failures();

// Back to the start-up state (records, census, paths, journal closed). For tests.
void tier2_reset();
