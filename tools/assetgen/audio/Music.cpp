// The music module sound/mus_vbko.xm: sixteen songs of four orders each, song k starting at
// order 4k; the last row of each song jumps back to its own loop start, so that a song never
// runs into the next. The jingles (stage won, game won, game lost) play their fanfare in
// the first two orders and loop calmly over the last two.
#include <stdexcept>

#include "Generators.h"
#include "audio/Composer.h"
#include "audio/Instruments.h"

namespace assetgen::audio {

namespace {

using A = Accomp;
using B = BassLine;
using D = Drums;

// bpm, metre, swing, key, minor, lead, counter, accomp, bass, accompaniment, bass line,
// drums, density, staccato, lead octave, counter octave
const Style kTitle = {110, 4, false, 72, false, kMarimba, kFlute, kPluck, kBass, A::kArpeggio, B::kRootFifth, D::kLight, 2, false, 0, 0};
// Three beats to the bar, matched by the waltz patterns in both accompaniment and bass.
const Style kMenu = {96, 3, false, 77, false, kMusicBox, kStrings, kPluck, kBass, A::kWaltz, B::kWaltz, D::kNone, 2, false, 0, 0};
const Style kValley = {80, 4, false, 74, false, kFlute, kNoInstrument, kPluck, kBass, A::kArpeggio, B::kPedal, D::kNone, 1, false, 0, 0};
// Shares its 90 bpm with kBrave, so that Story2 can pass from one to the other without a change of
// tempo.
const Style kTrouble = {90, 4, false, 69, true, kClarinet, kNoInstrument, kStrings, kBass, A::kTremolo, B::kPedal, D::kTimpani, 1, false, 0, 0};
const Style kBrave = {90, 4, false, 67, false, kHorn, kFlute, kPluck, kBass, A::kOffbeat, B::kRootFifth, D::kMarch, 2, false, 0, 0};
const Style kJourney = {100, 4, false, 67, false, kHorn, kStrings, kPluck, kBass, A::kArpeggio, B::kRootFifth, D::kLight, 2, false, 0, 0};
// The only style that sets the lead octave to 1.
const Style kSummer = {120, 4, false, 67, false, kFlute, kNoInstrument, kPluck, kBass, A::kOffbeat, B::kRootFifth, D::kLight, 2, false, 1, 0};
const Style kFire = {130, 4, false, 64, true, kClarinet, kNoInstrument, kMarimba, kBass, A::kOstinato, B::kDriving, D::kToms, 2, false, 0, 0};
const Style kAutumn = {105, 4, true, 65, false, kClarinet, kNoInstrument, kVibraphone, kBass, A::kOffbeat, B::kWalking, D::kBrushes, 2, false, 0, 0};
// Here the counter voice, not the lead, has its octave set to 1.
const Style kWinter = {100, 4, false, 74, false, kCelesta, kMusicBox, kStrings, kBass, A::kPad, B::kPedal, D::kShaker, 2, false, 0, 1};
const Style kSpring = {115, 4, false, 77, false, kFlute, kNoInstrument, kPluck, kBass, A::kOffbeat, B::kRootFifth, D::kLight, 3, false, 0, 0};
const Style kShop = {110, 4, true, 70, false, kVibraphone, kNoInstrument, kPluck, kBass, A::kOffbeat, B::kWalking, D::kBrushes, 2, false, 0, 0};
const Style kChase = {150, 4, false, 74, true, kFlute, kNoInstrument, kMarimba, kBass, A::kArpeggio, B::kDriving, D::kChase, 3, false, 0, 0};
// The only style with a metre of 6, and the only one with staccato switched on.
const Style kMagpie = {110, 6, false, 67, false, kClarinet, kNoInstrument, kPluck, kBass, A::kArpeggio, B::kRootFifth, D::kShaker, 2, true, 0, 0};
const Style kStageFanfare = {100, 4, false, 72, false, kHorn, kStrings, kCelesta, kBass, A::kPad, B::kRootFifth, D::kTimpani, 2, false, 0, 0};
// Keeps the key of kStageFanfare, 72 major, so the loop after the fanfare stays in its key while
// the tempo drops from 100 to 84.
const Style kStageCalm = {84, 4, false, 72, false, kFlute, kNoInstrument, kStrings, kBass, A::kPad, B::kPedal, D::kNone, 1, false, 0, 0};
const Style kFinale = {112, 4, false, 72, false, kHorn, kStrings, kPluck, kBass, A::kArpeggio, B::kRootFifth, D::kMarch, 2, false, 0, 0};
// Follows kFinale in the same key, but at 120 instead of 112 bpm.
const Style kCelebration = {120, 4, false, 72, false, kMarimba, kFlute, kPluck, kBass, A::kOffbeat, B::kRootFifth, D::kChase, 3, false, 0, 0};
const Style kSad = {76, 4, false, 69, true, kClarinet, kNoInstrument, kStrings, kBass, A::kPad, B::kPedal, D::kNone, 1, false, 0, 0};
// Follows kSad in the same minor key, slowing from 76 to 70 bpm.
const Style kQuiet = {70, 4, false, 69, true, kCelesta, kNoInstrument, kStrings, kBass, A::kPad, B::kPedal, D::kNone, 1, false, 0, 0};

using Chords = std::vector<int>;

// A song of four generated patterns: A, A', B, A with a closing cadence.
std::vector<PatternSpec> Song(const Style& s, uint32_t seed, const Chords& a, const Chords& a2,
                              const Chords& b, const Chords& last) {
  // The last pattern reuses the first one's seed with its own chords and the closing flag set.
  // Seed 100 gives 1600, 1601, 1602 and 1600 again; the factor 16 keeps the next song, at 1616,
  // clear of these. The specs hold the address of the style, so it must outlive them, as the
  // constants above do.
  return {{&s, a, seed * 16, false, {}},
          {&s, a2, seed * 16 + 1, false, {}},
          {&s, b, seed * 16 + 2, false, {}},
          {&s, last, seed * 16, true, {}}};
}

// The story's second song turns from minor and tense to major and brave halfway.
std::vector<PatternSpec> Story2() {
  // All four seeds differ here, so the last pattern does not return to the first. They lie below
  // 1600, where the seeds made by Song begin.
  return {{&kTrouble, {0, 0, 5, 4}, 1040, false, {}},
          {&kTrouble, {0, 3, 4, 4}, 1041, false, {}},
          {&kBrave, {0, 3, 4, 0}, 1042, false, {}},
          {&kBrave, {5, 3, 4, 0}, 1043, true, {}}};
}

std::vector<PatternSpec> StageWon() {
  // Each triple is start, note and length, and each start is where the previous note ends: {3, 79,
  // 3} leads to 6. Two chords span 16 steps. Chords are scale degrees counted from 0: in key 72,
  // chords 3 and 4 go with 81 and 77, then 79, 71 and 74. The fanfare patterns pass seed 0 and a
  // written melody, the calm ones a seed and an empty melody.
  return {{&kStageFanfare, {0, 0}, 0, false,
           {{0, 67, 1}, {1, 72, 1}, {2, 76, 1}, {3, 79, 3}, {6, 76, 1}, {7, 79, 1}, {8, 84, 8}}},
          {&kStageFanfare, {3, 4}, 0, false,
           {{0, 81, 3}, {3, 79, 1}, {4, 77, 2}, {6, 81, 2}, {8, 79, 4}, {12, 71, 2}, {14, 74, 2}}},
          {&kStageCalm, {0, 3, 0, 4}, 1300, false, {}},
          {&kStageCalm, {0, 3, 4, 0}, 1301, true, {}}};
}

std::vector<PatternSpec> GameWon() {
  // Both written patterns fill their 16 steps without a gap; the second moves from chord 4 (83,
  // 79, 86) to a long 84 on chord 0.
  return {{&kFinale, {0, 3}, 0, false,
           {{0, 72, 1}, {1, 72, 1}, {2, 72, 1}, {3, 79, 3}, {6, 76, 1}, {7, 79, 1}, {8, 81, 3},
            {11, 77, 1}, {12, 81, 2}, {14, 84, 2}}},
          {&kFinale, {4, 0}, 0, false, {{0, 83, 2}, {2, 79, 2}, {4, 86, 4}, {8, 84, 8}}},
          {&kCelebration, {0, 3, 4, 0}, 1400, false, {}},
          {&kCelebration, {5, 3, 4, 0}, 1401, true, {}}};
}

std::vector<PatternSpec> GameLost() {
  // Note 68 over chord 4 is the raised seventh of the minor key on 69, and the closing 69 resolves
  // it.
  return {{&kSad, {0, 3}, 0, false,
           {{0, 76, 2}, {2, 74, 2}, {4, 72, 2}, {6, 71, 2}, {8, 69, 3}, {11, 72, 1}, {12, 71, 2},
            {14, 69, 2}}},
          {&kSad, {4, 0}, 0, false, {{0, 68, 4}, {4, 64, 4}, {8, 69, 8}}},
          {&kQuiet, {0, 5, 3, 4}, 1500, false, {}},
          {&kQuiet, {0, 5, 4, 0}, 1501, true, {}}};
}

std::vector<std::vector<PatternSpec>> Songs() {
  // The position in this list fixes the song's place in the module: entry k starts at order 4k.
  // The three jingles must stay last, from index 13 on, because BuildMusicModule tells them apart
  // by index. Calls to Song use 100 plus the index as seed; Story2 stands at index 3 with seeds of
  // its own.
  return {
      Song(kTitle, 100, {0, 4, 5, 3}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 3, 4, 0}),
      Song(kMenu, 101, {0, 3, 4, 0}, {0, 5, 1, 4}, {3, 4, 0, 5}, {1, 4, 0, 0}),
      Song(kValley, 102, {0, 3, 0, 4}, {0, 5, 3, 4}, {3, 0, 1, 4}, {0, 3, 4, 0}),
      Story2(),
      Song(kJourney, 104, {0, 4, 5, 3}, {0, 1, 4, 0}, {3, 4, 5, 4}, {3, 4, 0, 0}),
      Song(kSummer, 105, {0, 3, 4, 0}, {0, 3, 1, 4}, {5, 3, 0, 4}, {0, 3, 4, 0}),
      Song(kFire, 106, {0, 0, 5, 4}, {0, 5, 6, 4}, {3, 3, 0, 4}, {5, 6, 4, 0}),
      Song(kAutumn, 107, {0, 5, 1, 4}, {0, 5, 1, 4}, {3, 3, 0, 5}, {1, 4, 0, 0}),
      Song(kWinter, 108, {0, 5, 3, 4}, {0, 5, 1, 4}, {3, 0, 3, 4}, {0, 3, 4, 0}),
      Song(kSpring, 109, {0, 4, 0, 4}, {3, 0, 1, 4}, {0, 5, 3, 4}, {1, 4, 0, 0}),
      Song(kShop, 110, {0, 5, 1, 4}, {0, 5, 1, 4}, {3, 2, 1, 4}, {0, 5, 1, 4}),
      Song(kChase, 111, {0, 6, 5, 4}, {0, 6, 5, 4}, {3, 4, 0, 5}, {3, 4, 0, 0}),
      Song(kMagpie, 112, {0, 3, 4, 0}, {0, 5, 1, 4}, {3, 4, 0, 5}, {1, 4, 0, 0}),
      StageWon(),
      GameWon(),
      GameLost(),
  };
}

XmModule BuildMusicModule() {
  XmModule m;
  m.name = "Vellomir songs";
  m.channels = kChannels;
  m.speed = 6;
  // The module has one starting tempo and takes that of the song at order 0.
  m.bpm = kTitle.bpm;
  m.instruments = MakeInstruments();
  const auto songs = Songs();
  for (size_t k = 0; k < songs.size(); ++k) {
    // The jump targets below are computed as 4 * k, so a song of any other length would send every
    // later song to the wrong order.
    if (songs[k].size() != 4) throw std::logic_error("assetgen: every song has four orders");
    for (const PatternSpec& spec : songs[k]) {
      // Read before the pattern is added, the size is the number that pattern is about to get.
      // Order n therefore plays pattern n, and 16 songs of four give orders 0 to 63, well within a
      // byte.
      m.orders.push_back(static_cast<uint8_t>(m.patterns.size()));
      m.patterns.push_back(ComposePattern(spec));
    }
    // Jingles loop over their calm half, the other songs over all four orders.
    const bool jingle = k >= 13;
    // Taken only after the song's four patterns are in, as a further push_back could move the
    // patterns and leave this reference dangling.
    XmPattern& last = m.patterns.back();
    // Cells lie row by row, kChannels to a row, so this is the cell at channel index 5 in the last
    // row. Any effect already composed there is replaced, but the cell's other fields stay.
    XmCell& jump = last.cells[(last.rows - 1) * kChannels + 5];
    jump.effect = kXmEffectJump;
    // Song 4 returns to order 16. The jingle at index 13 starts at order 52 but returns to 54,
    // skipping its fanfare on the repeat.
    jump.param = static_cast<uint8_t>(4 * k + (jingle ? 2 : 0));
  }
  return m;
}

void WriteMusic(Output& out) { out.WriteFile("sound/mus_vbko.xm", WriteXm(BuildMusicModule())); }
}  // namespace

}  // namespace assetgen::audio

// The function sits in an unnamed namespace, so it can be named like this only from within this
// source file.
ASSETGEN_REGISTER("music", assetgen::audio::WriteMusic);
