#include "platform/SpecialFolders.h"

#include "platform/RegularFile.h"
#include "platform/Utf8Text.h"

#include <cstdlib>
#include <cstring>
#include <optional>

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

// The framework reads the desktop's folder names from this file as text.
bool userDirectoriesAreReadable (const juce::File& home)
{
    constexpr size_t sensibleSize = 1 << 16;
    const auto contents = RegularFile::read (home.getChildFile (".config/user-dirs.dirs"), sensibleSize);
    if (contents.status == RegularFile::Status::missing)
        return true;

    return contents.status == RegularFile::Status::read
           && Utf8Text::isValid (contents.data.getData(), contents.data.getSize());
}
} // namespace

juce::String SpecialFolders::documents()
{
    const auto home = homeFolder();
    if (home == juce::File() || ! userDirectoriesAreReadable (home))
        return {};

    return pathOrEmpty (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory));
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
