#include "common/core/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>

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

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" -> name; otherwise nullopt.
std::optional<std::string> sectionOf(const std::string& line) {
    std::string t = trim(line);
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
    ini.eol_ = text.find("\r\n") != std::string::npos || text.empty() ? "\r\n" : "\n";
    ini.finalEol_ = text.empty() || text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ini.lines_.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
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
    for (const auto& line : lines_) {
        if (auto s = sectionOf(line)) {
            inSection = sameName(*s, section);
            continue;
        }
        if (!inSection) continue;
        if (auto k = keyOf(line); k && sameName(*k, key)) {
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
    int out = 0;
    const char* b = v->data();
    const char* e = v->data() + v->size();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    if (ec != std::errc() || p != e) return fallback;
    return out;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
    bool inSection = false;
    std::optional<std::size_t> lastInSection;  // where a new key goes
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto s = sectionOf(lines_[i])) {
            inSection = sameName(*s, section);
            if (inSection) lastInSection = i;
            continue;
        }
        if (!inSection) continue;
        if (auto k = keyOf(lines_[i]); k && sameName(*k, key)) {
            lines_[i] = *k + "=" + value;
            return;
        }
        if (!trim(lines_[i]).empty()) lastInSection = i;
    }
    if (lastInSection) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*lastInSection + 1), key + "=" + value);
        return;
    }
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.push_back("");
    lines_.push_back("[" + section + "]");
    lines_.push_back(key + "=" + value);
    finalEol_ = true;
}

std::string IniFile::text() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || finalEol_) out += eol_;
    }
    return out;
}

void IniFile::save(const std::filesystem::path& path) const {
    std::string t = text();
    saveFileAtomic(path, Bytes(t.begin(), t.end()));
}

}  // namespace kit
