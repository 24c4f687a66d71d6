#pragma once

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

// CTest starts every test process in a private home folder of its own, made for it below
// VELKARON_TEST_HOMES, or with none at all.
inline bool isPrivateHome (const std::string& folder)
{
    static_assert (sizeof (VELKARON_TEST_HOMES) > 1, "without a folder for the homes, every folder would pass");
    const std::string homes = VELKARON_TEST_HOMES "/";
    return folder.compare (0, homes.size(), homes) == 0;
}

// Run any other way, the plug-in's folders would be the user's own, so the tests refuse to
// start; listing them is harmless.
inline bool mayRunTests (int argc, char** argv)
{
    for (int index = 1; index < argc; ++index)
        if (std::strcmp (argv[index], "--gtest_list_tests") == 0)
            return true;

    const char* home = std::getenv ("HOME");
    if (home == nullptr || isPrivateHome (home))
        return true;

    std::cerr << "HOME is " << home << ", not a private folder below " VELKARON_TEST_HOMES
              << ": run the tests through ctest.\n";
    return false;
}
