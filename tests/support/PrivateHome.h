#pragma once

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

// CTest gives every test process a private home folder, a folder inside it, or none at all. Run
// any other way, the plug-in's folders would be the user's own, so the tests refuse to start;
// listing them is harmless.
inline bool mayRunTests (int argc, char** argv)
{
    for (int index = 1; index < argc; ++index)
        if (std::strcmp (argv[index], "--gtest_list_tests") == 0)
            return true;

    const char* home = std::getenv ("HOME");
    const std::string privateEnding = "/tests/home";
    if (home == nullptr)
        return true;

    const std::string homeFolder (home);
    if (homeFolder.size() >= privateEnding.size()
        && homeFolder.compare (homeFolder.size() - privateEnding.size(), privateEnding.size(), privateEnding) == 0)
        return true;
    if (homeFolder.find (privateEnding + "/") != std::string::npos)
        return true;

    std::cerr << "HOME is " << homeFolder << ", not the tests' private folder: run the tests through ctest.\n";
    return false;
}
