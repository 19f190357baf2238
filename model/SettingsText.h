#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The settings file as its lines, in the format of the wx file configuration ("[group]"
// lines, "key=value" lines, backslash escapes), with an index of its groups and keys.
// Every line is kept as it was read, byte for byte, until a change touches it, so a line
// the format cannot read, a comment or a byte that is not UTF-8 survives every write;
// reading and writing cost time in proportion to the file, whatever its number of groups.
// A group's lines stay in the file's text as read until a change to the group splits them:
// a file of many players opens without a string per line.
//
// Names are the unescaped bytes; group paths are "" (the top level) or "A/B"; names are
// compared without regard to ASCII letter case, as the wx store does. Values are given and
// returned in the file's escaped form (EscapeValue, UnescapeValue).
class SettingsText {
  public:
    SettingsText();
    ~SettingsText();
    SettingsText(SettingsText&&) noexcept;
    SettingsText& operator=(SettingsText&&) noexcept;

    // Takes the bytes over: the groups keep seeing them until they change.
    void Parse(std::string bytes);
    std::string Text() const;

    // The escaped value of a key, or null. The last of several lines of a key wins.
    std::optional<std::string> Value(const std::string& group, const std::string& key) const;
    void SetValue(const std::string& group, const std::string& key, const std::string& value);
    bool Remove(const std::string& group, const std::string& key);
    // The group with its subgroups.
    bool RemoveGroup(const std::string& group);
    bool RenameEntry(const std::string& group, const std::string& from, const std::string& to);
    bool RenameGroup(const std::string& from, const std::string& to);
    void Clear();

    // A group exists when it has a line of its own or a subgroup has.
    bool HasGroup(const std::string& group) const;
    std::vector<std::string> Subgroups(const std::string& group) const;
    std::vector<std::string> Keys(const std::string& group) const;

    static std::string EscapeName(std::string_view name);
    static std::string UnescapeName(std::string_view name);
    static std::string EscapeValue(std::string_view value);
    static std::string UnescapeValue(std::string_view value);
    // "/A/./B/../C" relative to base ("" or "A/B") as a group path "A/C".
    static std::string Normalise(const std::string& base, std::string_view path);

  private:
    struct Section;
    Section* AddSection(const std::string& group);
    static void Split(Section& section);
    void Index(Section* section);
    std::vector<Section*>* SectionsOf(const std::string& group);
    const std::vector<Section*>* SectionsOf(const std::string& group) const;
    void RebuildIndex();

    std::unique_ptr<const std::string> source_;      // the text last parsed, seen by the sections
    std::vector<std::unique_ptr<Section>> sections_; // [0]: the lines before any group
    std::unordered_map<std::string, std::vector<Section*>> groups_; // by folded path
};
