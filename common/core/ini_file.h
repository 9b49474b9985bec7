#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// A settings file of "[section]" and "key=value" lines. Sections and keys match without
// regard to letter case. Setting a key changes only its line (or adds one); every other
// line, comments and unknown sections included, is written back as it was read, each with
// its own line end (CR LF, LF, or a CR that ends the file). Added lines take the file's
// first line end (CR LF for a file that has none).
class IniFile {
public:
    IniFile() = default;
    // A missing file gives an empty one; other read errors throw kit::Error.
    static IniFile load(const std::filesystem::path& path);
    static IniFile parse(const std::string& text);

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;
    // The value as a whole number: an optional sign and digits only; fallback when missing,
    // not of that form, or out of the range of int.
    int getInt(const std::string& section, const std::string& key, int fallback) const;
    void set(const std::string& section, const std::string& key, const std::string& value);

    std::string text() const;
    // Atomic save (see saveFileAtomic).
    void save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n", "\r" or "" (the last line, unended)
    };
    std::vector<Line> lines_;
    std::string eol_ = "\r\n";
};

}  // namespace kit
