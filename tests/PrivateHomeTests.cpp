// The guard that keeps every test away from the user's own folders: the test programs run only in
// a scratch folder that the launcher made below the homes folder, whatever the spelling of the
// folders they are given.

#include "support/PrivateHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <stdlib.h>

namespace
{
namespace fs = std::filesystem;

using Changes = std::map<std::string, std::optional<std::string>>;

struct GuardCase
{
    const char* what;
    Changes changes;
    const char* blamed; // the variable the refusal names; nullptr when the guard lets the tests run
};

// "@" stands for the folder that holds the homes folder and one beside it.
const GuardCase guardCases[] = {
    { "as the launcher makes it", {}, nullptr },
    { "spelled the long way round", { { "HOME", "@/homes/home.a/home/../../home.a/home" } }, nullptr },
    { "HOME outside the homes folder", { { "HOME", "@/elsewhere" } }, "HOME" },
    { "HOME that climbs out with ..", { { "HOME", "@/homes/home.a/../../elsewhere" } }, "HOME" },
    { "HOME through a link that leads out", { { "HOME", "@/homes/home.a/outside" } }, "HOME" },
    { "HOME unset beside the home folder the launcher made", { { "HOME", std::nullopt } }, "HOME" },
    { "HOME unset where the launcher made no home folder",
      { { "VELKARON_PRIVATE_HOME", "@/homes/home.b" },
        { "HOME", std::nullopt },
        { "TMPDIR", "@/homes/home.b" },
        { "XDG_DATA_HOME", std::nullopt },
        { "XDG_DOCUMENTS_DIR", std::nullopt } },
      nullptr },
    { "no launcher", { { "VELKARON_PRIVATE_HOME", std::nullopt } }, "VELKARON_PRIVATE_HOME" },
    { "a scratch folder outside the homes folder",
      { { "VELKARON_PRIVATE_HOME", "@/elsewhere" }, { "HOME", "@/elsewhere" } },
      "VELKARON_PRIVATE_HOME" },
    { "a scratch folder that climbs out with ..",
      { { "VELKARON_PRIVATE_HOME", "@/homes/home.a/../../elsewhere" } },
      "VELKARON_PRIVATE_HOME" },
    { "the homes folder itself", { { "VELKARON_PRIVATE_HOME", "@/homes" } }, "VELKARON_PRIVATE_HOME" },
    { "a scratch folder never made", { { "VELKARON_PRIVATE_HOME", "@/homes/home.c" } }, "VELKARON_PRIVATE_HOME" },
    { "the local data folder outside", { { "XDG_DATA_HOME", "@/elsewhere/.local/share" } }, "XDG_DATA_HOME" },
};

std::string resolved (std::string text, const std::string& root)
{
    if (text.rfind ("@", 0) == 0)
        text.replace (0, 1, root);
    return text;
}
} // namespace

TEST (PrivateHome, ThisProcessRunsInOne) { EXPECT_EQ (PrivateHome::refusal(), ""); }

TEST (PrivateHome, RefusesEveryFolderTheLauncherDidNotMake)
{
    // A homes folder of its own, with a scratch folder that has a home folder, one that has none,
    // and a folder beside the homes folder.
    std::string pattern = fs::temp_directory_path() / "guard.XXXXXX";
    ASSERT_NE (mkdtemp (pattern.data()), nullptr);
    const fs::path root (pattern);
    fs::create_directories (root / "homes/home.a/home");
    fs::create_directories (root / "homes/home.b");
    fs::create_directories (root / "elsewhere");
    fs::create_directory_symlink (root / "elsewhere", root / "homes/home.a/outside");

    for (const auto& guardCase : guardCases)
    {
        SCOPED_TRACE (guardCase.what);
        Changes environment {
            { "VELKARON_PRIVATE_HOME", "@/homes/home.a" },
            { "HOME", "@/homes/home.a/home" },
            { "TMPDIR", "@/homes/home.a" },
            { "XDG_DATA_HOME", "@/homes/home.a/home/.local/share" },
            { "XDG_DOCUMENTS_DIR", "@/homes/home.a/home/Documents" },
        };
        for (const auto& [name, value] : guardCase.changes)
            environment[name] = value;
        for (auto& [name, value] : environment)
            if (value)
                value = resolved (*value, root.string());

        const auto why = PrivateHome::refusal ((root / "homes").string(),
                                               [&environment] (const char* name) -> const char*
                                               {
                                                   const auto found = environment.find (name);
                                                   return found != environment.end() && found->second
                                                              ? found->second->c_str()
                                                              : nullptr;
                                               });
        if (guardCase.blamed == nullptr)
            EXPECT_EQ (why, "");
        else
            EXPECT_EQ (why.rfind (guardCase.blamed, 0), 0u) << why;
    }

    fs::remove_all (root);
}
