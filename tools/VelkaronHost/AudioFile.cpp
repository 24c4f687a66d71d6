/*
 * Reads and writes AudioFile by file extension. .raw and .f32 take the raw interleaved-stereo
 * float path at the caller's sample rate, and every other extension is read through the JUCE
 * format manager. Writing accepts the raw extensions or .wav and throws for anything else. Every
 * failure becomes a std::runtime_error built by fileError, which names the file.
 */
#include "VelkaronHost/AudioFile.h"

#include <stdexcept>

namespace
{
// Raw files carry no header, so the channel count is fixed here for both reading and writing.
constexpr int rawChannels = 2;
constexpr int wavBitsPerSample = 32;
using NativeFloat = juce::AudioData::Format<juce::AudioData::Float32, juce::AudioData::NativeEndian>;

// The message is the description followed by the full path, for example "cannot write
// /tmp/out.wav".
std::runtime_error fileError (const juce::String& what, const juce::File& file)
{
    return std::runtime_error ((what + " " + file.getFullPathName()).toStdString());
}

AudioFile readRaw (const juce::File& file, double sampleRate)
{
    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes))
        throw fileError ("cannot read", file);

    const auto frameBytes = rawChannels * sizeof (float);

    // A frame is 8 bytes: a 16-byte file holds 2 frames, while a 12-byte file is rejected rather
    // than cut short.
    if (bytes.getSize() % frameBytes != 0)
        throw fileError ("not whole frames of interleaved stereo floats:", file);

    const auto frames = static_cast<int> (bytes.getSize() / frameBytes);
    AudioFile audio { juce::AudioBuffer<float> (rawChannels, frames), sampleRate };
    const auto* interleaved = static_cast<const float*> (bytes.getData());
    // NativeEndian on both sides means the bytes are taken in the machine's own order without
    // conversion.
    juce::AudioData::deinterleaveSamples (juce::AudioData::InterleavedSource<NativeFloat> { interleaved, rawChannels },
                                          juce::AudioData::NonInterleavedDest<NativeFloat> {
                                              audio.samples.getArrayOfWritePointers(), rawChannels },
                                          frames);
    return audio;
}

AudioFile readWithFormatManager (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    // AudioBuffer counts samples as int, so longer files are refused rather than truncated by the
    // cast below.
    if (reader == nullptr || reader->lengthInSamples > std::numeric_limits<int>::max())
        throw fileError ("cannot read audio from", file);

    AudioFile audio { juce::AudioBuffer<float> (static_cast<int> (reader->numChannels),
                                                static_cast<int> (reader->lengthInSamples)),
                      reader->sampleRate };
    // Fills the whole buffer from the file's first sample; the buffer was sized to the file's
    // channel count and length.
    reader->read (&audio.samples, 0, audio.samples.getNumSamples(), 0, true, true);
    return audio;
}

void writeRaw (const juce::AudioBuffer<float>& samples, const juce::File& file)
{
    if (samples.getNumChannels() != rawChannels)
        throw fileError ("raw files hold stereo only:", file);

    // Holds every channel's samples side by side: 2 × numSamples floats.
    juce::HeapBlock<float> interleaved (static_cast<size_t> (rawChannels * samples.getNumSamples()));
    juce::AudioData::interleaveSamples (
        juce::AudioData::NonInterleavedSource<NativeFloat> { samples.getArrayOfReadPointers(), rawChannels },
        juce::AudioData::InterleavedDest<NativeFloat> { interleaved.get(), rawChannels }, samples.getNumSamples());

    if (! file.replaceWithData (interleaved.get(),
                                static_cast<size_t> (rawChannels * samples.getNumSamples()) * sizeof (float)))
        throw fileError ("cannot write", file);
}

void writeWav (const juce::AudioBuffer<float>& samples, double sampleRate, const juce::File& file)
{
    // A JUCE file output stream appends to an existing file, so the old file is deleted first.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        throw fileError ("cannot write", file);

    juce::WavAudioFormat wav;
    const std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, static_cast<unsigned int> (samples.getNumChannels()),
                             wavBitsPerSample, {}, 0));

    if (writer == nullptr)
        throw fileError ("cannot write WAV", file);

    // This runs only after the null check, so a failed createWriterFor leaves the stream owned by
    // the unique_ptr.
    stream.release(); // the writer owns the stream now

    // The writer completes the file when it is destroyed, as this function returns or throws.
    if (! writer->writeFromAudioSampleBuffer (samples, 0, samples.getNumSamples()))
        throw fileError ("cannot write", file);
}
} // namespace

// hasFileExtension accepts a semicolon-separated list, so either extension counts as raw.
bool AudioFile::isRaw (const juce::File& file) { return file.hasFileExtension (".raw;.f32"); }

// rawSampleRate is used only for raw files; other formats report their own rate.
AudioFile AudioFile::read (const juce::File& file, double rawSampleRate)
{
    return isRaw (file) ? readRaw (file, rawSampleRate) : readWithFormatManager (file);
}

void AudioFile::write (const juce::File& file) const
{
    if (isRaw (file))
        writeRaw (samples, file);
    else if (file.hasFileExtension (".wav"))
        writeWav (samples, sampleRate, file);
    else
        throw fileError ("write .wav, .raw or .f32, not", file);
}
