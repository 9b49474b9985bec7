#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// A settings file of "[section]" and "key=value" lines. Sections and keys match without
// regard to letter case. Setting a key changes only its line (or adds one); every other
// line, comments and unknown sections included, is written back as it was read.
class IniFile {
public:
    IniFile() = default;
    // A missing file gives an empty one; other read errors throw kit::Error.
    static IniFile load(const std::filesystem::path& path);
    static IniFile parse(const std::string& text);

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;
    // The value as a whole number; fallback when missing or not a whole number.
    int getInt(const std::string& section, const std::string& key, int fallback) const;
    void set(const std::string& section, const std::string& key, const std::string& value);

    std::string text() const;
    // Atomic save (see saveFileAtomic).
    void save(const std::filesystem::path& path) const;

private:
    std::vector<std::string> lines_;
    std::string eol_ = "\r\n";
    bool finalEol_ = true;
};

}  // namespace kit
