#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::system {

// The settings store: a small INI file of [sections] and key=value lines. Keys and
// sections match without regard to case; the file is replaced only once fully written.
class IniFile {
public:
    // A missing file reads as empty; it is created by the first save().
    explicit IniFile(std::string path);

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    // True when the key was there.
    bool remove(const std::string& section, const std::string& key);
    // Throws std::system_error naming the file, with the system's cause (a full disk, a refused
    // folder, a link that cannot be followed) as its code.
    void save() const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* find(const std::string& name);
    const Section* find(const std::string& name) const;
    void parse(const std::string& text);

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace platform::system
