#pragma once

#include <JuceHeader.h>

#include <cstddef>

// Reading and replacing the plug-in's own files (presets, settings) without ever blocking on
// or running away with what a user's disk may hold in their place: FIFOs, devices, sockets,
// folders, links to any of them, or files of absurd size.
struct RegularFile
{
    enum class Status
    {
        read,
        missing,    // nothing there, or the path is empty
        notRegular, // a folder, FIFO, device or socket, also behind a link
        tooLarge,   // larger than the caller's limit
        unreadable  // there, but it cannot be opened or read
    };

    struct Contents
    {
        Status status = Status::missing;
        juce::MemoryBlock data; // only for Status::read
    };

    // The whole file when it is a regular file of at most maximumSize bytes. The type is checked
    // before the file is opened, and opening never waits for a writer.
    static Contents read (const juce::File& file, size_t maximumSize);

    // Whether the file (behind any links) is one that replaceAtomically leaves alone because
    // the user made it read-only: its owner may not write it, or this process may not.
    static bool isReadOnly (const juce::File& file);

    // Whether replaceAtomically would go ahead with the file as it is now: false for what it
    // leaves alone (a read-only file, a link that loops, anything but a regular file, a folder
    // this process may not make files in).
    static bool mayReplace (const juce::File& file);

    // Whether this process may make files in folder, or in the nearest folder that exists when
    // it does not: what replaceAtomically needs of the folder a file lies in.
    static bool mayCreateIn (const juce::File& folder);

    // Replaces the file's contents as one step: the bytes go into a new file in the same folder,
    // which then takes the file's place, so a crash or a full disk leaves the old file whole. An
    // existing file keeps its permissions; a link is followed, also to a file not made yet, and
    // its target replaced or made. Missing folders are not created, and a read-only file, a link
    // that loops and anything but a regular file stay as they are. False when anything failed;
    // the old file is then untouched.
    static bool replaceAtomically (const juce::File& file, const void* data, size_t size);
};
