#include "platform/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Status = RegularFile::Status;

// As many as the system itself follows before it gives up on a loop.
constexpr int maximumLinksFollowed = 40;

Status statusOfFailedLookup() { return errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable; }

Status statusOf (const struct stat& info, size_t maximumSize)
{
    if (! S_ISREG (info.st_mode))
        return Status::notRegular;

    return (unsigned long long) info.st_size > maximumSize ? Status::tooLarge : Status::read;
}

class FileDescriptor
{
public:
    explicit FileDescriptor (int descriptorToOwn)
        : descriptor (descriptorToOwn)
    {
    }
    ~FileDescriptor() { close(); }

    bool isOpen() const { return descriptor >= 0; }
    int get() const { return descriptor; }

    bool close()
    {
        const auto wasOpen = isOpen();
        const auto closed = wasOpen && ::close (descriptor) == 0;
        descriptor = -1;
        return ! wasOpen || closed;
    }

private:
    int descriptor;

    JUCE_DECLARE_NON_COPYABLE (FileDescriptor)
};

// Reads up to limit + 1 bytes, so that a file that grew past the limit since it was checked is
// noticed. Nothing when a read fails.
std::optional<juce::MemoryBlock> readAtMost (int descriptor, size_t limit)
{
    juce::MemoryOutputStream out;
    char buffer[16384];

    while (out.getDataSize() <= limit)
    {
        const auto got = ::read (descriptor, buffer, sizeof (buffer));
        if (got == 0)
            return out.getMemoryBlock();
        if (got < 0 && errno != EINTR)
            return {};
        if (got > 0)
            out.write (buffer, (size_t) got);
    }
    return out.getMemoryBlock();
}

bool writeAll (int descriptor, const void* data, size_t size)
{
    for (auto* bytes = static_cast<const char*> (data); size > 0;)
    {
        const auto written = ::write (descriptor, bytes, size);
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
        {
            bytes += written;
            size -= (size_t) written;
        }
    }
    return true;
}

// The path that a replacement goes to: the file that a chain of links ends at (made there when
// it is not there yet), else the path itself. Nothing for a chain that loops or is absurdly long.
// Kept as bytes: a link's target is never made into a framework string unchecked.
std::optional<std::string> replacementPath (std::string path)
{
    for (int linksFollowed = 0; linksFollowed <= maximumLinksFollowed; ++linksFollowed)
    {
        struct stat info;
        if (::lstat (path.c_str(), &info) != 0 || ! S_ISLNK (info.st_mode))
            return path;

        std::string target (PATH_MAX, '\0');
        const auto length = ::readlink (path.c_str(), target.data(), target.size());
        if (length <= 0 || (size_t) length >= target.size())
            return {};
        target.resize ((size_t) length);

        path = target.front() == '/' ? target : path.substr (0, path.rfind ('/') + 1) + target;
    }
    return {};
}

// The user's own word on a file: one its owner may not write stays as it is, also for root,
// whose writes would succeed regardless.
bool isWritable (const std::string& path, const struct stat& info)
{
    return (info.st_mode & S_IWUSR) != 0 && ::faccessat (AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The replacement is made beside the file and moved over it, so its folder must take new files.
// A folder still to be made is made in the nearest one that exists.
bool folderTakesNewFiles (std::string folder)
{
    struct stat info;
    while (::stat (folder.c_str(), &info) != 0)
    {
        const auto parentEnd = folder.find_last_of ('/');
        if (errno != ENOENT || parentEnd == std::string::npos || parentEnd == 0)
            return false;
        folder.resize (parentEnd);
    }
    return S_ISDIR (info.st_mode) && ::faccessat (AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Where a replacement of file goes and what lies there now; nothing when what lies there is to
// be left alone (a link that loops, anything but a regular file, a file made read-only) or when
// its folder takes no new files.
struct Replacement
{
    std::string path;
    bool exists = false;
    struct stat existing
    {
    };
};

std::optional<Replacement> replacementFor (const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return {};

    const auto path = replacementPath (file.getFullPathName().toStdString());
    if (! path.has_value())
        return {};

    Replacement replacement;
    replacement.path = *path;
    auto& existing = replacement.existing;
    replacement.exists = ::stat (path->c_str(), &existing) == 0;
    if (replacement.exists && (! S_ISREG (existing.st_mode) || ! isWritable (*path, existing)))
        return {};
    if (! folderTakesNewFiles (path->substr (0, path->rfind ('/'))))
        return {};

    return replacement;
}

std::string toHex (unsigned long long value)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    do
    {
        text.insert (text.begin(), digits[value & 15]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// A new, empty file in path's folder, with the permissions new files get. Hidden and without an
// extension, so that nobody takes it for one of ours while it is being written; its name is
// short whatever path's is, so every name the folder allows can be replaced.
int createSibling (const std::string& path, std::string& siblingPath)
{
    static std::atomic<unsigned> counter { 0 };
    const auto folder = path.substr (0, path.rfind ('/') + 1);

    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto ticks = (unsigned long long) std::chrono::steady_clock::now().time_since_epoch().count();
        siblingPath = folder + ".velkaron-" + toHex ((unsigned long long) ::getpid()) + "-" + toHex (counter++) + "-"
                      + toHex (ticks & 0xffffffffu) + ".tmp";

        const auto descriptor = ::open (siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}
} // namespace

RegularFile::Contents RegularFile::read (const juce::File& file, size_t maximumSize)
{
    const auto path = file.getFullPathName();
    if (path.isEmpty())
        return {};

    // The type first, from the name alone: opening a FIFO for reading waits for a writer.
    struct stat info;
    if (::stat (path.toRawUTF8(), &info) != 0)
        return { statusOfFailedLookup(), {} };
    if (const auto status = statusOf (info, maximumSize); status != Status::read)
        return { status, {} };

    // Something else may have taken the name since: nothing here may wait, and the type is
    // checked again on what was opened.
    FileDescriptor descriptor (::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (! descriptor.isOpen())
        return { statusOfFailedLookup(), {} };
    if (::fstat (descriptor.get(), &info) != 0)
        return { Status::unreadable, {} };
    if (const auto status = statusOf (info, maximumSize); status != Status::read)
        return { status, {} };

    auto data = readAtMost (descriptor.get(), maximumSize);
    if (! data.has_value())
        return { Status::unreadable, {} };
    if (data->getSize() > maximumSize)
        return { Status::tooLarge, {} };

    return { Status::read, std::move (*data) };
}

bool RegularFile::isReadOnly (const juce::File& file)
{
    const auto path = file.getFullPathName();
    struct stat info;
    return path.isNotEmpty() && ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode)
           && ! isWritable (path.toStdString(), info);
}

bool RegularFile::mayReplace (const juce::File& file) { return replacementFor (file).has_value(); }

bool RegularFile::mayCreateIn (const juce::File& folder)
{
    return folderTakesNewFiles (folder.getFullPathName().toStdString());
}

bool RegularFile::replaceAtomically (const juce::File& file, const void* data, size_t size)
{
    const auto replacement = replacementFor (file);
    if (! replacement.has_value())
        return false;

    const auto& [path, exists, existing] = *replacement;
    std::string temporaryPath;
    FileDescriptor descriptor (createSibling (path, temporaryPath));
    if (! descriptor.isOpen())
        return false;

    const auto written = writeAll (descriptor.get(), data, size)
                         && (! exists || ::fchmod (descriptor.get(), existing.st_mode & 07777) == 0)
                         && ::fsync (descriptor.get()) == 0 && descriptor.close()
                         && ::rename (temporaryPath.c_str(), path.c_str()) == 0;
    if (! written)
        ::unlink (temporaryPath.c_str());

    return written;
}
