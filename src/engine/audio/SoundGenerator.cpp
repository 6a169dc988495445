#include "engine/audio/SoundGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(SoundGenerator::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A sine from a table: the tunes evaluate a few million oscillator samples at start-up.
class SineTable {
 public:
  SineTable() {
    for (std::size_t i = 0; i < kSize; ++i) {
      table_[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kSize));
    }
  }
  // `phase` in cycles.
  float operator()(double phase) const {
    // Phases here are positive and below 2^40 cycles, so the fixed point below is exact enough.
    const auto fixed = static_cast<std::uint64_t>(phase * (kSize * 65536.0));
    const std::size_t i = (fixed >> 16) & (kSize - 1);
    const float t = static_cast<float>(fixed & 0xffff) * (1.0f / 65536.0f);
    return table_[i] + (table_[(i + 1) & (kSize - 1)] - table_[i]) * t;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<float, kSize> table_{};
};

const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// Seeded white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass; `k` in (0, 1], higher is brighter.
struct LowPass {
  float y = 0.0f;
  float operator()(float x, float k) { return y += k * (x - y); }
};

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

float TimeAt(std::size_t i) { return static_cast<float>(i) / kRate; }

// Linear attack and release around a held level, for `length` seconds.
inline float AttackRelease(float t, float length, float attack, float release) {
  return std::clamp(std::min(t * (1.0f / attack), (length - t) * (1.0f / release)), 0.0f, 1.0f);
}

void Normalize(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  if (largest <= 0.0f) return;
  for (float& s : samples) s *= peak / largest;
}

std::shared_ptr<AudioClip> Make(const char* name, std::vector<float> samples, float peak) {
  Normalize(samples, peak);
  return AudioClip::Create(name, SoundGenerator::kSampleRate, 1, std::move(samples));
}

// exp(-t / tau) advanced one sample at a time: a multiplication instead of an exp per sample.
class Decay {
 public:
  explicit Decay(float tau) : step_(std::exp(-1.0f / (tau * kRate))) {}
  float Next() {
    const float value = level_;
    level_ *= step_;
    return value;
  }

 private:
  float step_;
  float level_ = 1.0f;
};

// A sine sweeping exponentially from f0 to f1 Hz over the span, added at `start` seconds.
void AddChirp(std::vector<float>& out, float start, float length, float f0, float f1, float level,
              float decay) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  const double ratio = std::pow(double(f1) / f0, 1.0 / std::max<double>(count, 1));
  double f = f0;
  double phase = 0.0;
  Decay fade(decay);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    phase += f / kRate;
    f *= ratio;
    out[first + i] += level * Sine()(phase) * fade.Next() * std::min(1.0f, TimeAt(i) * 400.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// Music: notes on a beat grid, rendered into a loop of whole bars.

enum class Instrument { Lead, Bass, Pad, Kick, Hat };

struct Note {
  double beat;
  double beats;
  int midi;  // unused by the drums
  Instrument instrument;
};

float MidiHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// One note's samples from its start.
std::vector<float> RenderNote(const Note& note, double secondsPerBeat, Noise& noise) {
  std::vector<float> out;
  const float held = static_cast<float>(note.beats * secondsPerBeat);
  const double hz = MidiHz(note.midi);
  const SineTable& sine = Sine();
  const auto render = [&](float length, float tau, auto&& voice) {
    out.resize(static_cast<std::size_t>(length * kRate));
    Decay decay(tau);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float t = TimeAt(i);
      out[i] = voice(t, hz * t, length) * decay.Next();
    }
  };
  switch (note.instrument) {
    case Instrument::Lead:  // a soft pluck: fundamental, octave and a hint of the twelfth
      render(held + 0.25f, 0.35f, [&](float t, double phase, float length) {
        return (sine(phase) + 0.35f * sine(2.0 * phase) + 0.12f * sine(3.0 * phase)) *
               AttackRelease(t, length, 0.005f, 0.08f) * 0.5f;
      });
      break;
    case Instrument::Bass:
      render(held + 0.1f, 0.6f, [&](float t, double phase, float length) {
        return (sine(phase) + 0.25f * sine(2.0 * phase)) * AttackRelease(t, length, 0.01f, 0.08f) *
               0.55f;
      });
      break;
    case Instrument::Pad:  // two slightly detuned sines, swelling in
      render(held + 0.4f, 1e6f, [&](float t, double phase, float length) {
        return (sine(phase) + sine(phase * 1.004)) * AttackRelease(t, length, 0.12f, 0.4f) * 0.07f;
      });
      break;
    case Instrument::Kick:  // a sine falling from 110 Hz to 50 Hz
      render(0.25f, 0.09f, [&](float t, double, float) {
        return sine(50.0 * t + 60.0 * 0.03 * (1.0 - std::exp(-t / 0.03f))) * 0.6f;
      });
      break;
    case Instrument::Hat: {  // noise less its low part
      LowPass low;
      render(0.05f, 0.012f, [&](float, double, float) {
        const float n = noise.Next();
        return (n - low(n, 0.3f)) * 0.18f;
      });
      break;
    }
  }
  return out;
}

// Adds every note into the loop; samples past its end wrap round into its start. Notes that
// sound alike (the chords and bass of the repeated bars, every drum hit) are rendered once.
void RenderNotes(std::vector<float>& loop, const std::vector<Note>& notes, double secondsPerBeat,
                 Noise& noise, std::stop_token stop) {
  std::map<std::tuple<Instrument, int, double>, std::vector<float>> rendered;
  for (const Note& note : notes) {
    if (stop.stop_requested()) return;
    const auto key = std::make_tuple(note.instrument, note.midi, note.beats);
    auto it = rendered.find(key);
    // Hats are noise: each hit is its own, so none is kept.
    if (it == rendered.end() || note.instrument == Instrument::Hat) {
      it = rendered.insert_or_assign(key, RenderNote(note, secondsPerBeat, noise)).first;
    }
    std::size_t at = static_cast<std::size_t>(note.beat * secondsPerBeat * kRate) % loop.size();
    for (float s : it->second) {
      loop[at] += s;
      if (++at == loop.size()) at = 0;
    }
  }
}

struct TuneRecipe {
  const char* name;
  double bpm;
  std::array<std::array<int, 3>, 4> chords;  // four chords, one a bar, played twice
  std::array<double, 6> rhythm;              // the lead's note lengths in beats, filling a bar
  int rhythmNotes;
  std::uint32_t seed;
};

std::shared_ptr<AudioClip> Tune(const TuneRecipe& recipe, std::stop_token stop) {
  constexpr int kBars = 8;
  const double secondsPerBeat = 60.0 / recipe.bpm;
  std::vector<float> loop = Silence(kBars * 4 * secondsPerBeat);
  Noise noise(recipe.seed);
  std::vector<Note> notes;
  int scaleStep = 2;  // the lead walks on the chord's tones, starting on its fifth
  for (int bar = 0; bar < kBars; ++bar) {
    const auto& chord = recipe.chords[static_cast<std::size_t>(bar % 4)];
    const double barStart = bar * 4.0;
    for (int tone : chord) notes.push_back({barStart, 4.0, tone, Instrument::Pad});
    notes.push_back({barStart, 1.5, chord[0] - 12, Instrument::Bass});
    notes.push_back({barStart + 2.0, 1.5, chord[0] - 12, Instrument::Bass});
    notes.push_back({barStart + 3.5, 0.5, chord[2] - 24, Instrument::Bass});
    for (int beat = 0; beat < 4; beat += 2) {
      notes.push_back({barStart + beat, 0.0, 0, Instrument::Kick});
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      notes.push_back({barStart + eighth * 0.5, 0.0, 0, Instrument::Hat});
    }
    double at = barStart;
    for (int n = 0; n < recipe.rhythmNotes; ++n) {
      // A step of -1, 0 or +1 over the chord's tones, an octave up where it wraps.
      scaleStep += static_cast<int>(std::lround(noise.Next()));
      scaleStep = std::clamp(scaleStep, 0, 5);
      const int tone = chord[static_cast<std::size_t>(scaleStep % 3)] + 12 * (scaleStep / 3) + 12;
      const double beats = recipe.rhythm[static_cast<std::size_t>(n)];
      // The last bar ends on the root, so the loop comes home.
      const bool cadence = bar == kBars - 1 && n == recipe.rhythmNotes - 1;
      notes.push_back({at, beats * 0.9, cadence ? chord[0] + 12 : tone, Instrument::Lead});
      at += beats;
    }
  }
  RenderNotes(loop, notes, secondsPerBeat, noise, stop);
  return Make(recipe.name, std::move(loop), 0.5f);
}

}  // namespace

std::shared_ptr<AudioClip> SoundGenerator::ButtonClick() {
  std::vector<float> out = Silence(0.05);
  Noise noise(11);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = TimeAt(i);
    out[i] =
        Sine()(2000.0 * t) * std::exp(-t / 0.008f) + 0.3f * noise.Next() * std::exp(-t / 0.002f);
  }
  return Make(kButtonClick, std::move(out), 0.6f);
}

std::shared_ptr<AudioClip> SoundGenerator::Tone(const std::string& name) {
  std::vector<float> out = Silence(0.12);
  AddChirp(out, 0.0f, 0.12f, 660.0f, 620.0f, 1.0f, 0.04f);
  Normalize(out, 0.3f);
  return AudioClip::Create(name, kSampleRate, 1, std::move(out));
}

std::shared_ptr<AudioClip> SoundGenerator::CarHorn() {
  // Two reedy tones a little under a major third apart, as a car's pair of horns.
  constexpr float kLength = 0.7f;
  std::vector<float> out = Silence(kLength);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = TimeAt(i);
    const float wobble = 1.0f + 0.04f * Sine()(6.0 * t);
    const float a = std::tanh(3.0f * Sine()(370.0 * t));
    const float b = std::tanh(3.0f * Sine()(466.0 * t));
    out[i] = (a + b) * wobble * AttackRelease(t, kLength, 0.02f, 0.08f);
  }
  LowPass soften;
  for (float& s : out) s = soften(s, 0.35f);
  return Make(kCarHorn, std::move(out), 0.7f);
}

std::shared_ptr<AudioClip> SoundGenerator::Door() {
  // A sliding rumble that swells and fades, then the thud of the door meeting its frame.
  constexpr float kSlide = 0.6f;
  std::vector<float> out = Silence(0.85);
  Noise noise(23);
  LowPass rumble;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = TimeAt(i);
    if (t < kSlide) {
      const float swell = std::sin(std::numbers::pi_v<float> * t / kSlide);
      out[i] = rumble(noise.Next(), 0.06f) * swell * 3.0f;
    }
  }
  AddChirp(out, kSlide, 0.2f, 110.0f, 60.0f, 0.9f, 0.05f);
  return Make(kDoor, std::move(out), 0.6f);
}

std::shared_ptr<AudioClip> SoundGenerator::PickUp() {
  std::vector<float> out = Silence(0.16);
  AddChirp(out, 0.0f, 0.16f, 520.0f, 1040.0f, 1.0f, 0.06f);
  return Make(kPickUp, std::move(out), 0.5f);
}

std::shared_ptr<AudioClip> SoundGenerator::PutBack() {
  std::vector<float> out = Silence(0.22);
  AddChirp(out, 0.0f, 0.14f, 900.0f, 420.0f, 0.8f, 0.05f);
  AddChirp(out, 0.1f, 0.12f, 140.0f, 90.0f, 0.7f, 0.04f);
  return Make(kPutBack, std::move(out), 0.5f);
}

std::shared_ptr<AudioClip> SoundGenerator::WaterSplash() {
  // A burst of noise that darkens as it dies away, with a few droplets after it.
  constexpr float kLength = 0.9f;
  std::vector<float> out = Silence(kLength);
  Noise noise(37);
  LowPass body;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = TimeAt(i);
    const float brightness = 0.05f + 0.55f * std::exp(-t / 0.15f);
    out[i] = body(noise.Next(), brightness) * std::exp(-t / 0.22f) * std::min(1.0f, t * 200.0f);
  }
  Noise drops(41);
  for (int d = 0; d < 5; ++d) {
    const float start = 0.2f + 0.55f * (drops.Next() * 0.5f + 0.5f);
    const float pitch = 1200.0f + 1200.0f * (drops.Next() * 0.5f + 0.5f);
    AddChirp(out, start, 0.03f, pitch, pitch * 1.6f, 0.25f, 0.01f);
  }
  return Make(kWaterSplash, std::move(out), 0.7f);
}

std::shared_ptr<AudioClip> SoundGenerator::HairDryer() {
  // A fan's hiss over a motor hum. The hum's partials make whole cycles in the clip's two
  // seconds and the filters are run in first, so the clip loops without a click.
  constexpr double kLength = 2.0;
  std::vector<float> out = Silence(kLength);
  Noise noise(53);
  LowPass low;
  LowPass high;
  for (int i = 0; i < 2000; ++i) {
    const float n = noise.Next();
    low(n, 0.5f);
    high(n, 0.05f);
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = TimeAt(i);
    const float n = noise.Next();
    const float hiss = low(n, 0.5f) - high(n, 0.05f);
    const float hum = Sine()(150.0 * t) + 0.5f * Sine()(300.0 * t) + 0.25f * Sine()(450.0 * t);
    out[i] = 0.8f * hiss + 0.25f * hum;
  }
  return Make(kHairDryer, std::move(out), 0.5f);
}

std::shared_ptr<AudioClip> SoundGenerator::TuneMorning(std::stop_token stop) {
  // C, G, A minor, F at a walking pace.
  return Tune({kTuneMorning,
               112.0,
               {{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}},
               {1.0, 0.5, 0.5, 1.0, 1.0, 0.0},
               5,
               101},
              stop);
}

std::shared_ptr<AudioClip> SoundGenerator::TunePlaytime(std::stop_token stop) {
  // F, D minor, B flat, C, brisk.
  return Tune({kTunePlaytime,
               126.0,
               {{{53, 57, 60}, {50, 53, 57}, {58, 62, 65}, {60, 64, 67}}},
               {0.5, 0.5, 1.0, 0.5, 0.5, 1.0},
               6,
               202},
              stop);
}

std::shared_ptr<AudioClip> SoundGenerator::TuneEvening(std::stop_token stop) {
  // A minor, F, C, G, slow.
  return Tune({kTuneEvening,
               92.0,
               {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}},
               {1.5, 0.5, 1.0, 1.0, 0.0, 0.0},
               4,
               303},
              stop);
}

std::vector<std::shared_ptr<AudioClip>> SoundGenerator::All() {
  return {ButtonClick(), CarHorn(),   Door(),        PickUp(),       PutBack(),
          WaterSplash(), HairDryer(), TuneMorning(), TunePlaytime(), TuneEvening()};
}

void SoundGenerator::RegisterAll() {
  for (std::shared_ptr<AudioClip>& clip : All()) {
    const std::string name = clip->name();
    Resources::Register<AudioClip>(name, std::move(clip));
  }
}

}  // namespace engine
