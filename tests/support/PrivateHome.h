#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

// CTest starts every test process through tests/support/private_home.sh, which makes a scratch
// folder for it below VELKARON_TEST_HOMES, points HOME, the XDG folders and TMPDIR into it and
// names it in VELKARON_PRIVATE_HOME. Run any other way, the plug-in's folders could be the user's
// own, so the test programs refuse to start.
namespace PrivateHome
{
using Environment = std::function<const char*(const char*)>;

// Paths are compared as the file system resolves them, through links and "..", not as spelled.
inline std::filesystem::path realPath (const std::string& path)
{
    std::error_code error;
    return std::filesystem::weakly_canonical (path, error);
}

inline bool liesIn (const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const auto relative = path.lexically_relative (folder);
    return ! relative.empty() && *relative.begin() != "..";
}

// Why the environment is not one the launcher made for a test process below homes; empty when
// it is. HOME may be unset only where the launcher made no home folder.
inline std::string refusal (const std::string& homes, const Environment& environment)
{
    const char* named = environment ("VELKARON_PRIVATE_HOME");
    if (named == nullptr)
        return "VELKARON_PRIVATE_HOME is not set";

    const auto scratch = realPath (named);
    if (! std::filesystem::is_directory (scratch) || scratch.parent_path() != realPath (homes))
        return std::string ("VELKARON_PRIVATE_HOME is ") + named + ", not a folder made in " + homes;

    if (environment ("HOME") == nullptr && std::filesystem::exists (scratch / "home"))
        return "HOME is unset, though the launcher made a home folder";

    for (const auto* variable : { "HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME", "XDG_DOCUMENTS_DIR", "XDG_RUNTIME_DIR" })
        if (const char* folder = environment (variable); folder != nullptr && ! liesIn (realPath (folder), scratch))
            return std::string (variable) + " is " + folder + ", outside " + scratch.string();

    return {};
}

inline std::string refusal()
{
    return refusal (VELKARON_TEST_HOMES, [] (const char* name) { return std::getenv (name); });
}

// Listing the tests is harmless; running them is not, anywhere but in a private home.
inline bool mayRunTests (int argc, char** argv)
{
    static_assert (sizeof (VELKARON_TEST_HOMES) > 1, "without a folder for the homes, every folder would pass");
    for (int index = 1; index < argc; ++index)
        if (std::strcmp (argv[index], "--gtest_list_tests") == 0)
            return true;

    const auto why = refusal();
    if (why.empty())
        return true;

    std::cerr << argv[0] << ": " << why << "; run the tests through ctest (ctest --test-dir build-test), which "
              << "gives each test process a private home with tests/support/private_home.sh\n";
    return false;
}
} // namespace PrivateHome
