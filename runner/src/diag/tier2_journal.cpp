/*
 * Records where dispatch left the known code, as distinct tuples of site, target, flag index and
 * kind. tier2_outcome finds or adds the tuple through tier2_site, which appends a JSON line to the
 * journal when the tuple is new, then counts the hit and samples the target if it lies in banks 7E
 * or 7F. tier2_finish writes the totals as a JSON manifest. All of this shares g_t2, which has no
 * lock. Output paths are built once, on first use, so the environment must be set before then.
 */
#include "tier2_journal.h"

#include "bus.h"
#include "util/env.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "interp/interp_bridge.h"
#include "recomp_cpu.h"
#include "runtime_state.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One routine seen running from RAM. The bytes, length and hash are those of the first sighting
// and are not updated later; only hits and the nondeterministic mark change.
struct RamRoutine {
    uint32_t entry;
    uint32_t first_caller;
    uint8_t flag_index;
    uint8_t nondeterministic;
    // 0 when no return opcode was found in the 512 bytes; the manifest then prints all of them and
    // says terminated false.
    uint16_t likely_len;
    uint32_t hash;
    uint64_t hits;
    int first_frame;
    uint8_t bytes[512];
};

// State of the whole module. The two registered flags outlive tier2_reset, because an exit handler
// can't be taken back and must not be added twice.
struct Tier2State {
    // Heap table owned here and moved by realloc as it grows, so a pointer into it is good only
    // until the next new tuple or reset. Code that must remember a record should keep its number.
    Tier2Record* records;
    int count;
    int capacity;
    // A shortcut to the table and not a full hash map: a slot holds the last record found or added
    // there, and tier2_site scans the table when the slot points elsewhere.
    uint32_t index[1024]; // record number + 1, 0 empty
    // Counts refused attempts, so one tuple that can't be stored adds one each time it comes up.
    uint64_t overflowed;
    uint64_t journal_failures;
    uint64_t ram_overflow;
    RamRoutine ram[64];
    int ram_count;
    // Paths and identity.
    bool paths_ready;
    // Ties journal lines to their run and also forms the default file names.
    char capture_id[128];
    char manifest_path[512];
    char journal_path[512];
    bool journal_off;  // no journal, its reason said once (no name of its own)
    bool manifest_off; // no manifest: its name is too long, said once
    FILE* journal;
    bool journal_close_registered;
    bool exit_registered;
    uint8_t verbose; // 0 unread, 1 off, 2 on
    std::string game_name;
};

Tier2State g_t2;

// Bit 1 of the index is M and bit 0 is X, so 2 gives M1X0.
const char* const kMxNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

const char* kind_name(int kind) {
    switch (kind) {
    case kTier2IndirectGoto: return "indirect_goto";
    case kTier2BankMiss: return "bank_miss";
    case kTier2CallGap: return "call_gap";
    case kTier2GotoGap: return "goto_gap";
    default: return "indirect_dispatch";
    }
}

const char* mx_name(int flag_index) { return kMxNames[flag_index & 3]; }

// Brings banks 80 to BF down to 00 to 3F, so both views of an address share a record: 0x808000
// becomes 0x008000, while 0xC08000 and 0x7E2000 stay as they are.
uint32_t fold(uint32_t a) {
    a &= 0xFFFFFF;
    uint8_t bank = static_cast<uint8_t>(a >> 16);
    return bank >= 0x80 && bank <= 0xBF ? a & 0x7FFFFF : a;
}

// The mask has to match the 1024 slots of the index. Different tuples may share a slot, which
// costs a scan but never gives a wrong record, since the caller compares the full key.
uint32_t slot_of(uint32_t site, uint32_t target, int fi, int kind) {
    return (site ^ static_cast<uint32_t>(target * 0x9E3779B1u) ^ static_cast<uint32_t>(fi << 8) ^
            static_cast<uint32_t>(kind)) &
           0x3FF;
}

bool same(const Tier2Record& r, uint32_t site, uint32_t target, int fi, int kind) {
    return r.site == site && r.target == target && r.flag_index == fi && r.kind == kind;
}

// The answer is cached, so a change to the variable counts only after tier2_reset.
bool verbose() {
    if (!g_t2.verbose) g_t2.verbose = env_flag("KESTRUN_TIER2_VERBOSE") ? 2 : 1;
    return g_t2.verbose == 2;
}

// Game name with quotes, backslashes and control characters replaced.
std::string clean_title(const char* name, size_t max) {
    std::string out;
    for (const char* p = name; p && *p && out.size() < max; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        // The byte is compared as unsigned, otherwise bytes from 0x80 up could count as control
        // characters where char is signed. They pass through unchanged.
        out += (c < 0x20 || c == 0x7F || c == '"' || c == '\\') ? '_' : static_cast<char>(c);
    }
    return out;
}

// Makes a name fit for a file name: lower-case letters, digits and underscores, at most 63
// characters. "Foo Bar/2" becomes "foo_bar_2", so a slash can't add a folder to the path.
std::string sanitize_id(const char* name) {
    if (!name || !*name) return "unknown";
    std::string out;
    for (const char* p = name; *p && out.size() < 63; ++p) {
        char c = *p;
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
        else
            out += '_';
    }
    return out;
}

// A journal named from a manifest whose name leaves it no room stays off,
// its reason said once: no record tries an empty name again.
void journal_without_name(Tier2State* t) {
    std::fprintf(stderr, "[tier2] manifest path is too long for journal suffix\n");
    t->journal_path[0] = 0;
    t->journal_off = true;
}

// Clearing the pointer lets both tier2_reset and the exit handler call this without closing the
// stream twice.
void journal_close() {
    if (!g_t2.journal) return;
    std::fclose(g_t2.journal);  // a failure says so once, as the stream's writes do
    g_t2.journal = nullptr;
}

void journal_close_at_exit() { journal_close(); }

// Reads the game name at exit, so a name set after registration still counts.
void manifest_at_exit() { tier2_finish(tier2_game_name()); }

// Likely length (1 + position of the first RTI, RTS or RTL; 0 for none) and
// FNV-1a hash of the routine's bytes up to it.
void measure(const uint8_t* bytes, uint16_t* len, uint32_t* hash) {
    int n = 0;
    // Looks at plain bytes and not at decoded instructions, so an operand can end the scan early.
    // A9 01 60 gives 3, but A9 60 gives 2 even though 60 is the operand there.
    for (int i = 0; i < 512; ++i) {
        if (bytes[i] == 0x40 || bytes[i] == 0x60 || bytes[i] == 0x6B) {
            n = i + 1;
            break;
        }
    }
    uint32_t h = 0x811C9DC5u;
    // Covers just the likely routine, so data changing behind its end leaves the hash alone.
    // Without an end, all 512 bytes count.
    for (int i = 0; i < (n ? n : 512); ++i) h = (h ^ bytes[i]) * 16777619u;
    *len = static_cast<uint16_t>(n);
    *hash = h;
}

void copy_routine(uint32_t target, uint8_t* out) {
    uint8_t bank = static_cast<uint8_t>(target >> 16);
    // The address wraps inside the bank: the byte after 7EFFFF is read from 7E0000.
    for (int i = 0; i < 512; ++i) out[i] = bus_read8(&g_cpu, bank, static_cast<uint16_t>(target + i));
}

// Writes one object without separator or newline, which are left to the caller. Nothing needs
// escaping, because the strings come from the fixed name tables.
void write_record(FILE* f, const Tier2Record& r) {
    std::fprintf(f,
                 "{\"site_pc24\": \"0x%06X\", \"target_pc24\": \"0x%06X\", \"entry_mx\": \"%s\", \"site_kind\": "
                 "\"%s\", \"clean_hits\": %llu, \"bail_hits\": %llu, \"first_frame\": %d, \"last_frame\": %d}",
                 r.site, r.target, mx_name(r.flag_index), kind_name(r.kind),
                 static_cast<unsigned long long>(r.clean_hits), static_cast<unsigned long long>(r.bail_hits),
                 r.first_frame, r.last_frame);
}

} // namespace

void tier2_set_game_name(const char* name) { g_t2.game_name = name ? name : ""; }

// The pointer belongs to the stored name and may go stale at the next tier2_set_game_name or
// tier2_reset.
const char* tier2_game_name() { return g_t2.game_name.empty() ? "unknown" : g_t2.game_name.c_str(); }

// Chooses the capture id and both output paths. Only the first call after a reset does anything,
// so its game name is the one that ends up in the id, whatever later callers pass.
void tier2_paths_init(const char* game_name) {
    Tier2State& t = g_t2;
    if (t.paths_ready) return;
    t.paths_ready = true;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::tm tm_utc;
    // Falls back to the plain count of seconds if the date can't be formatted, so the id still has
    // a time in it.
    if (!gmtime_r(&now, &tm_utc) || std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm_utc) == 0)
        std::snprintf(stamp, sizeof stamp, "%lld", static_cast<long long>(now));
    // The process id keeps apart two runs of the same game started in the same second.
    std::snprintf(t.capture_id, sizeof t.capture_id, "%s_%s_p%ld", sanitize_id(game_name).c_str(), stamp,
                  static_cast<long>(getpid()));
    // A manifest path given outright wins over a folder; with neither, the file goes into the
    // current folder.
    const char* m = env_value("KESTRUN_TIER2_MANIFEST");
    const char* dir = env_value("KESTRUN_TIER2_DIR");
    std::string manifest;
    if (m && *m)
        manifest = m;
    else if (dir && *dir)
        manifest = std::string(dir) + "/tier2_" + t.capture_id + ".json";
    else
        manifest = std::string("tier2_") + t.capture_id + ".json";
    // Paths hold at most 511 characters: a longer one is refused whole, never
    // cut into the name of another file.
    if (!name_copy_whole(t.manifest_path, sizeof t.manifest_path, manifest.c_str())) {
        std::fprintf(stderr,
                     "[tier2] manifest path is too long (more than 511 characters), no coverage manifest is "
                     "written: %s%s\n",
                     manifest.c_str(), relative_path_note(manifest.c_str()).c_str());
        t.manifest_off = true;
    }
    const char* j = env_value("KESTRUN_TIER2_JOURNAL");
    if (j && *j) {
        // A journal path given by the user is used or refused as it stands. A refusal does not
        // fall back to a name made from the manifest.
        if (!name_copy_whole(t.journal_path, sizeof t.journal_path, j)) {
            std::fprintf(stderr,
                         "[tier2] journal path is too long (more than 511 characters), no dispatch-miss journal is "
                         "written: %s%s\n",
                         j, relative_path_note(j).c_str());
            t.journal_off = true;
        }
        return;
    }
    if (t.manifest_off) {
        journal_without_name(&t);  // its name would be longer still
        return;
    }
    // The journal is named from the manifest's path: beside a manifest
    // written in place (a standard stream's name, a device) there is no
    // folder of its own for it, so it stays off and says why.
    const char* in_place = nullptr;
    if (output_path_in_place(t.manifest_path, &in_place)) {
        std::fprintf(stderr,
                     "[tier2] no dispatch-miss journal: KESTRUN_TIER2_MANIFEST %s %s, written in place, and nothing "
                     "is made beside it (KESTRUN_TIER2_JOURNAL names one)\n",
                     t.manifest_path, in_place);
        t.journal_path[0] = 0;
        t.journal_off = true;
        return;
    }
    std::string base = t.manifest_path;
    // The size test keeps size - 5 from wrapping below zero. "run.json" becomes "run" and then
    // "run.jsonl", while "run.txt" keeps its ending and becomes "run.txt.jsonl".
    if (base.size() > 4 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
    // The suffix is one character longer than the one taken off, so a manifest path of 511
    // characters ending in .json fits, but its journal needs 506 + 6 = 512 and is refused.
    if (!name_copy_whole(t.journal_path, sizeof t.journal_path, base.c_str(), ".jsonl")) journal_without_name(&t);
}

// Has to run before the paths are first built, as they are not built again. Any one of the three
// path variables being present leaves the user's choice untouched.
void tier2_apply_run_defaults() {
    if (env_present("KESTRUN_TIER2_DIR") || env_present("KESTRUN_TIER2_MANIFEST") ||
        env_present("KESTRUN_TIER2_JOURNAL"))
        return;
    if (env_flag("KESTRUN_TIER2_CAPTURE") || env_flag("KESTRUN_TIER2")) {
        // mkdir makes one level at a time, so the parent comes first. The results are not looked
        // at: a folder that already exists is the usual case.
        mkdir("build", 0777);
        mkdir("build/tier2", 0777);
        env_set_own("KESTRUN_TIER2_DIR", "build/tier2");
    } else {
        env_set_own("KESTRUN_TIER2_MANIFEST", "/dev/null");
        // The journal is named too, because with the manifest alone set to a device
        // tier2_paths_init would report that no journal can be made beside it.
        env_set_own("KESTRUN_TIER2_JOURNAL", "/dev/null");
    }
}

const char* tier2_manifest_path(const char* game_name) {
    tier2_paths_init(game_name);
    return g_t2.manifest_path;
}

const char* tier2_journal_path(const char* game_name) {
    tier2_paths_init(game_name);
    return g_t2.journal_path;
}

// Appends one line and returns 1 once it is flushed, or 0 if the record did not reach the journal.
// An outcome of 1 is logged as a clean hit, 0 as a bail, and a negative one as pending with both
// counts 0. The counts describe this first event alone; running totals are in the manifest.
int tier2_journal_append(const char* game_name, uint32_t site, uint32_t target, const char* mx, const char* kind,
                         int outcome, int frame) {
    Tier2State& t = g_t2;
    tier2_paths_init(game_name);
    if (t.journal_off) return 0;
    // Opened at the first record and kept open, so a run without new tuples makes no journal.
    if (!t.journal) {
        // Opened as the writer treats a path (a pipe no program reads, a
        // dangling link or a folder refused at once); the reason follows.
        OutputFile out;
        if (!t.journal_path[0] ||
            !output_log_open_file(&out, "tier2", "KESTRUN_TIER2_JOURNAL", t.journal_path, OutputFileMode::kAppend)) {
            std::fprintf(stderr, "[tier2] cannot append dispatch-miss journal: %s%s%s%s\n", t.journal_path,
                         relative_path_note(t.journal_path).c_str(), t.journal_path[0] ? ": " : "",
                         t.journal_path[0] ? out.reason : "");
            return 0;
        }
        t.journal = out.stream;
        // tier2_reset closes the stream but leaves this flag set, so a journal opened again later
        // is covered by the handler already registered.
        if (!t.journal_close_registered) {
            t.journal_close_registered = true;
            std::atexit(journal_close_at_exit);
            if (verbose()) std::fprintf(stderr, "[tier2] append-only dispatch-miss journal: %s\n", t.journal_path);
        }
    }
    std::string title = clean_title(game_name && *game_name ? game_name : "unknown", 127);
    int w = std::fprintf(t.journal,
                         "{\"schema\":\"kestrun tier2 discovery v1\",\"capture_id\":\"%s\",\"rom_title\":\"%s\","
                         "\"site_pc24\":\"0x%06X\",\"target_pc24\":\"0x%06X\",\"entry_mx\":\"%s\",\"site_kind\":"
                         "\"%s\",\"clean_hits\":%d,\"bail_hits\":%d,\"outcome_pending\":%s,\"first_frame\":%d,"
                         "\"last_frame\":%d}\n",
                         t.capture_id, title.c_str(), site, target, mx, kind, outcome == 1 ? 1 : 0,
                         outcome == 0 ? 1 : 0, outcome < 0 ? "true" : "false", frame, frame);
    // A failed write stops the journal with its one line (the stream says
    // it); the record is counted as not journalled.
    if (w < 0 || std::fflush(t.journal) != 0) return 0;
    return 1;
}

// Returns the number of the tuple's record, adding it if it is new, or -1 if the table can't grow.
// The outcome is used just for the journal line of a new record; hits are counted by
// tier2_outcome.
int tier2_site(uint32_t site, uint32_t target, int flag_index, int kind, int outcome) {
    Tier2State& t = g_t2;
    // Folding and masking come before the slot and the comparison, so 0x808000 and 0x008000 lead
    // to the same record.
    site = fold(site);
    target = fold(target);
    flag_index &= 3;
    kind &= 0xFF;
    uint32_t slot = slot_of(site, target, flag_index, kind);
    uint32_t hint = t.index[slot];
    // The full key is compared because the slot may have been taken over by another tuple.
    if (hint && same(t.records[hint - 1], site, target, flag_index, kind)) return static_cast<int>(hint - 1);
    for (int i = 0; i < t.count; ++i) {
        if (same(t.records[i], site, target, flag_index, kind)) {
            // Points the slot at this record, so a repeat of the same tuple is found without a
            // scan.
            t.index[slot] = static_cast<uint32_t>(i + 1);
            return i;
        }
    }
    if (t.count == t.capacity) {
        // Grows to 256, 512, 1024 and so on, which keeps the copying rare.
        int cap = t.capacity ? t.capacity * 2 : 256;
        // The result goes into its own variable, so the old table and its records remain usable if
        // realloc fails.
        void* grown = std::realloc(t.records, sizeof(Tier2Record) * static_cast<size_t>(cap));
        if (!grown) {
            t.overflowed++;
            return -1;
        }
        t.records = static_cast<Tier2Record*>(grown);
        t.capacity = cap;
    }
    int frame = static_cast<int>(runtime_frame_counter());
    int n = t.count++;
    // Both hit counts start at 0. A caller that uses tier2_site without tier2_outcome leaves a
    // record with no hits.
    t.records[n] = Tier2Record{site, target, static_cast<uint8_t>(flag_index), static_cast<uint8_t>(kind),
                               0, 0, frame, frame};
    // Reached once per tuple, which keeps the journal to one line each. A failed append is
    // counted, but the record stays in the table and still reaches the manifest.
    if (!tier2_journal_append(tier2_game_name(), site, target, mx_name(flag_index), kind_name(kind), outcome,
                              frame))
        t.journal_failures++;
    // Stored as n + 1, since 0 marks an empty slot: record 0 is kept as 1.
    t.index[slot] = static_cast<uint32_t>(n + 1);
    return n;
}

// Counts one finished dispatch: any result other than 0 is clean, 0 is a bail. The RAM sample is
// tried even when the record table is full.
void tier2_outcome(uint32_t site, uint32_t target, int flag_index, int kind, int result) {
    int n = tier2_site(site, target, flag_index, kind, result != 0 ? 1 : 0);
    if (n >= 0) {
        Tier2Record& r = g_t2.records[n];
        if (result != 0)
            r.clean_hits++;
        else
            r.bail_hits++;
        r.last_frame = static_cast<int>(runtime_frame_counter());
    }
    tier2_ram_routine_note(target, site, flag_index);
}

void tier2_ram_routine_note(uint32_t target, uint32_t site, int flag_index) {
    Tier2State& t = g_t2;
    target &= 0xFFFFFF;
    // Dropping the lowest bank bit lets exactly 7E and 7F through. Those banks lie outside the
    // folded range, so the target needs only its 24-bit mask.
    if (((target >> 16) & 0xFE) != 0x7E || !g_cpu.wram) return;
    RamRoutine* e = nullptr;
    for (int i = 0; i < t.ram_count; ++i)
        if (t.ram[i].entry == target) e = &t.ram[i];
    if (!e) {
        // The table is fixed at 64 routines. For a further one, every sighting adds to the
        // overflow count and nothing else is kept.
        if (t.ram_count >= 64) {
            t.ram_overflow++;
            return;
        }
        e = &t.ram[t.ram_count++];
        *e = RamRoutine{};
        e->entry = target;
        // Only the first caller and its flag index are kept; later callers add to the hits alone.
        e->first_caller = fold(site);
        e->flag_index = static_cast<uint8_t>(flag_index & 3);
        e->first_frame = static_cast<int>(runtime_frame_counter());
        copy_routine(target, e->bytes);
        measure(e->bytes, &e->likely_len, &e->hash);
    } else if (e->hits < 64 && !e->nondeterministic) {
        // Reads the routine again to see whether its code changes between runs. The first sighting
        // leaves hits at 1 and this stops at 64, so there are at most 63 comparisons, which bounds
        // the cost for a busy routine.
        uint8_t now[512];
        copy_routine(target, now);
        uint16_t len;
        uint32_t hash;
        measure(now, &len, &hash);
        // The mark stays once set and also ends the comparing. The stored bytes remain those of
        // the first sighting.
        if (hash != e->hash || len != e->likely_len) e->nondeterministic = 1;
    }
    e->hits++;
}

// Builds the whole JSON text before handing it over, so an error on the way leaves the previous
// manifest in place. Each early return discards the writer first if it was opened.
void tier2_write_manifest(const char* path, const char* game_name) {
    Tier2State& t = g_t2;
    // The text is made in memory and written whole through the one writer
    // (a temporary file renamed over the old one; not flushed to the disk).
    FileWriter w;
    // A relative name is named with the folder it is written in.
    const std::string named = std::string(path) + relative_path_note(path);
    if (!file_writer_open(&w, path, kFileWriteNoSync)) {
        std::fprintf(stderr, "[tier2] cannot write coverage manifest: %s (%s)\n", named.c_str(), w.message);
        return;
    }
    char* text = nullptr;
    size_t length = 0;
    // The buffer belongs to this function and is freed below whether or not the write succeeds.
    FILE* f = open_memstream(&text, &length);
    if (!f) {
        file_writer_discard(&w);
        std::fprintf(stderr, "[tier2] cannot write coverage manifest: %s (out of memory)\n", named.c_str());
        return;
    }
    std::string title = clean_title(game_name, 63);
    std::fprintf(f,
                 "{\n  \"schema\": \"kestrun tier2 coverage v1\",\n  \"rom_title\": \"%s\",\n  \"total_tier_hits\": "
                 "%ld,\n  \"distinct_sites\": %d,\n  \"overflowed_tuples\": %llu,\n  \"journal_write_failures\": "
                 "%llu,\n  \"discoveries\": [",
                 title.c_str(), static_cast<long>(interp_bounce_count()), t.count,
                 static_cast<unsigned long long>(t.overflowed), static_cast<unsigned long long>(t.journal_failures));
    for (int i = 0; i < t.count; ++i) {
        // The comma goes before each entry but the first, so the list is valid JSON with none, one
        // or many records.
        std::fputs(i ? ",\n    " : "\n    ", f);
        write_record(f, t.records[i]);
    }
    std::fprintf(f, "\n  ],\n  \"ram_routines_overflow\": %llu,\n  \"ram_routines\": [",
                 static_cast<unsigned long long>(t.ram_overflow));
    for (int i = 0; i < t.ram_count; ++i) {
        const RamRoutine& r = t.ram[i];
        // A length of 0 means that no end was found, so the full sample of 512 bytes is printed.
        int len = r.likely_len ? r.likely_len : 512;
        std::fputs(i ? ",\n    " : "\n    ", f);
        std::fprintf(f,
                     "{\"entry_pc24\":\"0x%06X\",\"likely_len\":%u,\"terminated\":%s,\"hash\":\"0x%08X\",\"hits\":"
                     "%llu,\"first_frame\":%d,\"first_caller\":\"0x%06X\",\"entry_mx\":\"%s\",\"nondeterministic\":"
                     "%s,\"bytes\":\"",
                     r.entry, static_cast<unsigned>(len), r.likely_len ? "true" : "false", r.hash,
                     static_cast<unsigned long long>(r.hits), r.first_frame, r.first_caller, mx_name(r.flag_index),
                     r.nondeterministic ? "true" : "false");
        // Two digits per byte and no separators, so a routine of 3 bytes gives 6 characters.
        for (int k = 0; k < len; ++k) std::fprintf(f, "%02X", r.bytes[k]);
        std::fputs("\"}", f);
    }
    std::fputs("\n  ]\n}\n", f);
    // The stream must be closed before text and length are used, as closing flushes what is still
    // buffered and settles both. A failure here means memory ran out, so the writer's message
    // would not explain it.
    const bool made = std::fclose(f) == 0;
    const bool written = made && file_writer_write(&w, text, length);
    std::free(text);
    if (!written) {
        file_writer_discard(&w);
        std::fprintf(stderr, "[tier2] failed closing coverage manifest: %s (%s)\n", named.c_str(),
                     made ? w.message : "out of memory");
        return;
    }
    // The new manifest takes the place of the old one here and not earlier.
    if (!file_writer_commit(&w))
        std::fprintf(stderr, "[tier2] failed closing coverage manifest: %s (%s)\n", named.c_str(), w.message);
}

// Builds the paths if no record has done so yet, so a run without a single miss still writes a
// manifest with empty lists.
void tier2_finish(const char* game_name) {
    const char* path = tier2_manifest_path(game_name);
    if (g_t2.manifest_off) return;  // said when the paths were built
    tier2_write_manifest(path, game_name);
    if (verbose()) std::fprintf(stderr, "[tier2] per-run coverage manifest: %s\n", path);
}

void tier2_manifest_register_at_exit() {
    if (g_t2.exit_registered) return;
    g_t2.exit_registered = true;
    std::atexit(manifest_at_exit);
}

// Sums over the table on each call. Any of the three pointers may be null if that total isn't
// wanted.
void tier2_totals(int* records, uint64_t* clean, uint64_t* bail) {
    uint64_t c = 0, b = 0;
    for (int i = 0; i < g_t2.count; ++i) {
        c += g_t2.records[i].clean_hits;
        b += g_t2.records[i].bail_hits;
    }
    if (records) *records = g_t2.count;
    if (clean) *clean = c;
    if (bail) *bail = b;
}

// Writes one member of a larger JSON object. It ends with a comma, so the caller has to write
// another member after it.
void tier2_coverage_fragment(FILE* out) {
    Tier2State& t = g_t2;
    std::fprintf(out,
                 "  \"tier2_coverage\": {\n    \"total_tier_hits\": %ld,\n    \"distinct_sites\": %d,\n    "
                 "\"overflowed_tuples\": %llu,\n    \"journal_write_failures\": %llu,\n    \"discoveries\": [",
                 static_cast<long>(interp_bounce_count()), t.count, static_cast<unsigned long long>(t.overflowed),
                 static_cast<unsigned long long>(t.journal_failures));
    for (int i = 0; i < t.count; ++i) {
        std::fputs(i ? ",\n      " : "\n      ", out);
        write_record(out, t.records[i]);
    }
    std::fputs("\n    ]\n  },\n", out);
}

int tier2_record_count() { return g_t2.count; }
// Gives null for a number out of range. The pointer is into the growing table, so use it before
// another tuple can be added.
const Tier2Record* tier2_record(int index) {
    return index >= 0 && index < g_t2.count ? &g_t2.records[index] : nullptr;
}
uint64_t tier2_journal_write_failures() { return g_t2.journal_failures; }

// Returns to the state before the first record, so the next use builds new paths and a new capture
// id. The environment itself is left alone.
void tier2_reset() {
    Tier2State& t = g_t2;
    journal_close();
    std::free(t.records);
    t.records = nullptr;
    t.count = t.capacity = 0;
    // Must go together with the table: an old slot would send tier2_site into records that are
    // freed.
    std::memset(t.index, 0, sizeof t.index);
    t.overflowed = t.journal_failures = t.ram_overflow = 0;
    // The samples themselves need no clearing, as an entry is emptied when it is taken again.
    t.ram_count = 0;
    t.paths_ready = false;
    t.capture_id[0] = t.manifest_path[0] = t.journal_path[0] = 0;
    t.journal_off = false;
    t.manifest_off = false;
    t.verbose = 0;
    t.game_name.clear();
}
