/*
 * Resolves a path with realpath and, while that fails because an entry is missing, retries on ever
 * shorter leading parts, carrying the missing tail and appending it to the first part that
 * resolves.
 */
#include "platform/ResolvedPath.h"

#include "platform/Utf8Text.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

std::optional<juce::File> ResolvedPath::of (const juce::File& file)
{
    auto existing = file.getFullPathName().toStdString();
    std::string missing; // the trailing part that is not there yet, with its leading separator

    while (! existing.empty())
    {
        const std::unique_ptr<char, decltype (&std::free)> resolved (::realpath (existing.c_str(), nullptr), std::free);
        if (resolved != nullptr)
        {
            std::string path (resolved.get());
            if (! missing.empty())
                path = (path == "/" ? std::string() : path) + missing;
            const auto text = Utf8Text::decode (path.data(), path.size());
            return text.has_value() ? std::optional<juce::File> (juce::File (*text)) : std::nullopt;
        }
        if (errno != ENOENT)
            return {};

        const auto separator = existing.rfind ('/');
        if (separator == std::string::npos)
            return {};
        missing = existing.substr (separator) + missing;
        existing = separator == 0 ? std::string ("/") : existing.substr (0, separator);
    }
    return {};
}
