// Tiny audio files made in the test: PCM WAV tones and a two-pattern XM module whose
// patterns hold one sine note each; plus a reader and a pitch estimate for rendered audio.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// A 16-bit PCM WAV of a sine tone.
std::string MakeWav(int ms, double hz = 440.0, int rate = 22050, int channels = 1);
// A 16-bit PCM WAV file holding the samples.
std::string WavBytes(const std::vector<int16_t>& interleaved, int rate, int channels);

// An XM module, 2 channels, 16 rows per pattern at speed 6 / 125 BPM (1.92 s a pattern).
// Pattern i holds one note, notes[i] (1 = C-0, 49 = C-4), played with a looped 32-point
// sine: C-4 sounds at 8363 / 32 = 261.3 Hz. The order list plays the patterns in turn.
std::string MakeXm(const std::vector<int>& notes);
inline constexpr double kXmC4Hz = 8363.0 / 32.0;

// The pitch of one channel of interleaved audio, from its rising zero crossings.
double EstimateHz(const std::vector<int16_t>& interleaved, int channels, int rate,
                  size_t firstFrame, size_t frames);
double Rms(const std::vector<int16_t>& interleaved, size_t first, size_t count);

}  // namespace soundtest
