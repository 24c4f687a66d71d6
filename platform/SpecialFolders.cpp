#include "platform/SpecialFolders.h"

#include "platform/RegularFile.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
juce::String pathOrEmpty (const juce::File& folder)
{
    return folder == juce::File() ? juce::String() : folder.getFullPathName();
}

// What an environment variable holds: empty when it is not set, nothing when its bytes are no
// well-formed UTF-8. A path is bytes here; such a one cannot become a framework string without
// being garbled into the name of some other folder.
std::optional<juce::String> environmentText (const char* name)
{
    const char* value = std::getenv (name);
    return value == nullptr ? juce::String() : Utf8Text::decode (value, std::strlen (value));
}

// A folder the user may keep files in: an absolute path, not the root of the file system.
bool isUsableBase (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path) != juce::File ("/");
}

// The home folder, when it is usable and there: a missing one is never created below the root.
juce::File homeFolder()
{
    const auto home = environmentText ("HOME");
    const auto usable = home.has_value() && isUsableBase (*home) && juce::File (*home).isDirectory();
    return usable ? juce::File (*home) : juce::File();
}

constexpr char documentsKey[] = "XDG_DOCUMENTS_DIR";

bool isBlank (char byte) { return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f'; }

// Whether a line's bytes name the documents folder, when they cannot be read as text.
bool isDocumentsLine (const char* begin, const char* end)
{
    while (begin != end && isBlank (*begin))
        ++begin;

    const auto keyLength = sizeof (documentsKey) - 1;
    return (size_t) (end - begin) >= keyLength && std::memcmp (begin, documentsKey, keyLength) == 0;
}

// The folder a line names, read as the framework reads a line of text, but on bytes it cannot
// read: $HOME stands for the home folder, and the name is the text after "=", trimmed and unquoted.
std::string folderNamedIn (std::string line, const std::string& home)
{
    const std::string homeVariable = "$HOME";
    for (auto at = line.find (homeVariable); at != std::string::npos; at = line.find (homeVariable, at + home.size()))
        line.replace (at, homeVariable.size(), home);

    const auto equals = line.find ('=');
    const auto value = equals == std::string::npos ? std::string() : line.substr (equals + 1);
    const auto first = std::find_if_not (value.begin(), value.end(), isBlank);
    const auto last = std::find_if_not (value.rbegin(), value.rend(), isBlank).base();
    const auto name = first < last ? std::string (first, last) : std::string();

    const auto isQuote = [] (char byte) { return byte == '"' || byte == '\''; };
    if (name.empty() || ! isQuote (name.front()))
        return name;
    return name.substr (1, name.size() - (name.size() > 1 && isQuote (name.back()) ? 2 : 1));
}

bool isFolder (const std::string& path)
{
    struct stat info;
    return ! path.empty() && ::stat (path.c_str(), &info) == 0 && S_ISDIR (info.st_mode);
}

// The lines of user-dirs.dirs. A file of well-formed text is split as the framework splits it,
// so that the folders it found stay the same. Otherwise each line counts on its own: one whose
// bytes are no text is left out, unless it is a documents line naming a folder that is there,
// which is kept as nothing, as that folder cannot be named. One naming no folder is passed over,
// as the framework passes over such a line.
std::vector<std::optional<juce::String>> userDirectoriesLines (const juce::MemoryBlock& data, const juce::File& home)
{
    std::vector<std::optional<juce::String>> lines;
    if (const auto text = Utf8Text::decodeFile (data))
    {
        for (const auto& line : juce::StringArray::fromLines (*text))
            lines.emplace_back (line);
        return lines;
    }

    constexpr char byteOrderMark[] = "\xef\xbb\xbf";
    const auto* begin = static_cast<const char*> (data.getData());
    const auto* const end = begin + data.getSize();
    if (data.getSize() >= 3 && std::memcmp (begin, byteOrderMark, 3) == 0)
        begin += 3;

    while (begin != end)
    {
        const auto* lineEnd = std::find_if (begin, end, [] (char byte) { return byte == '\n' || byte == '\r'; });
        if (auto line = Utf8Text::decode (begin, (size_t) (lineEnd - begin)))
            lines.emplace_back (std::move (line));
        else if (isDocumentsLine (begin, lineEnd)
                 && isFolder (folderNamedIn ({ begin, lineEnd }, home.getFullPathName().toStdString())))
            lines.emplace_back();

        begin = lineEnd == end ? end : lineEnd + 1;
    }
    return lines;
}

// The documents folder by the desktop's convention, as the framework finds it: the first
// documents line that names an existing folder, with $HOME standing for the home folder;
// otherwise ~/Documents. None when a documents line before that one names an existing folder in
// bytes that cannot be read as text.
juce::File documentsFolderIn (const std::vector<std::optional<juce::String>>& lines, const juce::File& home)
{
    for (const auto& line : lines)
    {
        if (! line.has_value())
            return {};

        const auto trimmed = line->trimStart();
        if (! trimmed.startsWith (documentsKey))
            continue;

        const auto name = trimmed.replace ("$HOME", home.getFullPathName())
                              .fromFirstOccurrenceOf ("=", false, false)
                              .trim()
                              .unquoted();
        // A relative name lies below the working folder, as the framework takes it.
        const auto folder = name.isEmpty() ? juce::File()
                                           : juce::File::getCurrentWorkingDirectory().getChildFile (name);
        if (folder.isDirectory())
            return folder;
    }
    return home.getChildFile ("Documents");
}
} // namespace

juce::String SpecialFolders::home() { return pathOrEmpty (homeFolder()); }

juce::String SpecialFolders::documents()
{
    const auto home = homeFolder();
    if (home == juce::File())
        return {};

    // Read here rather than by the framework, which would wait on a FIFO for ever and garble a
    // line of another encoding. A file that cannot be read names no folder: the conventional one
    // is used. Real files are a few hundred bytes; the limit only keeps a runaway one out.
    constexpr size_t sensibleSize = 1 << 20;
    const auto contents = RegularFile::read (home.getChildFile (".config/user-dirs.dirs"), sensibleSize);
    const auto lines = contents.status == RegularFile::Status::read ? userDirectoriesLines (contents.data, home)
                                                                    : std::vector<std::optional<juce::String>>();
    return pathOrEmpty (documentsFolderIn (lines, home));
}

juce::String SpecialFolders::localApplicationData()
{
    // Relative values are invalid by the XDG rules and are ignored.
    const auto dataHome = environmentText ("XDG_DATA_HOME");
    if (! dataHome.has_value())
        return {};
    if (isUsableBase (*dataHome))
        return juce::File (*dataHome).getFullPathName();

    const auto home = homeFolder();
    return home == juce::File() ? juce::String() : home.getChildFile (".local/share").getFullPathName();
}
