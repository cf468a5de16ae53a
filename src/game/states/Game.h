// Game: the single actor that plays a level. It owns the field, the gun, the head-up display,
// the background and one instance of every game state; it forwards field input, the
// per-frame update and its children's notifications to the current state.
//
// Index: child ids and messages; GameMenuLink; class Game (actor slots, operations, states,
// owned parts, per-level bonus bookkeeping); the singleton and StartGameAt.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/states/GameState.h"
#include "game/states/States_Between.h"
#include "game/states/States_End.h"
#include "game/states/States_Level.h"
#include "game/states/States_Selecting.h"
#include "game/states/States_Shoot.h"
#include "framework/Actor.h"

class MovePreview;
class PlatformGrid;
class PlatformShoot;
class Bag;
class Decorations;
class Scoring;
class LifeCounter;
class GoldCounter;
class ShiftTimer;
class LevelTimer;
class TextLabel;

// Child ids the Game gives or receives.
enum : int32_t {
  kChildPlatform = 1900,
  kChildGun = 1901,
  kChildLevelTip = 1902,
  kChildLevelSplash = 1903,
  kChildStatsScreen = 1904,
  kChildBonusTip = 801,
  kChildBonusSplash = 802,
  kChildShootEnd = 803,  // GS_ShootGame's own end message
  kChildSorokaScreen = 500,
  kChildSorokaStore = 501,
  kRegionGun = 1000,  // the gun's area, registered by the background
};

// Messages the Game sends its parent (the Dispatcher's DS_Game).
enum : int32_t {
  kMsgInputLocked = 1010,
  kMsgInputUnlocked = 1011,
  kMsgGameEnded = 1018,
  kMsgShowTip = 1023,
};

// The in-game menu bar as the Game's states need it. Installed by whoever creates the bar
// (DS_Game); without one these requests are dropped.
class GameMenuLink {
 public:
  virtual ~GameMenuLink() = default;
  virtual void LockMenu(bool locked) = 0;
  virtual void EnableSuperBonus(bool enabled) = 0;
  virtual void SetBonusLayout(bool bonus) = 0;
};

class Game : public Actor {
 public:
  Game();
  ~Game() override;

  // Actor slots: field input (region id < 1000 a cell, 1000 the gun), update, notifications.
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // The current state's leave, then the new state's enter.
  void SetState(GameState& state);
  GameState* CurrentState() const { return current_; }

  // Operations used by the states, DS_Game and the in-game menu.
  void LockInput();
  void UnlockInput();
  void Pause();
  void Resume();
  void ResetLevel();
  void NextLevel();
  void NextEpisode();
  void NewGame();
  // A new game that starts at the given episode and level instead of 1-1.
  void NewGameAt(int32_t episode, int32_t level);
  void ContinueGame();
  void RestartLevel();
  void EndGame();
  void ShowTip(int32_t n);
  void UseStoredSuperBonus();

  // Helpers shared by several states.
  // Every registered platform flies away; returns how many notifications that brings.
  int32_t FlyAwayAll();
  // Destroys every platform still registered, removes the blockers, baskets and ice.
  void TearDownField();
  // Ends what the last game left: its state, its field, and the tips, screens and effects
  // it opened as its children (the Game's own parts stay). A new game starts from here.
  void ClearLastGame();
  // Recomputes the colourPresent flags from the grid.
  void UpdateColourPresence();
  // The number of episodes in the levels file.
  int32_t EpisodeCount() const;
  // The current state's class name ("none" without one), for dumps and tests.
  const char* StateName() const;

  // The states, embedded; the resolution states of a move are built by the field's code
  // (src/game/States_Resolve*.h: GS_DeMark, GS_Drop, GS_Deleting, GS_Gravitating,
  // GS_KillBlack, GS_Shifting, GS_IntelliShift, GS_Mark, each constructed from Game&).
  GS_Start& Start() { return start_; }
  GS_Load& Load() { return load_; }
  GS_LevelStart& LevelStart() { return levelStart_; }
  GS_Selecting& Selecting() { return selecting_; }
  GS_Moving& Moving() { return moving_; }
  GameState& Shifting();
  GameState& Deleting();
  GameState& Gravitating();
  GameState& Drop();
  GS_SplashLevel& SplashLevel() { return splashLevel_; }
  GS_Gameover& Gameover() { return gameover_; }
  GS_Gamelostlife& Gamelostlife() { return gamelostlife_; }
  GS_Gamewin& Gamewin() { return gamewin_; }
  GameState& Mark();
  GameState& DeMark();
  GS_ShowMap& ShowMap() { return showMap_; }
  GameState& KillBlack();
  GameState& IntelliShift();
  GS_StatsScreen& StatsScreen() { return statsScreen_; }
  GS_StoreScreen& StoreScreen() { return storeScreen_; }
  GS_ShootGame& ShootGame() { return shootGame_; }
  GS_ShootStart& ShootStart() { return shootStart_; }
  GS_Soroka& Soroka() { return soroka_; }

  // Owned parts.
  PlatformGrid& Grid() { return *grid_; }
  PlatformShoot& Gun() { return *gun_; }
  Bag& FlyingBag() { return *flyingBag_; }
  Decorations& Background() { return *decorations_; }
  Scoring& Score() { return *scoring_; }
  LifeCounter& Lives() { return *lives_; }
  GoldCounter& Gold() { return *gold_; }
  ShiftTimer& Shift() { return *shiftTimer_; }
  LevelTimer& LevelClock() { return *levelTimer_; }
  TextLabel& Caption() { return *caption_; }

  // Kinds 0..11 present on the field (Hooks and Empty included).
  std::array<bool, 12>& ColourPresent() { return colourPresent_; }
  // Set when a match burst during the current move (read by GS_Deleting, cleared when a
  // move or a forced shift starts).
  bool MatchedInChain() const { return matchedInChain_; }
  void SetMatchedInChain(bool on) { matchedInChain_ = on; }
  // The gun's colour used by the current move (intelligent shifting reads it).
  int32_t MoveColour() const { return moveColour_; }
  void SetMoveColour(int32_t kind) { moveColour_ = kind; }

  // Per-level bonus bookkeeping.
  int32_t coinDrops = 0;
  int32_t lifeDrops = 0;
  int32_t iceDrops = 0;
  int32_t tipToShow = 0;  // 0: no tip waiting
  int32_t bonusGeneration = 0;
  // Stones whose bonus went off since the count was last cleared (the bot's report).
  int32_t bonusesFired = 0;
  std::array<bool, 9> bonusArmed{};

  // The field's move preview is built with the Game; another may be put in its place.
  void SetMovePreview(SelectingPreview* preview) { preview_ = preview; }
  SelectingPreview* MovePreview() const { return preview_; }
  void SetMenuLink(GameMenuLink* menu) { menu_ = menu; }
  GameMenuLink* MenuLink() const { return menu_; }

  // The process-wide paused flag.
  static bool Paused();
  static void SetPaused(bool paused);
  // A fixed seed for new and continued games (the program's --seed); without one the
  // generator is seeded with the system's millisecond count.
  static void SetFixedSeed(bool fixed, uint32_t seed);

 private:
  void SetUpEpisode();
  void SeedRandom();
  void LeaveCurrentState();

  GS_Start start_{*this};
  GS_Load load_{*this};
  GS_LevelStart levelStart_{*this};
  GS_Selecting selecting_{*this};
  GS_Moving moving_{*this};
  std::unique_ptr<GameState> shifting_;
  std::unique_ptr<GameState> deleting_;
  std::unique_ptr<GameState> gravitating_;
  std::unique_ptr<GameState> drop_;
  GS_SplashLevel splashLevel_{*this};
  GS_Gameover gameover_{*this};
  GS_Gamelostlife gamelostlife_{*this};
  GS_Gamewin gamewin_{*this};
  std::unique_ptr<GameState> mark_;
  std::unique_ptr<GameState> deMark_;
  GS_ShowMap showMap_{*this};
  std::unique_ptr<GameState> killBlack_;
  std::unique_ptr<GameState> intelliShift_;
  GS_StatsScreen statsScreen_{*this};
  GS_StoreScreen storeScreen_{*this};
  GS_ShootGame shootGame_{*this};
  GS_ShootStart shootStart_{*this};
  GS_Soroka soroka_{*this};

  std::unique_ptr<PlatformGrid> grid_;
  Decorations* decorations_ = nullptr;
  Scoring* scoring_ = nullptr;
  LifeCounter* lives_ = nullptr;
  GoldCounter* gold_ = nullptr;
  PlatformShoot* gun_ = nullptr;
  Bag* flyingBag_ = nullptr;
  ShiftTimer* shiftTimer_ = nullptr;
  LevelTimer* levelTimer_ = nullptr;
  TextLabel* caption_ = nullptr;

  GameState* current_ = nullptr;
  std::array<bool, 12> colourPresent_{};
  bool matchedInChain_ = false;
  int32_t moveColour_ = 0;
  std::unique_ptr<::MovePreview> movePreview_;
  SelectingPreview* preview_ = nullptr;
  GameMenuLink* menu_ = nullptr;
};

// The Game, created on first use and reused for every level and game.
Game& TheGame();
bool GameExists();
// Kills the Game (DS_Game's leave, shutdown and tests); the next TheGame() builds a new one.
void DestroyGame();

// Starts a new game at episode e, level l for the current player ("Player" is created when
// there is none). Works with DS_Game current: the Game is (re)started in place.
void StartGameAt(int episode, int level);
