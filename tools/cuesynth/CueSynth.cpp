// Synthesises the eight cue files the program ships with: 16-bit PCM mono
// wave files at 22050 Hz. Everything is computed, nothing is recorded, so the
// files can be made again byte for byte from this source:
//
//     trivolo_cuesynth OUTPUT_FOLDER
//
// The build's "cue_samples" target writes them into samples/.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

struct Partial {
    double ratio; // of the note's frequency
    double amplitude;
};

// A brass-like timbre for the fanfares and the start-up chord, a hollow odd
// one for the buzz, a bell's inharmonic one for the chime.
const std::vector<Partial> kBrass = { { 1, 1.0 }, { 2, 0.55 }, { 3, 0.38 }, { 4, 0.22 }, { 5, 0.14 }, { 6, 0.08 } };
const std::vector<Partial> kBuzz = { { 1, 1.0 }, { 3, 0.33 }, { 5, 0.2 }, { 7, 0.14 }, { 9, 0.11 }, { 11, 0.09 } };
const std::vector<Partial> kBell = { { 1, 1.0 }, { 2.76, 0.32 }, { 5.4, 0.12 }, { 8.93, 0.05 } };
const std::vector<Partial> kVoice = { { 1, 1.0 }, { 2, 0.4 }, { 3, 0.18 }, { 4, 0.07 } };

struct Note {
    double at = 0; // seconds from the start of the cue
    double length = 0.2;
    double fromHz = 440;
    double toHz = 0; // glide target; 0 keeps the pitch
    double attack = 0.01;
    double decay = 0; // time constant of the fade in seconds; 0 holds the level
    double gain = 1;
    double vibratoHz = 0;
    double vibratoDepth = 0; // share of the frequency
};

Samples silence(double seconds)
{
    return Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

// The level of a note at time t into it: a smooth rise, the fade, and a short
// release at the end so that no note ends in a click.
double envelope(const Note& note, double t)
{
    double level = 1.0;
    if (t < note.attack)
        level = std::sin(0.5 * kPi * t / note.attack);
    if (note.decay > 0)
        level *= std::exp(-t / note.decay);
    const double release = std::min(0.03, note.length / 4);
    const double left = note.length - t;
    if (left < release)
        level *= std::max(0.0, left / release);
    return level;
}

void addNote(Samples& out, const Note& note, const std::vector<Partial>& timbre)
{
    const auto first = static_cast<std::size_t>(std::lround(note.at * kRate));
    const auto count = static_cast<std::size_t>(std::lround(note.length * kRate));
    std::vector<double> phase(timbre.size(), 0.0);
    const double toHz = note.toHz > 0 ? note.toHz : note.fromHz;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Exponential glide: an even fall in pitch, as the ear hears it.
        double hz = note.fromHz * std::pow(toHz / note.fromHz, t / note.length);
        hz *= 1.0 + note.vibratoDepth * std::sin(2 * kPi * note.vibratoHz * t);
        double value = 0;
        for (std::size_t p = 0; p < timbre.size(); ++p) {
            const double partialHz = hz * timbre[p].ratio;
            if (partialHz >= kRate / 2.0)
                continue;
            phase[p] += 2 * kPi * partialHz / kRate;
            value += timbre[p].amplitude * std::sin(phase[p]);
        }
        out[first + i] += note.gain * envelope(note, t) * value;
    }
}

// Noise from a fixed seed, softened by a one-pole low-pass filter (smoothing
// near 1 keeps only the rumble, near 0 keeps the hiss).
void addNoise(Samples& out, double at, double length, double gain, double decay, double smoothing)
{
    std::uint32_t state = 0x2545F491u;
    double filtered = 0;
    const auto first = static_cast<std::size_t>(std::lround(at * kRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kRate));
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        filtered = smoothing * filtered + (1 - smoothing) * white;
        const double t = static_cast<double>(i) / kRate;
        const double left = length - t;
        const double release = std::min(1.0, left / 0.02);
        out[first + i] += gain * filtered * std::exp(-t / decay) * release * std::min(1.0, t / 0.005);
    }
}

void normalise(Samples& samples, double peak)
{
    double highest = 0;
    for (double v : samples)
        highest = std::max(highest, std::fabs(v));
    if (highest > 0)
        for (double& v : samples)
            v *= peak / highest;
}

double noteHz(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A low chord swelling up out of a rumble, like a crowd's roar.
Samples roar()
{
    Samples s = silence(0.95);
    for (int semitones : { -36, -29, -24, -20 }) // A1 E2 A2 C#3
        addNote(s,
            { .at = 0,
                .length = 0.95,
                .fromHz = noteHz(semitones) * 0.94,
                .toHz = noteHz(semitones),
                .attack = 0.18,
                .decay = 0.55,
                .gain = 0.5,
                .vibratoHz = 6,
                .vibratoDepth = 0.012 },
            kBrass);
    addNoise(s, 0, 0.9, 1.6, 0.35, 0.93);
    normalise(s, 0.6);
    return s;
}

// A rising call of three notes and a held chord.
Samples startFanfare()
{
    Samples s = silence(1.4);
    const int call[] = { 3, 7, 10 }; // C5 E5 G5
    for (int k = 0; k < 3; ++k)
        addNote(s, { .at = 0.13 * k, .length = 0.15, .fromHz = noteHz(call[k]), .attack = 0.015, .gain = 1 }, kBrass);
    for (int semitones : { 3, 7, 10, 15 })
        addNote(s,
            { .at = 0.4,
                .length = 1.0,
                .fromHz = noteHz(semitones),
                .attack = 0.03,
                .decay = 0.6,
                .gain = 0.6,
                .vibratoHz = 5,
                .vibratoDepth = 0.004 },
            kBrass);
    normalise(s, 0.6);
    return s;
}

// Two short low buzzes: "your name, please".
Samples nameBuzz()
{
    Samples s = silence(0.5);
    for (double at : { 0.0, 0.26 })
        addNote(s, { .at = at, .length = 0.18, .fromHz = noteHz(-22), .attack = 0.006, .gain = 1 }, kBuzz);
    normalise(s, 0.35);
    return s;
}

// Two bell strokes a major third apart, rising.
Samples rightChime()
{
    Samples s = silence(0.7);
    addNote(s, { .at = 0, .length = 0.58, .fromHz = noteHz(15), .attack = 0.003, .decay = 0.22, .gain = 0.8 }, kBell);
    addNote(s, { .at = 0.12, .length = 0.58, .fromHz = noteHz(19), .attack = 0.003, .decay = 0.25, .gain = 1 }, kBell);
    normalise(s, 0.55);
    return s;
}

// A dull blow: a low tone dropping fast, with a puff of noise.
Samples wrongThud()
{
    Samples s = silence(0.35);
    addNote(s, { .at = 0, .length = 0.35, .fromHz = 120, .toHz = 42, .attack = 0.004, .decay = 0.09, .gain = 1 },
        { { 1, 1.0 }, { 2, 0.2 } });
    addNoise(s, 0, 0.12, 0.8, 0.025, 0.8);
    normalise(s, 0.65);
    return s;
}

// A voice-like tone sinking an octave: the sigh for no answer.
Samples noAnswerMoan()
{
    Samples s = silence(0.8);
    addNote(s,
        { .at = 0,
            .length = 0.8,
            .fromHz = noteHz(-2),
            .toHz = noteHz(-14),
            .attack = 0.07,
            .decay = 0.7,
            .gain = 1,
            .vibratoHz = 5,
            .vibratoDepth = 0.015 },
        kVoice);
    normalise(s, 0.42);
    return s;
}

// The closing flourish: four rising notes and a long major chord.
Samples endFanfare()
{
    Samples s = silence(1.9);
    const int call[] = { -2, 3, 7, 10 }; // G4 C5 E5 G5
    for (int k = 0; k < 4; ++k)
        addNote(s, { .at = 0.11 * k, .length = 0.13, .fromHz = noteHz(call[k]), .attack = 0.012, .gain = 1 }, kBrass);
    for (int semitones : { -9, 3, 7, 10, 15 }) // C4 C5 E5 G5 C6
        addNote(s,
            { .at = 0.46,
                .length = 1.44,
                .fromHz = noteHz(semitones),
                .attack = 0.05,
                .decay = 0.8,
                .gain = 0.5,
                .vibratoHz = 5,
                .vibratoDepth = 0.004 },
            kBrass);
    normalise(s, 0.6);
    return s;
}

// A dry tick of a clock, short enough to leave most of each second quiet.
Samples clockTick()
{
    Samples s = silence(0.06);
    addNote(s, { .at = 0, .length = 0.06, .fromHz = 2400, .attack = 0.0005, .decay = 0.006, .gain = 1 },
        { { 1, 1.0 }, { 2.3, 0.4 } });
    addNoise(s, 0, 0.03, 0.6, 0.003, 0.2);
    normalise(s, 0.45);
    return s;
}

bool writeWave(const std::string& path, const Samples& samples)
{
    SF_INFO info {};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "trivolo_cuesynth: %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
        [](double v) { return static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); });
    const sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    const bool ok = written == static_cast<sf_count_t>(pcm.size()) && sf_close(file) == 0;
    if (!ok)
        std::fprintf(stderr, "trivolo_cuesynth: %s: could not write the samples\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trivolo_cuesynth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Samples (*make)();
    } cues[] = {
        { "qroar.wav", roar },
        { "qstart.wav", startFanfare },
        { "qstart2.wav", nameBuzz },
        { "qright.wav", rightChime },
        { "qpain.wav", wrongThud },
        { "qmoan.wav", noAnswerMoan },
        { "qend.wav", endFanfare },
        { "qtimer.wav", clockTick },
    };
    for (const auto& cue : cues)
        if (!writeWave(folder + "/" + cue.name, cue.make()))
            return 1;
    return 0;
}
