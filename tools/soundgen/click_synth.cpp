#include "tools/soundgen/click_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alm::soundgen {
namespace {

constexpr double kDurationSeconds = 0.032;
constexpr double kAttackSeconds = 0.0004;
constexpr double kFadeOutSeconds = 0.004;  // the tail is faded to exact silence
constexpr double kNoiseDecaySeconds = 0.0012;
constexpr double kNoiseLevel = 0.55;
constexpr double kNoiseSmoothing = 0.35;  // one-pole low pass: takes the hiss off the transient
constexpr double kDcBlockerPole = 0.995;
constexpr double kPeakLevel = 0.6;  // of full scale: loud enough, never clipped
constexpr double kFullScale = 32767.0;

// A struck part rings at its frequency and dies away: a plastic key's tick, the switch's body and
// a faint low knock of the case.
struct Resonance {
  double frequency;
  double level;
  double decaySeconds;
};

constexpr Resonance kResonances[] = {
    {3150.0, 0.60, 0.0028},
    {1480.0, 0.38, 0.0050},
    {230.0, 0.18, 0.0070},
};

// A fixed linear congruential generator, so every build writes the same bytes.
class Noise {
 public:
  double Next() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<double>(state_ >> kShift) / kRange * 2.0 - 1.0;
  }

 private:
  static constexpr std::uint32_t kMultiplier = 1664525u;
  static constexpr std::uint32_t kIncrement = 1013904223u;
  static constexpr int kShift = 8;
  static constexpr double kRange = 16777216.0;  // 2^24, the values left after the shift
  std::uint32_t state_ = 0x2545F491u;
};

// Raised-cosine attack and release, so the click starts and ends at exactly zero.
double Envelope(int i, int count, int sampleRate) {
  const double t = static_cast<double>(i) / sampleRate;
  const double remaining = static_cast<double>(count - 1 - i) / sampleRate;
  double gain = 1.0;
  if (t < kAttackSeconds) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackSeconds);
  if (remaining < kFadeOutSeconds) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * remaining / kFadeOutSeconds);
  return gain;
}

std::vector<double> RawClick(int count, int sampleRate) {
  std::vector<double> signal(static_cast<std::size_t>(count));
  Noise noise;
  double smoothed = 0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    smoothed += kNoiseSmoothing * (noise.Next() - smoothed);
    double value = kNoiseLevel * smoothed * std::exp(-t / kNoiseDecaySeconds);
    for (const Resonance& r : kResonances) {
      value += r.level * std::sin(2 * std::numbers::pi * r.frequency * t) * std::exp(-t / r.decaySeconds);
    }
    signal[static_cast<std::size_t>(i)] = value;
  }
  return signal;
}

void BlockDc(std::vector<double>& signal) {
  double previousIn = 0;
  double previousOut = 0;
  for (double& x : signal) {
    const double out = x - previousIn + kDcBlockerPole * previousOut;
    previousIn = x;
    previousOut = out;
    x = out;
  }
}

// Takes out what is left of the mean in the shape of the envelope, which keeps both ends at zero.
void RemoveMean(std::vector<double>& signal, const std::vector<double>& envelope) {
  double sum = 0;
  double weight = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    sum += signal[i];
    weight += envelope[i];
  }
  const double offset = sum / weight;
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= offset * envelope[i];
}

std::vector<std::int16_t> Quantise(const std::vector<double>& signal) {
  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  const double gain = peak > 0 ? kPeakLevel * kFullScale / peak : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(signal.size());
  for (double x : signal) {
    samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(x * gain, -kFullScale, kFullScale))));
  }
  return samples;
}

}  // namespace

std::vector<std::int16_t> SynthesiseClick() {
  const int count = static_cast<int>(std::lround(kDurationSeconds * kClickSampleRate));
  std::vector<double> signal = RawClick(count, kClickSampleRate);
  BlockDc(signal);
  std::vector<double> envelope(signal.size());
  for (int i = 0; i < count; ++i) envelope[static_cast<std::size_t>(i)] = Envelope(i, count, kClickSampleRate);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope[i];
  RemoveMean(signal, envelope);
  return Quantise(signal);
}

}  // namespace alm::soundgen
