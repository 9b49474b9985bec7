/*
 * Reads, edits and writes settings text while keeping it as a list of lines, not as a map of
 * values. Parsing splits the text into lines, each stored with its own line end, so joining them
 * again gives back the same bytes. Lookups and edits walk that list from the top, tracking whether
 * the last header seen names the wanted section, and work out names afresh on each call. Changes
 * stay in memory until save() hands the joined text to the atomic file save.
 */
#include "common/core/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <limits>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace kit {

namespace {

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The size check comes first because this form of std::equal would otherwise read past the end of
// a shorter b.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" -> name; otherwise nullopt.
std::optional<std::string> sectionOf(const std::string& line) {
    std::string t = trim(line);
    // Text after the closing bracket is ignored, so "[video] x" names video. A line with no
    // closing bracket is no header, and keyOf rejects it too, so the current section goes on.
    if (t.size() >= 2 && t.front() == '[') {
        auto close = t.find(']');
        if (close != std::string::npos) return trim(t.substr(1, close - 1));
    }
    return std::nullopt;
}

// "key=value" -> key; comments and other lines -> nullopt.
std::optional<std::string> keyOf(const std::string& line) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return std::nullopt;
    auto eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return trim(t.substr(0, eq));
}

}  // namespace

IniFile IniFile::parse(const std::string& text) {
    IniFile ini;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        Line line;
        if (nl == std::string::npos) {
            line.text = text.substr(start);
            // A CR with no LF after it at the very end of the file is that line's end.
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r";
            }
            start = text.size();
        } else {
            line.text = text.substr(start, nl - start);
            line.end = "\n";
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r\n";
            }
            start = nl + 1;
        }
        ini.lines_.push_back(std::move(line));
    }
    // Added lines copy the first full line end. A lone CR doesn't count, so a file with only that
    // keeps the CR LF default.
    for (const Line& l : ini.lines_)
        if (l.end == "\r\n" || l.end == "\n") {
            ini.eol_ = l.end;
            break;
        }
    return ini;
}

IniFile IniFile::load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return parse({});
    Bytes data = readFile(path);
    return parse(std::string(data.begin(), data.end()));
}

std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const {
    bool inSection = false;
    for (const auto& [line, end] : lines_) {
        if (auto s = sectionOf(line)) {
            inSection = sameName(*s, section);
            continue;
        }
        if (!inSection) continue;
        // The first match wins, and a section that appears twice is searched in both places. Keys
        // above the first header never match.
        if (auto k = keyOf(line); k && sameName(*k, key)) {
            // The first '=' ends the key, as in keyOf, so "a=b=c" gives "b=c".
            auto eq = line.find('=');
            return trim(line.substr(eq + 1));
        }
    }
    return std::nullopt;
}

std::string IniFile::get(const std::string& section, const std::string& key, const std::string& fallback) const {
    auto v = get(section, key);
    return v ? *v : fallback;
}

int IniFile::getInt(const std::string& section, const std::string& key, int fallback) const {
    auto v = get(section, key);
    if (!v || v->empty()) return fallback;
    const char* b = v->data();
    const char* e = v->data() + v->size();
    const bool negative = *b == '-';
    if (*b == '+' || *b == '-') ++b;
    // The sign is already skipped, so this check turns down a second one: from_chars alone would
    // accept the "-5" left from "--5".
    if (b == e || !std::all_of(b, e, [](char c) { return c >= '0' && c <= '9'; })) return fallback;
    long long out = 0;
    auto [p, ec] = std::from_chars(b, e, out);
    if (ec != std::errc() || p != e) return fallback;
    // Negating before the range check lets "-2147483648" through, as its digits alone exceed int.
    if (negative) out = -out;
    if (out < std::numeric_limits<int>::min() || out > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(out);
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
    bool inSection = false;
    std::optional<std::size_t> lastInSection;  // where a new key goes
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i].text;
        if (auto s = sectionOf(line)) {
            inSection = sameName(*s, section);
            if (inSection) lastInSection = i;
            continue;
        }
        if (!inSection) continue;
        if (auto k = keyOf(line); k && sameName(*k, key)) {
            // Keeps the key's spelling from the file, but drops spaces around it and the old
            // value. The line end stays.
            lines_[i].text = *k + "=" + value;
            return;
        }
        // Blank lines don't move the insertion point: with "[a]", "x=1", "", "[b]" a new key for a
        // goes to index 2, before the gap.
        if (!trim(line).empty()) lastInSection = i;
    }
    auto insertAt = [&](std::size_t at, std::string text) {
        // The line before a new one needs a full end of its own (a lone CR ends a line only at
        // the end of the file); a new line gets one too, as every line this class adds.
        if (at > 0 && (lines_[at - 1].end.empty() || lines_[at - 1].end == "\r")) lines_[at - 1].end = eol_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), eol_});
    };
    if (lastInSection) {
        insertAt(*lastInSection + 1, key + "=" + value);
        return;
    }
    // A new section is set off by one blank line, unless the file is empty or already ends in a
    // blank line.
    if (!lines_.empty() && !trim(lines_.back().text).empty()) insertAt(lines_.size(), "");
    insertAt(lines_.size(), "[" + section + "]");
    insertAt(lines_.size(), key + "=" + value);
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& [text, end] : lines_) out += text + end;
    return out;
}

void IniFile::save(const std::filesystem::path& path) const {
    std::string t = text();
    saveFileAtomic(path, Bytes(t.begin(), t.end()));
}

}  // namespace kit
