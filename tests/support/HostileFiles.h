#pragma once

#include <JuceHeader.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>

#include <linux/fs.h>
#include <sys/ioctl.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// What a user's disk may hold where the plug-in expects one of its files, made in place of file
// (its folder is created first).
namespace HostileFiles
{
inline void prepareFolder (const juce::File& file)
{
    file.deleteRecursively();
    EXPECT_TRUE (file.getParentDirectory().createDirectory().wasOk()) << file.getFullPathName();
}

inline void makeFifo (const juce::File& file)
{
    prepareFolder (file);
    EXPECT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0) << file.getFullPathName();
}

// A symbolic link at the path, its target kept as written: a relative one starts in the link's folder.
inline void makeLink (const juce::File& at, const juce::String& target)
{
    EXPECT_EQ (::symlink (target.toRawUTF8(), at.getFullPathName().toRawUTF8()), 0) << at.getFullPathName();
}

inline void makeLinkToEndlessDevice (const juce::File& file)
{
    prepareFolder (file);
    makeLink (file, "/dev/zero");
}

inline void makeFolder (const juce::File& file)
{
    prepareFolder (file);
    EXPECT_TRUE (file.createDirectory().wasOk()) << file.getFullPathName();
}

// A sparse file of the given size: it takes no room on the disk.
inline void makeHugeFile (const juce::File& file, juce::int64 size = 64 << 20)
{
    prepareFolder (file);
    EXPECT_TRUE (file.create().wasOk());
    EXPECT_EQ (::truncate (file.getFullPathName().toRawUTF8(), (off_t) size), 0) << file.getFullPathName();
}

inline void makeFile (const juce::File& file, const std::string& bytes)
{
    prepareFolder (file);
    // The framework deletes a file that it is asked to fill with nothing.
    EXPECT_TRUE (file.create().wasOk() && (bytes.empty() || file.replaceWithData (bytes.data(), bytes.size())))
        << file.getFullPathName();
}

// A file its owner may not read. Whoever runs as root reads it all the same: false then.
inline bool makeUnreadableFile (const juce::File& file, const std::string& bytes)
{
    makeFile (file, bytes);
    EXPECT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0), 0);
    return ::access (file.getFullPathName().toRawUTF8(), R_OK) != 0;
}

// A folder in which this process may make no file while the scope lasts: mode 555, and for root,
// who writes there all the same, the immutable flag too. Put back afterwards, so that the folder
// can be removed.
class UnwritableFolder
{
public:
    explicit UnwritableFolder (const juce::File& folder)
        : path (folder.getFullPathName().toStdString())
    {
        EXPECT_EQ (::chmod (path.c_str(), 0555), 0) << path;
        if (::geteuid() == 0)
            immutable = setImmutable (true);
    }

    ~UnwritableFolder()
    {
        if (immutable)
            setImmutable (false);
        ::chmod (path.c_str(), 0755);
    }

    // False where root may not set the flag: the folder takes files then all the same.
    bool holds() const { return ::access (path.c_str(), W_OK) != 0; }

private:
    bool setImmutable (bool on) const
    {
        const int descriptor = ::open (path.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0)
            return false;

        int flags = 0;
        auto changed = ::ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        changed = changed && ::ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close (descriptor);
        return changed;
    }

    std::string path;
    bool immutable = false;
};

// What lies at a path, for telling whether anything changed: nothing, or its type and mode, its
// size, and the bytes of a small file or the target of a link (not followed). Paths are bytes,
// so that folders whose names are no text can be looked at too.
inline std::string fingerprintAt (const std::string& path)
{
    struct stat info
    {
    };
    if (::lstat (path.c_str(), &info) != 0)
        return "nothing";

    std::string contents;
    if (S_ISLNK (info.st_mode))
    {
        char target[4096];
        const auto length = ::readlink (path.c_str(), target, sizeof (target));
        contents.assign (target, length > 0 ? (size_t) length : 0);
    }
    else if (S_ISREG (info.st_mode) && info.st_size < (1 << 20))
    {
        std::ifstream file (path, std::ios::binary);
        contents.assign (std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char>());
    }
    return std::to_string (info.st_mode) + ":" + std::to_string (info.st_size) + ":" + contents;
}

inline std::string fingerprint (const juce::File& file) { return fingerprintAt (file.getFullPathName().toStdString()); }

// The fingerprint of a folder and of everything below it, by name, links not followed.
inline std::string fingerprintOfTreeAt (const std::string& folder)
{
    auto result = fingerprintAt (folder);
    std::vector<std::string> names;
    if (auto* listing = ::opendir (folder.c_str()))
    {
        while (const auto* entry = ::readdir (listing))
            if (std::string name (entry->d_name); name != "." && name != "..")
                names.push_back (name);
        ::closedir (listing);
    }
    std::sort (names.begin(), names.end());

    for (const auto& name : names)
    {
        const auto child = folder + "/" + name;
        struct stat info
        {
        };
        const auto isFolder = ::lstat (child.c_str(), &info) == 0 && S_ISDIR (info.st_mode);
        result += "\n" + name + " " + (isFolder ? fingerprintOfTreeAt (child) : fingerprintAt (child));
    }
    return result;
}

inline std::string fingerprintOfTree (const juce::File& folder)
{
    return fingerprintOfTreeAt (folder.getFullPathName().toStdString());
}

inline std::string repeated (const std::string& text, int times)
{
    std::string result;
    result.reserve (text.size() * (size_t) times);
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// XML nested deep enough to overflow the parser's stack, inside an element of our tag.
inline std::string deeplyNestedPreset()
{
    constexpr int levels = 100000;
    return "<VELKARONV1SETTINGS driveParam=\"0.5\">" + repeated ("<a>", levels) + repeated ("</a>", levels)
           + "</VELKARONV1SETTINGS>";
}

// A preset whose one text holds overlong UTF-8, which the framework's strings mis-size.
inline std::string presetWithOverlongUtf8()
{
    return "<VELKARONV1SETTINGS driveParam=\"0.5\" note=\"" + repeated ("\xe0\x9f\x90", 2000) + "\"/>";
}

// Lets files grow to a few hundred bytes only, as a full disk would: a write past that fails.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes)
    {
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        ::getrlimit (RLIMIT_FSIZE, &previous);
        auto limited = previous;
        limited.rlim_cur = bytes;
        ::setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        ::setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    struct rlimit previous;
    void (*previousHandler) (int);
};

// Stops the whole test run, saying what hung, when the scope is not left in time: a test that
// waits for ever on a FIFO would otherwise tell nothing.
class Watchdog
{
public:
    Watchdog (std::string whatToWatch, std::chrono::seconds limit = std::chrono::seconds (10))
        : what (std::move (whatToWatch)),
          thread (
              [this, limit]
              {
                  std::unique_lock<std::mutex> lock (mutex);
                  if (! finished.wait_for (lock, limit, [this] { return done; }))
                  {
                      std::fprintf (stderr, "hung: %s\n", what.c_str());
                      std::abort();
                  }
              })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            done = true;
        }
        finished.notify_one();
        thread.join();
    }

private:
    std::string what;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};
} // namespace HostileFiles
