// Reading the saved level's keys into a SavedLevel and checking that it can be trusted: every
// number strict, every cell inside the field, every kind and bonus one that exists.
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "game/save/SavedGame.h"

namespace {

// A reader that collects the first fault; later reads still run but change nothing.
class KeyParser {
 public:
  KeyParser(const SavedKeyReader& read, std::string& fault) : read_(read), fault_(fault) {}

  bool Ok() const { return fault_.empty(); }
  bool Fail(const std::string& key, const std::string& what) {
    if (fault_.empty()) fault_ = key + ": " + what;
    return false;
  }

  // An integer key: empty gives the default; otherwise one number within [low, high].
  int32_t Int(const std::string& key, int32_t def, int32_t low, int32_t high) {
    const std::string text = read_(key);
    std::istringstream in(text);
    std::string token;
    if (!(in >> token)) return def;
    int32_t value = 0;
    std::string rest;
    if (!ParseNumber(token, value) || (in >> rest)) {
      Fail(key, "not a number");
      return def;
    }
    if (value < low || value > high) {
      Fail(key, "out of range");
      return def;
    }
    return value;
  }

  // A list key as numbers; false (with a fault) when some entry is not a number.
  bool Numbers(const std::string& key, std::vector<int32_t>& out) {
    out.clear();
    std::istringstream in(read_(key));
    std::string token;
    while (in >> token) {
      int32_t value = 0;
      if (!ParseNumber(token, value)) return Fail(key, "not a number");
      out.push_back(value);
    }
    return true;
  }

  static bool ParseNumber(const std::string& token, int32_t& value) {
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(token.c_str(), &end, 10);
    if (errno != 0 || end == token.c_str() || *end != '\0') return false;
    if (n < INT32_MIN || n > INT32_MAX) return false;
    value = static_cast<int32_t>(n);
    return true;
  }

 private:
  const SavedKeyReader& read_;
  std::string& fault_;
};

constexpr int32_t kIntMax = INT32_MAX;

bool KnownKind(StoneKind kind) { return IsStone(kind) || kind == kHook || kind == kEmpty; }
bool KnownBonus(BonusKind bonus) { return bonus >= kBonusNone && bonus < kBonusKindCount; }

void ReadCommon(KeyParser& p, const SavedLevelLimits& limits, SavedLevel& out) {
  ScoringStats& s = out.stats;
  s.max_hit = p.Int("Game_Scoring_max_hit", 0, 0, kIntMax);
  s.max_combo = p.Int("Game_Scoring_max_combo", 0, 0, kIntMax);
  s.max_noshift = p.Int("Game_Scoring_max_noshift", 0, 0, kIntMax);
  s.max_times = p.Int("Game_Scoring_max_times", 0, 0, kIntMax);
  s.max_watermarks = p.Int("Game_Scoring_max_watermarks", 0, 0, kIntMax);
  s.max_noshifttimes = p.Int("Game_Scoring_max_noshifttimes", 0, 0, kIntMax);
  s.max_shoots = p.Int("Game_Scoring_max_shoots", 0, 0, kIntMax);
  s.max_goodshots = p.Int("Game_Scoring_max_goodshots", 1, 0, kIntMax);
  out.coinsThisLevel = p.Int("Game_GoldCounter_coinsthislevel", 0, INT32_MIN, kIntMax);
  // A clock without a period accepts any remaining time: restoring it changes nothing.
  const int32_t shiftHigh = limits.shiftPeriod > 0 ? limits.shiftPeriod : kIntMax;
  const int32_t levelHigh = limits.levelPeriod > 0 ? limits.levelPeriod : kIntMax;
  out.shiftRemaining = p.Int("Game_shTimer", limits.shiftPeriod, 0, shiftHigh);
  out.levelRemaining = p.Int("Game_lvTimer", limits.levelPeriod, 0, levelHigh);
  out.moneyDropped = p.Int("Game_MoneyDropped", 0, 0, kIntMax);
  out.lifesDropped = p.Int("Game_LifesDropped", 0, 0, kIntMax);
  out.iceDropped = p.Int("Game_IceDropped", 0, 0, kIntMax);
}

// Stones (colours and black) packed from the left, at most one hook, then empty places.
bool RowPacked(const std::vector<SavedStone>& field, int32_t row) {
  int32_t stage = 0;  // 0 stones, 1 after the hook, 2 empties
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    const StoneKind kind = field[static_cast<size_t>(row * kFieldColumns + c)].kind;
    if (IsStone(kind)) {
      if (stage != 0) return false;
    } else if (kind == kHook) {
      if (stage != 0) return false;
      stage = 1;
    } else {
      stage = 2;
    }
  }
  return true;
}

bool ReadField(KeyParser& p, int32_t rows, SavedLevel& out) {
  const char* key = "Game_Field";
  std::vector<int32_t> n;
  if (!p.Numbers(key, n)) return false;
  out.hasField = !n.empty();
  if (!out.hasField) return true;
  const size_t cells = static_cast<size_t>(rows * kFieldColumns);
  if (n.size() > cells * 3) return p.Fail(key, "longer than the field");
  // A text that ends early leaves blue stones (kind 0) without bonus in the cells it misses.
  const size_t given = n.size();
  n.resize(cells * 3, 0);
  out.field.assign(cells, SavedStone{});
  for (size_t i = 0; i < cells; ++i) {
    if (i * 3 < given && n[i * 3] != static_cast<int32_t>(i)) {
      return p.Fail(key, "cell " + std::to_string(i) + " out of place");
    }
    const StoneKind kind = n[i * 3 + 1];
    const BonusKind bonus = n[i * 3 + 2];
    if (!KnownKind(kind)) return p.Fail(key, "unknown kind " + std::to_string(kind));
    if (!KnownBonus(bonus)) return p.Fail(key, "unknown bonus " + std::to_string(bonus));
    if (bonus != kBonusNone && !IsStone(kind)) return p.Fail(key, "bonus without a stone");
    out.field[i] = SavedStone{kind, bonus};
  }
  for (int32_t r = 0; r < rows; ++r) {
    if (!RowPacked(out.field, r)) return p.Fail(key, "row " + std::to_string(r) + " not packed");
  }
  return true;
}

bool ReadBlocked(KeyParser& p, SavedLevel& out) {
  const char* key = "Game_Field_blocked";
  std::vector<int32_t> n;
  if (!p.Numbers(key, n)) return false;
  out.blocked.fill(false);
  if (n.empty()) return true;
  if (n.size() != kFieldColumns) return p.Fail(key, "not one entry per column");
  for (size_t c = 0; c < n.size(); ++c) {
    if (n[c] != 0 && n[c] != 1) return p.Fail(key, "entry neither 0 nor 1");
    out.blocked[c] = n[c] == 1;
  }
  return true;
}

// Range first: CellIndex keeps its row in a byte, so a huge index could wrap into the field.
bool InField(int32_t cell, int32_t rows) { return cell >= 0 && cell < rows * kFieldColumns; }

bool ColourAt(const SavedLevel& level, int32_t cell) {
  return cell >= 0 && static_cast<size_t>(cell) < level.field.size() &&
         IsColour(level.field[static_cast<size_t>(cell)].kind);
}

// A list text: the count, then `each` numbers per entry; a missing text means none. The
// entries come back without the count.
bool ReadList(KeyParser& p, const char* key, size_t each, int32_t& count,
              std::vector<int32_t>& entries) {
  std::vector<int32_t> n;
  count = 0;
  entries.clear();
  if (!p.Numbers(key, n)) return false;
  if (n.empty()) return true;
  count = n[0];
  if (count < 0 || count > kFieldCells) return p.Fail(key, "count out of range");
  if (n.size() - 1 > static_cast<size_t>(count) * each) return p.Fail(key, "longer than its count");
  entries.assign(n.begin() + 1, n.end());
  return true;
}

bool ReadBaskets(KeyParser& p, int32_t rows, SavedLevel& out) {
  const char* key = "Game_Field_baskets";
  int32_t count = 0;
  std::vector<int32_t> n;
  if (!ReadList(p, key, 2, count, n)) return false;
  std::array<bool, kFieldCells> taken{};
  for (int32_t b = 0; b < count; ++b) {
    const size_t at = static_cast<size_t>(b) * 2;
    if (at >= n.size()) return p.Fail(key, "basket " + std::to_string(b) + " has no cell");
    const int32_t cell = n[at];
    // The width may be missing at the very end: a basket is three places wide.
    const int32_t width = at + 1 < n.size() ? n[at + 1] : 3;
    if (!InField(cell, rows)) {
      return p.Fail(key, "cell " + std::to_string(cell) + " outside the field");
    }
    if (width != 3 || cell % kFieldColumns + width > kFieldColumns) return p.Fail(key, "bad width");
    if (!ColourAt(out, cell)) return p.Fail(key, "basket not on a colour stone");
    for (int32_t i = 0; i < width; ++i) {
      if (taken[static_cast<size_t>(cell + i)]) return p.Fail(key, "baskets overlap");
      taken[static_cast<size_t>(cell + i)] = true;
    }
    out.baskets.push_back(SavedBasket{cell, width});
  }
  return true;
}

bool ReadIces(KeyParser& p, int32_t rows, SavedLevel& out) {
  const char* key = "Game_Field_ices";
  int32_t count = 0;
  std::vector<int32_t> n;
  if (!ReadList(p, key, 1, count, n)) return false;
  if (static_cast<size_t>(count) != n.size()) return p.Fail(key, "fewer cells than its count");
  std::array<bool, kFieldCells> taken{};
  for (int32_t cell : n) {
    if (!InField(cell, rows)) {
      return p.Fail(key, "cell " + std::to_string(cell) + " outside the field");
    }
    if (!ColourAt(out, cell)) return p.Fail(key, "ice not on a colour stone");
    if (taken[static_cast<size_t>(cell)]) return p.Fail(key, "two ices on one stone");
    taken[static_cast<size_t>(cell)] = true;
    out.ices.push_back(cell);
  }
  return true;
}

void ReadGun(KeyParser& p, SavedLevel& out) {
  const int32_t lastColour = kColourCount - 1;
  out.gunCurrentBonus = p.Int("Game_balltoshoot_bm", 0, 0, kBonusKindCount - 1);
  out.gunNextBonus = p.Int("Game_balltoshoot_bn", 0, 0, kBonusKindCount - 1);
  out.gunCurrentKind = p.Int("Game_balltoshoot_cm", 0, 0, lastColour);
  out.gunNextKind = p.Int("Game_balltoshoot_cn", 0, 0, lastColour);
}

}  // namespace

bool ReadSavedLevel(const SavedKeyReader& read, const SavedLevelLimits& limits, bool withField,
                    SavedLevel& out, std::string& fault) {
  fault.clear();
  out = SavedLevel{};
  KeyParser p(read, fault);
  ReadCommon(p, limits, out);
  if (!withField || !p.Ok()) return p.Ok();
  if (!ReadField(p, limits.rows, out)) return false;
  if (!ReadBlocked(p, out)) return false;
  out.alreadyBlocked = p.Int("Game_Field_alreadyblocked", 0, 0, kFieldColumns);
  out.blockerCounter = p.Int("Game_Field_blockercounter", 0, 0, kIntMax);
  // Baskets and ice stand on stones of the saved field; without one there is nothing to hold.
  if (out.hasField) {
    if (!ReadBaskets(p, limits.rows, out)) return false;
    if (!ReadIces(p, limits.rows, out)) return false;
  }
  ReadGun(p, out);
  return p.Ok();
}
