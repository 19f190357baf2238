/*
 * Holds a settings file as a list of sections, one for each group line plus a first one for the
 * lines before any group, and edits it line by line. Parse only finds where the sections begin and
 * leaves their lines as views into the stored text; a lookup parses the lines of the group it is
 * asked for, and a change first splits that group's sections into strings of their own. groups_
 * maps each folded group path to its sections in file order, as one group may appear several
 * times. The sections own the data and the index only points at them, so whatever removes or
 * renames sections must rebuild it before the next lookup. Text joins the sections again in order.
 */
#include "SettingsText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <utility>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Changes only the ASCII letters and keeps the length, so a position found in a folded name also
// fits the name as written; RenameGroup and Subgroups cut by such lengths.
std::string Fold(std::string_view s)
{
    std::string folded(s);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

enum class LineKind { Other, Header, Entry };

// The value is given as a position rather than a copy, so lines whose key does not match cost no
// string for it. The position counts from the start of the line that was parsed and is meant for
// ValueOf with that same line.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string name;        // group or key, unescaped
    std::size_t valueAt = 0; // entries: where the value begins
};

// As the wx file configuration reads a line: a NUL ends it, blanks lead, ";" and "#" begin
// comments, "[...]" names a group, "key = value" is an entry; anything else is ignored.
ParsedLine ParseLine(std::string_view line)
{
    ParsedLine parsed;
    if (const auto nul = line.find('\0'); nul != std::string_view::npos)
        line = line.substr(0, nul);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::size_t p = 0;
    while (p < line.size() && IsBlank(line[p]))
        ++p;
    if (p == line.size() || line[p] == ';' || line[p] == '#')
        return parsed;
    // A backslash takes the next character with it, so "[a\]b]" names the group a]b. Without a
    // closing bracket the line stays Other and begins no section; text after the bracket is
    // ignored.
    if (line[p] == '[') {
        std::size_t end = p + 1;
        while (end < line.size() && line[end] != ']') {
            if (line[end] == '\\')
                ++end;
            if (end < line.size())
                ++end;
        }
        if (end >= line.size())
            return parsed;
        parsed.kind = LineKind::Header;
        parsed.name = SettingsText::UnescapeName(line.substr(p + 1, end - p - 1));
        return parsed;
    }
    // Looks for the first "=" that is not escaped: in "a\=b=1" the key is a=b and the value 1. A
    // backslash at the very end of the line leaves end at the line's size, which the check below
    // turns into Other.
    std::size_t end = p;
    while (end < line.size() && line[end] != '=') {
        if (line[end] == '\\' && ++end == line.size())
            break;
        ++end;
    }
    std::size_t keyEnd = end;
    while (keyEnd > p && IsBlank(line[keyEnd - 1]))
        --keyEnd;
    if (end >= line.size() || line[end] != '=')
        return parsed;
    // In "key = 5" the key ends at 3, the "=" is at 4 and the value begins at 6. Blanks after the
    // value are not cut, so they belong to it.
    std::size_t value = end + 1;
    while (value < line.size() && IsBlank(line[value]))
        ++value;
    parsed.kind = LineKind::Entry;
    parsed.name = SettingsText::UnescapeName(line.substr(p, keyEnd - p));
    parsed.valueAt = value;
    return parsed;
}

// Makes the same cuts at a NUL and a final carriage return as ParseLine, so that neither ends up
// in the value. An entry with nothing after its "=" gives an empty view.
std::string_view ValueOf(std::string_view line, std::size_t at)
{
    if (const auto nul = line.find('\0'); nul != std::string_view::npos)
        line = line.substr(0, nul);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return at <= line.size() ? line.substr(at) : std::string_view();
}

// True for blank lines as well, so that SetValue can step back over both.
bool IsComment(std::string_view line)
{
    std::size_t p = 0;
    while (p < line.size() && IsBlank(line[p]))
        ++p;
    return p == line.size() || line[p] == ';' || line[p] == '#';
}

} // namespace

// One group line with the lines that follow it, in one of two states: unsplit, where raw views
// source_, or split, where lines holds the text. Readers must handle both, and code that edits
// lines must call Split first.
struct SettingsText::Section {
    std::string group;
    // Until the group is changed, its lines are `raw` (in source_, each line ended by a
    // newline except perhaps the file's last); from then on, `lines`.
    std::string_view raw;
    // A section made by AddSection starts split and without lines; Parse then gives it raw text,
    // while SetValue writes its group line.
    bool split = true;
    std::vector<std::string> lines; // lines[0] is the group's line, except for the first section
    bool header = true;
    bool removed = false;

    // With a header lines[0] is the group's own line, so entries begin at 1; the loops that walk
    // the lines backwards stop at the same bound.
    std::size_t FirstEntry() const { return header ? 1 : 0; }
    // Calls f(line) for each line after the group's own line.
    template <class F> void ForEachEntryLine(F&& f) const
    {
        if (split) {
            for (std::size_t i = FirstEntry(); i < lines.size(); ++i)
                f(std::string_view(lines[i]));
            return;
        }
        // Walks the raw text without copying it. Comments and blank lines are passed to f too, so
        // f has to parse each line itself; the views hold only as long as the section's text is
        // unchanged.
        std::size_t start = 0;
        bool first = header;
        while (start < raw.size()) {
            auto end = raw.find('\n', start);
            if (end == std::string_view::npos)
                end = raw.size();
            if (!first)
                f(raw.substr(start, end - start));
            first = false;
            start = end + 1;
        }
    }
};

// Does nothing for a section that is already split, so callers need not ask. A final newline adds
// no empty line at the end, because the loop stops once start reaches the size.
void SettingsText::Split(Section& section)
{
    if (section.split)
        return;
    section.lines.clear();
    std::size_t start = 0;
    while (start < section.raw.size()) {
        auto end = section.raw.find('\n', start);
        if (end == std::string_view::npos)
            end = section.raw.size();
        section.lines.emplace_back(section.raw.substr(start, end - start));
        start = end + 1;
    }
    // Emptied so that the text has one home only: Text adds up the sizes of both raw and lines.
    section.raw = {};
    section.split = true;
}

SettingsText::SettingsText()
{
    Clear();
}

// Defined here and not in the header, because destroying or moving the sections needs the complete
// Section type.
SettingsText::~SettingsText() = default;
// Moving keeps the views and the index valid: the text and each section sit behind a unique_ptr,
// so their addresses do not change when the owner moves.
SettingsText::SettingsText(SettingsText&&) noexcept = default;
SettingsText& SettingsText::operator=(SettingsText&&) noexcept = default;

// Restores the state the other methods count on: sections_ is never empty, and its first section
// has no group line and is indexed under the empty path.
void SettingsText::Clear()
{
    source_.reset();
    sections_.clear();
    groups_.clear();
    auto top = std::make_unique<Section>();
    top->header = false;
    groups_[""].push_back(top.get());
    sections_.push_back(std::move(top));
}

void SettingsText::Parse(std::string bytes)
{
    Clear();
    // The text has to be in its final place before any view is taken of it.
    source_ = std::make_unique<const std::string>(std::move(bytes));
    const std::string_view text(*source_);
    // Room for every group at once: growing the index step by step rehashes it many
    // times in a file of many players.
    std::size_t headers = 0;
    // This is only an estimate for the reserves: a group line that is indented or opens the file
    // is not counted, and the containers grow when it is too low.
    for (std::size_t at = text.find("\n["); at != std::string_view::npos;
         at = text.find("\n[", at + 2))
        ++headers;
    groups_.reserve(headers + 1);
    sections_.reserve(headers + 2);
    Section* current = sections_.front().get();
    std::size_t from = 0; // where the current section's lines begin
    // Gives the current section its lines up to, but not including, position to. For
    // "x=1\n[A]\ny=2\n" the first section gets "x=1\n" and the section of A gets the rest, its
    // group line included.
    const auto close = [&](std::size_t to) {
        current->raw = text.substr(from, to - from);
        current->split = false;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Cheap test first: most lines are entries.
        std::size_t p = 0;
        while (p < line.size() && IsBlank(line[p]))
            ++p;
        if (p < line.size() && line[p] == '[') {
            const ParsedLine parsed = ParseLine(line);
            // A line that starts with a bracket but names no group stays an ordinary line of the
            // current section, so it is written back unchanged.
            if (parsed.kind == LineKind::Header) {
                close(start);
                // Normalised so that "[/A//B]" is found under A/B; the line itself keeps its
                // spelling.
                current = AddSection(Normalise("", parsed.name));
                from = start;
            }
        }
        start = end + 1;
    }
    close(text.size());
}

std::string SettingsText::Text() const
{
    std::size_t size = 0;
    for (const auto& section : sections_)
        if (!section->removed) {
            size += section->raw.size() + 1;
            for (const auto& line : section->lines)
                size += line.size() + 1;
        }
    std::string text;
    text.reserve(size);
    for (const auto& section : sections_) {
        if (section->removed)
            continue;
        if (!section->split) {
            text += section->raw;
            // Only the end of the file can lack its newline. It is added here so that a section
            // appended later starts on a line of its own.
            if (!section->raw.empty() && section->raw.back() != '\n')
                text += '\n';
            continue;
        }
        for (const auto& line : section->lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

// Appends at the end of the file and of the group's index list alike, which keeps that list in
// file order. The section has no lines yet; the caller supplies them.
SettingsText::Section* SettingsText::AddSection(const std::string& group)
{
    auto section = std::make_unique<Section>();
    section->group = group;
    Section* raw = section.get();
    sections_.push_back(std::move(section));
    Index(raw);
    return raw;
}

// Sections whose paths differ only in letter case share one list. Callers must pass sections in
// file order, as Value and SetValue take the last one as the one that counts.
void SettingsText::Index(Section* section)
{
    groups_.try_emplace(Fold(section->group)).first->second.push_back(section);
}

std::vector<SettingsText::Section*>* SettingsText::SectionsOf(const std::string& group)
{
    const auto it = groups_.find(Fold(group));
    return it == groups_.end() ? nullptr : &it->second;
}

const std::vector<SettingsText::Section*>* SettingsText::SectionsOf(const std::string& group) const
{
    const auto it = groups_.find(Fold(group));
    return it == groups_.end() ? nullptr : &it->second;
}

// Reads on to the end of the group's last section, and each match replaces the one before, so the
// last line wins. The result is still escaped.
std::optional<std::string> SettingsText::Value(const std::string& group,
                                               const std::string& key) const
{
    const auto* sections = SectionsOf(group);
    if (sections == nullptr)
        return std::nullopt;
    const std::string folded = Fold(key);
    std::optional<std::string> value;
    for (const Section* section : *sections)
        section->ForEachEntryLine([&](std::string_view line) {
            const ParsedLine parsed = ParseLine(line);
            if (parsed.kind == LineKind::Entry && Fold(parsed.name) == folded)
                value = std::string(ValueOf(line, parsed.valueAt));
        });
    return value;
}

// Changes the line that Value would read, or adds one when the key has none. The value must
// already be escaped, while group and key are plain names that are escaped here.
void SettingsText::SetValue(const std::string& group, const std::string& key,
                            const std::string& value)
{
    auto* sections = SectionsOf(group);
    const std::string folded = Fold(key);
    if (sections != nullptr) {
        // The last line of the key is the one that counts.
        for (auto s = sections->rbegin(); s != sections->rend(); ++s) {
            Section& section = **s;
            Split(section);
            // The index is compared first and lowered after, so with a header the last line looked
            // at is lines[1], and an empty section is skipped.
            for (std::size_t i = section.lines.size(); i-- > (section.header ? 1u : 0u);) {
                const ParsedLine parsed = ParseLine(section.lines[i]);
                if (parsed.kind == LineKind::Entry && Fold(parsed.name) == folded) {
                    section.lines[i] = EscapeName(key) + "=" + value;
                    return;
                }
            }
        }
    }
    // With several sections of the group the last one takes the new key. A group not yet in the
    // file gets a section at its end, and its group line is written just below.
    Section* section = sections != nullptr ? sections->back() : AddSection(group);
    Split(*section);
    if (section->header && section->lines.empty())
        section->lines.push_back("[" + EscapeName(group) + "]");
    // After the group's last entry, before the blank lines and comments that end it.
    std::size_t at = section->lines.size();
    // With the lines "[A]", "x=1", "; note" and a blank one, at goes from 4 back to 2, so the new
    // entry lands right after x=1.
    while (at > (section->header ? 1u : 0u) && IsComment(section->lines[at - 1]))
        --at;
    section->lines.insert(section->lines.begin() + static_cast<std::ptrdiff_t>(at),
                          EscapeName(key) + "=" + value);
}

// Takes out each line of the key in all of the group's sections; if only the last one went, an
// earlier duplicate would become the value. The group line stays, so the group still exists when
// its last key is gone.
bool SettingsText::Remove(const std::string& group, const std::string& key)
{
    auto* sections = SectionsOf(group);
    if (sections == nullptr)
        return false;
    const std::string folded = Fold(key);
    bool removed = false;
    for (Section* section : *sections) {
        Split(*section);
        auto& lines = section->lines;
        // Goes backwards so that erasing a line does not shift those still to be looked at.
        for (std::size_t i = lines.size(); i-- > (section->header ? 1u : 0u);) {
            const ParsedLine parsed = ParseLine(lines[i]);
            if (parsed.kind == LineKind::Entry && Fold(parsed.name) == folded) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return removed;
}

bool SettingsText::RemoveGroup(const std::string& group)
{
    const std::string folded = Fold(group);
    bool removed = false;
    for (auto& section : sections_) {
        if (!section->header || section->removed)
            continue;
        const std::string g = Fold(section->group);
        // The added slash keeps the match to whole path parts: removing A also takes A/B but
        // leaves AB.
        if (g == folded || folded.empty() || g.starts_with(folded + "/")) {
            section->removed = true;
            removed = true;
        }
    }
    if (folded.empty()) {
        // The first section must stay in place for later calls, so for the empty path only its
        // lines are cleared. Splitting first moves its raw text into lines, where it can be
        // counted and dropped.
        Split(*sections_.front());
        removed = removed || !sections_.front()->lines.empty();
        sections_.front()->lines.clear();
    }
    if (removed)
        RebuildIndex();
    return removed;
}

// Drops the sections marked as removed and indexes the rest under their present paths. The index
// is cleared first because its pointers would outlive the sections freed here.
void SettingsText::RebuildIndex()
{
    groups_.clear();
    std::vector<std::unique_ptr<Section>> kept;
    for (auto& section : sections_)
        if (!section->removed)
            kept.push_back(std::move(section));
    sections_ = std::move(kept);
    for (auto& section : sections_)
        Index(section.get());
}

bool SettingsText::RenameEntry(const std::string& group, const std::string& from,
                               const std::string& to)
{
    // Refuses when the new name is taken. Names are compared folded, so a change of letter case
    // alone is refused too.
    const auto value = Value(group, from);
    if (!value || Value(group, to))
        return false;
    const std::string kept = *value;
    // The value is carried over in escaped form, so nothing is escaped twice. The entry does not
    // keep its place: SetValue adds it after the last entry of the group's last section.
    Remove(group, from);
    SetValue(group, to, kept);
    return true;
}

bool SettingsText::RenameGroup(const std::string& from, const std::string& to)
{
    // The empty path always exists, so it is refused as a target by HasGroup(to) and as a source
    // by its own test.
    if (!HasGroup(from) || HasGroup(to) || from.empty())
        return false;
    const std::string folded = Fold(from);
    for (auto& section : sections_) {
        if (!section->header)
            continue;
        const std::string g = Fold(section->group);
        if (g == folded || g.starts_with(folded + "/")) {
            Split(*section);
            // Subgroups move along: renaming A to C turns A/B into C/B. The old path is cut by its
            // length, which also works when its letter case differs from that of from.
            section->group = to + section->group.substr(from.size());
            section->lines.front() = "[" + EscapeName(section->group) + "]";
        }
    }
    RebuildIndex();
    return true;
}

bool SettingsText::HasGroup(const std::string& group) const
{
    if (group.empty())
        return true;
    const std::string folded = Fold(group);
    if (groups_.count(folded) != 0)
        return true;
    // A path may exist only through its subgroups: with the single line "[A/B]" group A has no
    // entry in the index but counts as existing.
    for (const auto& [name, sections] : groups_)
        if (name.starts_with(folded + "/"))
            return true;
    return false;
}

// Gives only the next part of each path: for A, a section A/B/C yields B. Names come in file
// order, once each, in the spelling met first.
std::vector<std::string> SettingsText::Subgroups(const std::string& group) const
{
    const std::string prefix = group.empty() ? std::string() : Fold(group) + "/";
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const auto& section : sections_) {
        if (!section->header || !Fold(section->group).starts_with(prefix) ||
            section->group.size() == prefix.size())
            continue;
        const std::string rest = section->group.substr(prefix.size());
        const std::string name = rest.substr(0, rest.find('/'));
        if (!name.empty() && seen.insert(Fold(name)).second)
            names.push_back(name);
    }
    return names;
}

// A key written on several lines is listed once, at the place and in the spelling of its first
// line, although Value returns the last one.
std::vector<std::string> SettingsText::Keys(const std::string& group) const
{
    std::vector<std::string> keys;
    std::set<std::string> seen;
    if (const auto* sections = SectionsOf(group))
        for (const Section* section : *sections)
            section->ForEachEntryLine([&](std::string_view line) {
                const ParsedLine parsed = ParseLine(line);
                if (parsed.kind == LineKind::Entry && seen.insert(Fold(parsed.name)).second)
                    keys.push_back(parsed.name);
            });
    return keys;
}

std::string SettingsText::EscapeName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The slash stays plain so that a whole group path can be escaped in one go. Characters
        // ParseLine gives a meaning to, such as "=", "]", ";" and "#", get a backslash. NUL is
        // tested apart because strchr would find the list's own terminator.
        const bool plain = (u & 0x80) != 0 || std::isalnum(u) != 0 ||
                           (c != '\0' && std::strchr("@_/-!.*%()", c) != nullptr);
        if (!plain)
            out += '\\';
        out += c;
    }
    return out;
}

// Drops each backslash and keeps the character after it, whatever it is; a lone backslash at the
// end is dropped.
std::string SettingsText::UnescapeName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && ++i == name.size())
            break;
        out += name[i];
    }
    return out;
}

std::string SettingsText::EscapeValue(std::string_view value)
{
    if (value.empty())
        return {};
    // Quotes are needed for a leading blank, which ParseLine would skip, and for a leading quote,
    // which UnescapeValue would take as an opening one. A quote further inside an unquoted value
    // stays as it is.
    const bool quoted = IsBlank(value.front()) || value.front() == '"';
    std::string out;
    out.reserve(value.size() + 2);
    if (quoted)
        out += '"';
    for (const char c : value) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += quoted ? "\\\"" : "\"";
            break;
        default:
            out += c;
            break;
        }
    }
    if (quoted)
        out += '"';
    return out;
}

std::string SettingsText::UnescapeValue(std::string_view value)
{
    std::string out;
    if (value.empty())
        return out;
    out.reserve(value.size());
    std::size_t i = 0;
    // Only a quote at the very start makes the value quoted; then each quote without a backslash
    // is left out, while in an unquoted value quotes are kept.
    const bool quoted = value.front() == '"';
    if (quoted)
        ++i;
    for (; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\') {
            if (++i == value.size())
                break;
            switch (value[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            // An unknown escape is dropped together with its backslash.
            default:
                break;
            }
        } else if (c != '"' || !quoted) {
            out += c;
        }
    }
    return out;
}

// Splits base and path into parts and joins them again, so the result has no slash at either end
// and none doubled. With base A/B the path "../C" gives A/C; a path with a leading slash ignores
// base.
std::string SettingsText::Normalise(const std::string& base, std::string_view path)
{
    // Most paths are already plain ("P1/DV5/BASIC"): no part to drop or climb out of.
    const bool plain = !path.empty() && path.front() != '/' && path.back() != '/' &&
                       path.find("//") == std::string_view::npos &&
                       path.find('.') == std::string_view::npos;
    if (plain && base.empty())
        return std::string(path);
    std::vector<std::string> parts;
    if (path.empty() || path.front() != '/') {
        std::size_t start = 0;
        while (start <= base.size() && !base.empty()) {
            auto end = base.find('/', start);
            if (end == std::string::npos)
                end = base.size();
            if (end > start)
                parts.push_back(base.substr(start, end - start));
            start = end + 1;
        }
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // Climbing above the top level is ignored, so "../../X" from A gives X.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty())
            joined += '/';
        joined += part;
    }
    return joined;
}
