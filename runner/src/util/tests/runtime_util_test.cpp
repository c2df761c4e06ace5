#include "util/runtime_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

#include "util/digest.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string str(ByteRange r) { return r.data ? std::string((const char*)r.data, r.length) : "<none>"; }

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back((uint8_t)x);
    v.push_back((uint8_t)(x >> 8));
}
void put24(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x);
    v.push_back((uint8_t)(x >> 16));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x);
    put16(v, x >> 16);
}

// Packed string table of entries; the last entry has no end offset of its own.
std::vector<uint8_t> make_table(const std::vector<std::string>& entries, bool wide16,
                                const std::vector<uint8_t>* remap = nullptr) {
    std::vector<uint8_t> t;
    const uint32_t f = (uint32_t)entries.size() - 1;
    uint32_t end = 0;
    for (uint32_t i = 0; i < f; ++i) {
        end += (uint32_t)entries[i].size();
        if (wide16)
            put16(t, end);
        else
            put32(t, end);
    }
    for (const auto& e : entries) t.insert(t.end(), e.begin(), e.end());
    uint32_t n = f;
    uint32_t trailer = wide16 ? 0x8000 : 0;
    if (remap) {
        n = (uint32_t)remap->size() - 1;
        t.insert(t.end(), remap->begin(), remap->end());
        put16(t, f);
        trailer |= 0x4000;
    }
    put16(t, trailer | n);
    return t;
}

// BPS number encoding.
void bps_num(std::vector<uint8_t>& o, uint64_t v) {
    for (;;) {
        uint8_t x = v & 0x7F;
        v >>= 7;
        if (v == 0) {
            o.push_back(0x80 | x);
            return;
        }
        o.push_back(x);
        --v;
    }
}

struct PatchBuilder {
    std::vector<uint8_t> body;
    PatchBuilder(size_t src, size_t dst) {
        body = {'B', 'P', 'S', '1'};
        bps_num(body, src);
        bps_num(body, dst);
        bps_num(body, 0);
    }
    void action(int kind, uint64_t count) { bps_num(body, ((count - 1) << 2) | (uint64_t)kind); }
    void delta(int64_t d) { bps_num(body, d < 0 ? ((uint64_t)(-d) << 1) | 1 : (uint64_t)d << 1); }
    std::vector<uint8_t> finish(const std::vector<uint8_t>& src, const std::vector<uint8_t>& dst) {
        std::vector<uint8_t> p = body;
        put32(p, crc32(src.data(), src.size()));
        put32(p, crc32(dst.data(), dst.size()));
        put32(p, crc32(p.data(), p.size()));
        return p;
    }
};

std::vector<uint8_t> apply(const std::vector<uint8_t>& src, const std::vector<uint8_t>& patch, bool* ok) {
    size_t n = 0;
    uint8_t* out = bps_apply(src.data(), src.size(), patch.data(), patch.size(), &n);
    *ok = out != nullptr;
    std::vector<uint8_t> v;
    if (out) v.assign(out, out + n);
    std::free(out);
    return v;
}

} // namespace

TEST(ParseBool, AcceptsExactlyTheEightWords) {
    struct {
        const char* text;
        int accepted; // -1 rejected
    } cases[] = {{"0", 0}, {"false", 0}, {"No", 0}, {"OFF", 0}, {"1", 1}, {"TRUE", 1}, {"yEs", 1}, {"on", 1},
                 {"f", -1}, {"y", -1}, {"of", -1}, {"10", -1}, {"", -1}, {" on", -1}, {"onn", -1}};
    for (const auto& c : cases) {
        bool v = c.accepted != 1;
        EXPECT_EQ(parse_bool(c.text, &v), c.accepted >= 0 ? 1 : 0) << c.text;
        if (c.accepted >= 0) {
            EXPECT_EQ(v, c.accepted == 1) << c.text;
        }
        EXPECT_EQ(parse_bool(c.text, nullptr), c.accepted == 1 ? 1 : 0) << c.text;
    }
}

TEST(StringTable, EntriesOffsetWidthsAndRemap) {
    const std::vector<std::string> entries = {"alpha", "", "gamma", "last"};
    for (bool wide16 : {true, false}) {
        auto t = make_table(entries, wide16);
        ByteRange r{t.data(), t.size()};
        for (uint32_t i = 0; i < entries.size(); ++i) EXPECT_EQ(str(string_table_entry(r, i)), entries[i]);
        // Index N is the last entry, which ends where the trailer begins.
        ByteRange last = string_table_entry(r, 3);
        EXPECT_EQ(last.data + last.length, t.data() + t.size() - 2);
        EXPECT_EQ(str(string_table_entry(r, 4)), "<none>");
    }
    const std::vector<uint8_t> remap = {3, 0, 2};
    auto t = make_table(entries, true, &remap);
    ByteRange r{t.data(), t.size()};
    EXPECT_EQ(str(string_table_entry(r, 0)), "last");
    EXPECT_EQ(str(string_table_entry(r, 1)), "alpha");
    EXPECT_EQ(str(string_table_entry(r, 2)), "gamma");
    EXPECT_EQ(str(string_table_entry(r, 3)), "<none>");
}

TEST(StringTable, HostileTablesFail) {
    const uint8_t one[1] = {0};
    EXPECT_EQ(string_table_entry({one, 1}, 0).data, nullptr);
    // Offset table larger than the data before the trailer.
    std::vector<uint8_t> t = {0, 0};
    put16(t, 0x8000 | 5);
    EXPECT_EQ(string_table_entry({t.data(), t.size()}, 0).data, nullptr);
    // End offset pointing past the trailer area.
    std::vector<uint8_t> u;
    put16(u, 0x400);
    u.push_back('x');
    put16(u, 0x8000 | 1);
    EXPECT_EQ(string_table_entry({u.data(), u.size()}, 0).data, nullptr);
    EXPECT_EQ(string_table_entry({u.data(), u.size()}, 1).data, nullptr); // start beyond end
    // Remap table that does not fit.
    std::vector<uint8_t> v;
    put16(v, 1);
    put16(v, 0xC000 | 0x0FFF);
    EXPECT_EQ(string_table_entry({v.data(), v.size()}, 0).data, nullptr);
}

TEST(AddressMap, LookupBelowBetweenAndPastData) {
    std::vector<uint8_t> m;
    put16(m, 2);
    put24(m, 0x808000);
    put24(m, 0x818000);
    put24(m, 14);
    put24(m, 20);
    m.resize(40, 0);
    ByteRange r{m.data(), m.size()};
    EXPECT_EQ(address_map_lookup(r, 0x807FFF), nullptr);
    EXPECT_EQ(address_map_lookup(r, 0x808000), m.data() + 14);
    EXPECT_EQ(address_map_lookup(r, 0x808003), m.data() + 17);
    EXPECT_EQ(address_map_lookup(r, 0x818005), m.data() + 25);
    EXPECT_EQ(address_map_lookup(r, 0x818014), nullptr); // offset 40 is past the data
    std::vector<uint8_t> short_map;
    put16(short_map, 3);
    EXPECT_EQ(address_map_lookup({short_map.data(), short_map.size()}, 0), nullptr);
}

TEST(TextSplitting, LinesFieldsWordsAndKeyValues) {
    char text[] = "  key = value with blanks  \t# comment\r\nsecond\n\n# only comment";
    char* cur = text;
    char* line = next_line(&cur);
    EXPECT_STREQ(line, "key = value with blanks");
    char* value = split_key_value(line);
    EXPECT_STREQ(line, "key");
    EXPECT_STREQ(value, "value with blanks");
    EXPECT_STREQ(next_line(&cur), "second");
    EXPECT_STREQ(next_line(&cur), "");
    EXPECT_STREQ(next_line(&cur), "");
    EXPECT_EQ(cur, nullptr);
    EXPECT_EQ(next_line(&cur), nullptr);

    char fields[] = " a, b ,c";
    cur = fields;
    EXPECT_STREQ(next_field(&cur, ','), "a");
    EXPECT_STREQ(next_field(&cur, ','), "b ");
    EXPECT_STREQ(next_field(&cur, ','), "c");
    EXPECT_EQ(cur, nullptr);

    char words[] = "  one \"two three\"\tfour";
    cur = words;
    EXPECT_STREQ(next_word(&cur), "one");
    EXPECT_STREQ(next_word(&cur), "two three");
    EXPECT_STREQ(next_word(&cur), "four");
    EXPECT_STREQ(cur, "");

    char no_eq[] = "novalue";
    EXPECT_EQ(split_key_value(no_eq), nullptr);
}

TEST(TextCompare, NocaseAndPrefixes) {
    EXPECT_TRUE(text_equal_nocase("GraphicsV1", "graphicsv1"));
    EXPECT_FALSE(text_equal_nocase("abc", "abcd"));
    EXPECT_STREQ(text_prefix_nocase("Track-12", "track-"), "12");
    EXPECT_EQ(text_prefix_nocase("tr", "track"), nullptr);
    EXPECT_STREQ(text_prefix("--platform-test", "--"), "platform-test");
    EXPECT_EQ(text_prefix("Abc", "a"), nullptr);
}

// A text cut short inside a character loses that character's start, and
// only that: whole characters and plain ASCII stay.
TEST(TextCompare, CutToWholeCharacters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"dash \xE2\x80\x94", "dash \xE2\x80\x94"},
        {"dash \xE2\x80", "dash "},
        {"dash \xE2", "dash "},
        {"e \xC3", "e "},
        {"e \xC3\xA9", "e \xC3\xA9"},
        {"four \xF0\x9F\x98", "four "},
        {"four \xF0\x9F\x98\x80", "four \xF0\x9F\x98\x80"},
        // Bytes that start no character are characters of their own.
        {"byte \xFF", "byte \xFF"},
        {"byte \xF5", "byte \xF5"},
        {"byte \xC0", "byte \xC0"},
        {"byte \xF4", "byte "},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", c.in);
        text_cut_to_whole_characters(buffer);
        EXPECT_STREQ(buffer, c.out) << c.in;
    }
}

// A joined text keeps its head and tail whole; only the middle is cut, at a
// whole character, and marked, and a middle naming a file keeps the file's
// own name; a middle that was cut short before loses its partial character
// and is marked at its end.
namespace {

struct JoinCase {
    size_t capacity;
    const char* middle;
    const char* out;
    bool whole;
};

// Each case joined between "Cannot (" and "). Next." by join into a buffer
// of the case's capacity.
template <size_t N>
void expect_joins(bool (*join)(char*, size_t, const char*, const char*, const char*), const JoinCase (&cases)[N]) {
    for (const auto& c : cases) {
        char out[64];
        std::memset(out, 0x7f, sizeof out);
        EXPECT_EQ(join(out, c.capacity, "Cannot (", c.middle, "). Next."), c.whole) << c.capacity << " " << c.middle;
        EXPECT_STREQ(out, c.out) << c.capacity;
        EXPECT_LT(std::strlen(out), c.capacity);
    }
}

} // namespace

TEST(TextCompare, JoinCutsTheMiddleAtAWholeCharacter) {
    const JoinCase cases[] = {
        {64, "/\xC3\xBC\xC3\xBC/x", "Cannot (/\xC3\xBC\xC3\xBC/x). Next.", true},
        {23, "/\xC3\xBC\xC3\xBC/x", "Cannot (/\xC3\xBC...). Next.", false},
        {22, "/\xC3\xBC\xC3\xBC/x", "Cannot (/...). Next.", false},   // the first ü does not fit whole
        {20, "/\xC3\xBC\xC3\xBC/x", "Cannot (...). Next.", false},
        {25, "/aaaaaa/x", "Cannot (/aa.../x). Next.", false},   // the folder is cut, not the file's name
        {23, "/aaaaaa/x", "Cannot (/aa...). Next.", false},     // the name would keep more than the folder
        {64, "cut \xE2\x80", "Cannot (cut ...). Next.", false},
        {64, "/a/cut \xE2\x80", "Cannot (/a/cut ...). Next.", false},
        {10, "/x", "Cannot...", false},   // head and tail alone do not fit: the end is cut too
        {64, "full-\xFF", "Cannot (full-\xFF). Next.", true},   // a byte that starts no character
    };
    expect_joins(text_join_cut, cases);
}

// A name given whole is shown as it is when it fits, whatever bytes it ends
// in; where it is cut to fit, the cut is at a whole character and marked,
// and a file's own name after the mark stays as it is.
TEST(TextCompare, JoinNameShowsAWholeNameAsItIs) {
    const JoinCase cases[] = {
        {64, "/d/full-\xFF", "Cannot (/d/full-\xFF). Next.", true},
        {64, "/d/full-\xE2\x80", "Cannot (/d/full-\xE2\x80). Next.", true},
        {64, "/d/full-\xF0", "Cannot (/d/full-\xF0). Next.", true},
        {64, "/d/\xC3\xBC", "Cannot (/d/\xC3\xBC). Next.", true},
        {28, "/dddddddd/f\xE2\x80", "Cannot (/ddd.../f\xE2\x80). Next.", false},
        {23, "/\xC3\xBC\xC3\xBC/x", "Cannot (/\xC3\xBC...). Next.", false},
        {10, "/x", "Cannot...", false},
    };
    expect_joins(text_join_name, cases);
}

// A message naming a file in a long folder (a temporary folder of 150
// characters) keeps the words before it, the file's own name and the reason
// when it is cut: the folder's name is what goes.
TEST(TextCompare, JoinCutsALongFolderAndKeepsTheFilesName) {
    const std::string folder = "/tmp/" + std::string(145, 'd') + "/capture-f00000020-20260101-000000-p1.partial";
    const std::string path = folder + "/final.wram.bin";
    const char* head = "unable to write repro bundle file ";
    const char* tail = ": File too large";
    char out[1024];
    EXPECT_TRUE(text_join_cut(out, sizeof out, head, path.c_str(), tail));
    EXPECT_EQ(std::string(out), head + path + tail);
    EXPECT_FALSE(text_join_cut(out, 128, head, path.c_str(), tail));
    EXPECT_EQ(std::string(out), head + folder.substr(0, 127 - 34 - 3 - 15 - 16) + ".../final.wram.bin: File too large");
    EXPECT_EQ(std::strlen(out), 127u);
}

// Whether out shows parts as the naming rule may where the words fit: every
// words part whole and in its place, every name whole or as a head of it,
// the mark and a tail of it. Tries every reading of the marks.
bool shown_as_parts(const std::string& out, size_t at, const std::vector<TextPart>& parts, size_t k) {
    if (k == parts.size()) return at == out.size();
    const std::string part = parts[k].text;
    const std::string rest = out.substr(at);
    if (rest.compare(0, part.size(), part) == 0 && shown_as_parts(out, at + part.size(), parts, k + 1)) return true;
    if (parts[k].name < 0) return false;
    for (size_t head = 0; head < part.size(); ++head) {
        if (rest.compare(0, head, part, 0, head) != 0) break;
        if (rest.compare(head, 3, "...") != 0) continue;
        for (size_t tail = 0; head + tail < part.size(); ++tail)
            if (rest.compare(head + 3, tail, part, part.size() - tail, tail) == 0 &&
                shown_as_parts(out, at + head + 3 + tail, parts, k + 1))
                return true;
    }
    return false;
}

// The naming rule on texts the program writes: a name said twice with
// words between (the music-pack import's rename, the WRAM dump's in-place
// refusal), a name whose bytes hold another name (the cartridge inside the
// run's folder, a folder of "/", the payload inside its index's name), a
// short name whose bytes are in the words too. At every capacity and in
// both orders of cutting, the words stay whole and in their places, every
// cut is marked, and the result is the one the places give whatever order
// they are listed in.
TEST(TextCompare, NamesAreCutAtTheirPlacesOnlyAndTheWordsStay) {
    struct Row {
        std::string label;
        std::vector<std::string> texts;   // words and names by turns, words first
        std::vector<int> ranks;           // of the names, in the order they stand
        std::vector<bool> keep_file;
    };
    const std::string packs = "/home/" + std::string(170, 'p') + "/music-packs";
    const std::string dev = "/run/" + std::string(120, 'v');
    const std::string tail = ": Permission denied (the file is not writable by this user); kept for this run and "
                             "saved with the next change that can be";
    std::vector<Row> rows = {
        {"rename", {"Music extraction failed; partial folder was not selected: cannot rename ", packs,
                    "/.import-0f3e onto ", packs, "/abc: Permission denied"}, {0, 0}, {false, false}},
        {"in place", {"unable to allocate/open WRAM dump outputs: cannot make the index ", dev, "/", "tty9",
                      ".jsonl: the payload path ", dev, "/", "tty9",
                      " is a device, written in place, and nothing is made beside it"},
         {0, 1, 0, 1}, {false, false, false, false}},
        {"index", {"WRAM dump failed: unable to write WRAM dump index: cannot write ", dev + "/p.bin.jsonl",
                   " (the payload ", dev + "/p.bin", " is whole): No space left on device"},
         {0, 1}, {true, true}},
        {"short", {"WRAM dump failed: unable to write WRAM dump payload: cannot write ", dev, "/", "d",
                   ": No space left on device"}, {0, 1}, {false, false}},
    };
    for (size_t length : {60, 100, 150, 200, 1}) {
        const std::string user = length == 1 ? "" : "/" + std::string(length - 1, 'u');
        rows.push_back({"not yet remembered " + std::to_string(length),
                        {"the cartridge ", user + "/tone_cart.sfc",
                         " is not yet remembered: settings not saved: cannot write ", user + "/windows.ini", tail},
                        {1, 0}, {true, true}});
    }
    for (const Row& row : rows) {
        for (int order = 0; order < 2; ++order) {
            std::vector<TextPart> parts;
            std::string whole;
            for (size_t i = 0, name = 0; i < row.texts.size(); ++i) {
                const bool is_name = i % 2 == 1;
                int rank = kTextWords;
                if (is_name) {
                    rank = order == 0 ? row.ranks[name] : 1 - row.ranks[name];
                    ++name;
                }
                parts.push_back({row.texts[i].c_str(), rank, is_name && row.keep_file[(i - 1) / 2]});
                whole += row.texts[i];
            }
            // Every name cut to its mark (one of no more bytes stays whole).
            std::string marked;
            for (const TextPart& part : parts)
                marked += part.name < 0 || std::strlen(part.text) <= 3 ? part.text : "...";
            for (size_t capacity = 8; capacity <= whole.size() + 1; ++capacity) {
                std::vector<char> out(capacity + 8, '\x7f');
                const bool fits = text_cut_parts(out.data(), capacity, parts.data(), parts.size());
                const std::string shown = out.data();
                const std::string where = row.label + " order " + std::to_string(order) + " capacity " +
                                          std::to_string(capacity);
                ASSERT_LT(shown.size(), capacity) << where;
                EXPECT_EQ(fits, capacity > whole.size()) << where;
                if (capacity > whole.size()) {
                    EXPECT_EQ(shown, whole) << where;
                }
                if (marked.size() < capacity) {
                    EXPECT_TRUE(shown_as_parts(shown, 0, parts, 0)) << where << ": " << shown;
                } else {
                    // Only where even the words and the marks do not fit is
                    // the end cut, and marked.
                    ASSERT_GE(shown.size(), 3u) << where;
                    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << where;
                    EXPECT_EQ(marked.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0)
                        << where << ": " << shown;
                }
                // The places listed backwards give the same text.
                std::string text;
                TextNames names = {};
                text_parts_join(parts.data(), parts.size(), &text, &names);
                TextNames backwards = {};
                for (uint32_t i = names.count; i-- > 0;) backwards.at[backwards.count++] = names.at[i];
                std::vector<char> again(capacity + 8, '\x7f');
                text_cut_places(again.data(), capacity, text.c_str(), &backwards);
                EXPECT_EQ(std::string(again.data()), shown) << where;
            }
        }
    }
}

// Exact results: the places of one name cut alike, the lower rank first;
// a path keeping its file's own name; the words never searched for a name.
TEST(TextCompare, NamesAreCutByRankAndAlike) {
    const std::string user = "/home/uuuuuuuuuu", cartridge = user + "/game.sfc";
    const std::string head = "the cartridge ", middle = " is not yet remembered: cannot write ";
    const std::string file = user + "/windows.ini", tail = ": Permission denied";
    const TextPart parts[] = {{head.c_str(), kTextWords, false}, {cartridge.c_str(), 1, false},
                              {middle.c_str(), kTextWords, false}, {file.c_str(), 0, true},
                              {tail.c_str(), kTextWords, false}};
    const std::string text = head + cartridge + middle + file + tail;
    ASSERT_EQ(text.size(), 123u);
    const struct {
        size_t capacity;
        std::string out;
    } cases[] = {
        {124, text},
        {120, head + cartridge + middle + "/home/uuuuuuuuuu/wind..." + tail},   // the file's name needs half
        {106, head + cartridge + middle + "/home/u..." + tail},
        {100, head + cartridge + middle + "/..." + tail},
        {90, head + "/home/uuuuuuu..." + middle + "..." + tail},
        {80, head + "/ho..." + middle + "..." + tail},
        {77, head + "..." + middle + "..." + tail},
        {60, (head + "..." + middle + "..." + tail).substr(0, 56) + "..."},
        {3, "th"},
    };
    for (const auto& c : cases) {
        char out[128];
        std::memset(out, 0x7f, sizeof out);
        EXPECT_EQ(text_cut_parts(out, c.capacity, parts, 5), c.out == text) << c.capacity;
        EXPECT_EQ(std::string(out), c.out) << c.capacity;
    }
    // A path keeping its file's own name after the mark.
    const std::string folder = "/home/" + std::string(60, 'u');
    const std::string ini = folder + "/windows.ini";
    const TextPart path[] = {{"cannot write ", kTextWords, false}, {ini.c_str(), 0, true},
                             {": Permission denied", kTextWords, false}};
    char kept[64];
    EXPECT_FALSE(text_cut_parts(kept, sizeof kept, path, 3));
    EXPECT_EQ(std::string(kept), "cannot write " + folder.substr(0, 16) + ".../windows.ini: Permission denied");
    // Two places of one name: cut alike, the words between them whole.
    const std::string packs = "/m/pppppppppppppppppppp";
    const TextPart rename[] = {{"cannot rename ", kTextWords, false}, {packs.c_str(), 0, false},
                               {"/.import-g onto ", kTextWords, false}, {packs.c_str(), 0, false},
                               {"/g: Permission denied", kTextWords, false}};
    char out[128];
    EXPECT_FALSE(text_cut_parts(out, 80, rename, 5));
    EXPECT_STREQ(out, "cannot rename /m/pppppppp.../.import-g onto /m/pppppppp.../g: Permission denied");
    // A place overlapping one kept before is no place; one past the end is
    // clipped; the words are no place of a name they spell.
    const std::string said = "cannot write d: No space left on device";
    TextNames names = {};
    text_names_add(&names, 13, 1, 0);
    text_names_add(&names, 12, 3, 1);     // overlaps the first: no place
    text_names_add(&names, 500, 4, 2);    // past the end
    EXPECT_TRUE(text_cut_places(out, 64, said.c_str(), &names));
    EXPECT_EQ(std::string(out), said);
    EXPECT_FALSE(text_cut_places(out, 30, said.c_str(), &names));
    EXPECT_STREQ(out, "cannot write d: No space l...");
    // A path's place made its folder's: the file's own name stays whole
    // (a folder of "/" is no name at all).
    for (const char* folder : {"/home/uuuuuuuuuuuuuuuuuuuuuuuu", ""}) {
        const std::string line = std::string("cannot write ") + folder + "/windows.ini: Permission denied";
        TextNames at = {};
        text_names_add(&at, 13, std::strlen(folder) + 12, 0, true);
        text_names_to_folders(&at, line.c_str());
        ASSERT_EQ(at.count, folder[0] ? 1u : 0u) << folder;
        EXPECT_EQ(text_cut_places(out, 52, line.c_str(), &at), !folder[0]);
        EXPECT_STREQ(out, folder[0] ? "cannot write /hom.../windows.ini: Permission denied" : line.c_str());
    }
    // Places of one rank of unlike lengths (what a link names and where its
    // chain ends): a short one that fits whole is shown whole, no mark, its
    // room left to the long one; where it does not fit, both are cut alike.
    {
        const std::string target = "mid.srm", end = "/m/" + std::string(40, 'S') + "/save.srm";
        const std::string words[] = {"what it names (", ") leads to ", ", which does not exist"};
        const std::string chain = words[0] + target + words[1] + end + words[2];
        ASSERT_EQ(chain.size(), 107u);
        TextNames two = {};
        text_names_add(&two, words[0].size(), target.size(), -1, true);
        text_names_add(&two, words[0].size() + target.size() + words[1].size(), end.size(), -1, true);
        const struct {
            size_t capacity;
            std::string target, end;  // as shown
        } rows[] = {
            {108, target, end},
            {100, target, "/m/" + std::string(29, 'S') + ".../save.srm"},  // the end keeps its file's name
            {80, target, "/m/" + std::string(18, 'S') + "..."},
            {73, target, "/m/" + std::string(11, 'S') + "..."},
            {66, target, "/m/" + std::string(4, 'S') + "..."},           // the target's last whole fit
            {65, "mid.s...", "/m/SS..."},                                 // then both cut alike
            {60, "mi...", "/m..."},
        };
        for (const auto& row : rows) {
            char shown[128];
            const std::string want = words[0] + row.target + words[1] + row.end + words[2];
            EXPECT_EQ(text_cut_places(shown, row.capacity, chain.c_str(), &two), row.capacity == 108)
                << row.capacity;
            EXPECT_EQ(std::string(shown), want) << row.capacity;
            EXPECT_LE(std::strlen(shown), row.capacity - 1) << row.capacity;
        }
    }
    // A name ending in a byte that starts a character: shown as it is where
    // it fits, cut and marked where it does not.
    const TextPart odd[] = {{"repro failed: cannot make ", kTextWords, false}, {"/p/rec-\xE2\x80", 0, false},
                            {": Permission denied", kTextWords, false}};
    EXPECT_TRUE(text_cut_parts(out, 64, odd, 3));
    EXPECT_STREQ(out, "repro failed: cannot make /p/rec-\xE2\x80: Permission denied");
    EXPECT_FALSE(text_cut_parts(out, 54, odd, 3));
    EXPECT_STREQ(out, "repro failed: cannot make /p/re...: Permission denied");
}

TEST(PathsAndStrings, SiblingAndReplace) {
    char* p = sibling_path("saves/dir/save.srm", "other.bin");
    EXPECT_STREQ(p, "saves/dir/other.bin");
    std::free(p);
    p = sibling_path("plain", "x");
    EXPECT_STREQ(p, "x");
    std::free(p);
    char* slot = nullptr;
    replace_string(&slot, "first");
    EXPECT_STREQ(slot, "first");
    replace_string(&slot, "second");
    EXPECT_STREQ(slot, "second");
    replace_string(&slot, nullptr);
    EXPECT_EQ(slot, nullptr);
}

TEST(BufferAndFile, AppendGrowsAndReadWholeFileTerminates) {
    GrowBuffer b{};
    for (int i = 0; i < 1000; ++i) {
        uint8_t v = (uint8_t)i;
        buffer_append(&b, &v, 1);
    }
    EXPECT_EQ(b.length, 1000u);
    EXPECT_GE(b.capacity, 1000u);
    EXPECT_EQ(b.data[999], (uint8_t)999);
    buffer_free(&b);
    EXPECT_EQ(b.data, nullptr);

    const ScratchFolder scratch("qvr1_util_");
    ASSERT_FALSE(scratch.path.empty());
    const std::string file = scratch.path + "/abc";
    const char* path = file.c_str();
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "abc", 3), 3);
    close(fd);
    size_t n = 0;
    uint8_t* data = read_whole_file(path, &n);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(data[3], 0);
    std::free(data);
    std::remove(path);
    EXPECT_EQ(read_whole_file("/nonexistent/qvr1/file", &n), nullptr);
}

TEST(Bps, AllFourActions) {
    std::vector<uint8_t> src = {'H', 'E', 'L', 'L', 'O', ' ', 'W', 'O', 'R', 'L', 'D'};
    std::vector<uint8_t> dst = {'H', 'E', 'L', 'x', 'y', 'W', 'O', 'R', 'x', 'y', 'W', 'O'};
    PatchBuilder pb(src.size(), dst.size());
    pb.action(0, 3);  // source read "HEL"
    pb.action(1, 2);  // target read "xy"
    pb.body.push_back('x');
    pb.body.push_back('y');
    pb.action(2, 3);  // source copy "WOR" from 6
    pb.delta(6);
    pb.action(3, 4);  // target copy "xyWO" from 3
    pb.delta(3);
    auto patch = pb.finish(src, dst);
    bool ok = false;
    EXPECT_EQ(apply(src, patch, &ok), dst);
    EXPECT_TRUE(ok);
}

TEST(Bps, TargetCopyOneBehindRepeatsAByte) {
    std::vector<uint8_t> src = {1};
    std::vector<uint8_t> dst(9, 0x5A);
    PatchBuilder pb(src.size(), dst.size());
    pb.action(1, 1);
    pb.body.push_back(0x5A);
    pb.action(3, 8);
    pb.delta(0); // start at 0, output at 1: one byte behind
    bool ok = false;
    EXPECT_EQ(apply(src, pb.finish(src, dst), &ok), dst);
    EXPECT_TRUE(ok);
}

// A target of the largest image size applies; one byte more is refused
// before anything is allocated, as is a 51-byte patch with valid CRCs that
// declares a 64 GiB target (a fuzz finding, against the fuzz target's
// source image).
TEST(Bps, TargetSizeIsBoundByTheLargestImage) {
    const std::vector<uint8_t> src = {7};
    const size_t largest = static_cast<size_t>(kBpsMaxImageBytes);
    std::vector<uint8_t> dst(largest, 0x5A);
    for (size_t size : {largest, largest + 1}) {
        PatchBuilder pb(src.size(), size);
        pb.action(1, 1);
        pb.body.push_back(0x5A);
        pb.action(3, size - 1); // repeat it to the end
        pb.delta(0);
        dst.resize(size, 0x5A);
        bool ok = false;
        const std::vector<uint8_t> out = apply(src, pb.finish(src, dst), &ok);
        EXPECT_EQ(ok, size == largest) << size;
        EXPECT_EQ(out.size(), size == largest ? largest : 0u);
    }

    std::vector<uint8_t> fuzz_source(1024);
    for (size_t i = 0; i < fuzz_source.size(); ++i) fuzz_source[i] = static_cast<uint8_t>(i * 37 + (i >> 4));
    const std::vector<uint8_t> finding = {
        0x42, 0x50, 0x53, 0x31, 0x00, 0x87, 0x6E, 0x73, 0x00, 0x00, 0x00, 0x81, 0x80, 0x1C, 0x85, 0xBD, 0x73,
        0x79, 0x6E, 0x74, 0x68, 0x65, 0x74, 0x69, 0x63, 0x20, 0x70, 0x61, 0x74, 0x63, 0x68, 0x21, 0x0E, 0x82,
        0x58, 0x83, 0x3F, 0x80, 0x94, 0xF4, 0x74, 0x21, 0x11, 0xE6, 0x84, 0xEA, 0x27, 0xA9, 0xD6, 0x06, 0x38};
    ASSERT_EQ(crc32(fuzz_source.data(), fuzz_source.size()), 0x112174F4u) << "the CRCs are valid for this source";
    bool ok = true;
    apply(fuzz_source, finding, &ok);
    EXPECT_FALSE(ok);
}

TEST(Bps, RejectsBadPatches) {
    std::vector<uint8_t> src = {1, 2, 3, 4};
    std::vector<uint8_t> dst = {1, 2, 3, 4};
    bool ok = true;

    PatchBuilder good(4, 4);
    good.action(0, 4);
    auto patch = good.finish(src, dst);
    EXPECT_EQ(apply(src, patch, &ok), dst);
    ASSERT_TRUE(ok);

    auto other_src = src;
    other_src[0] ^= 1;
    apply(other_src, patch, &ok); // source CRC mismatch
    EXPECT_FALSE(ok);

    auto bad_patch_crc = patch;
    bad_patch_crc.back() ^= 0xFF;
    apply(src, bad_patch_crc, &ok);
    EXPECT_FALSE(ok);

    auto bad_target_crc = good.finish(src, {9, 9, 9, 9});
    apply(src, bad_target_crc, &ok);
    EXPECT_FALSE(ok);

    PatchBuilder wrong_size(5, 4);
    wrong_size.action(0, 4);
    apply(src, wrong_size.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder copy_out(4, 4);
    copy_out.action(2, 4);
    copy_out.delta(1); // source bytes 1..4: past the source
    apply(src, copy_out.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder copy_before(4, 4);
    copy_before.action(2, 1);
    copy_before.delta(-1); // before the start of the source
    apply(src, copy_before.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder target_ahead(4, 4);
    target_ahead.action(3, 4); // nothing written yet to copy from
    target_ahead.delta(0);
    apply(src, target_ahead.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder too_long(4, 4);
    too_long.action(0, 5); // writes past the target size
    apply(src, too_long.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder too_short(4, 4);
    too_short.action(0, 3); // target not filled
    apply(src, too_short.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    PatchBuilder read_past(4, 4);
    read_past.action(1, 4); // target read runs into the footer
    apply(src, read_past.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    // A number that never ends within 64 bits.
    PatchBuilder overflow(4, 4);
    for (int i = 0; i < 12; ++i) overflow.body.push_back(0x7F);
    overflow.body.push_back(0x80);
    apply(src, overflow.finish(src, dst), &ok);
    EXPECT_FALSE(ok);

    std::vector<uint8_t> tiny = {'B', 'P', 'S', '1'};
    apply(src, tiny, &ok);
    EXPECT_FALSE(ok);
}
