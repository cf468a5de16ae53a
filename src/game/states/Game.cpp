// Game: construction of the owned parts, the actor slots and the singleton. The operations
// on levels and games are in GameOperations.cpp.
#include "game/states/Game.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "config/GameConfig.h"
#include "game/field/Bag.h"
#include "game/obstacles/Basket.h"
#include "game/obstacles/BlockerBar.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/field/FieldAttachment.h"
#include "game/states/GameDump.h"
#include "game/obstacles/Ice.h"
#include "game/rules/MovePreview.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/field/RandomColour.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "platform/Platform.h"
#include "scene/Localisation.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#if __has_include("game/states/States_Resolve.h")
#include "game/states/States_Resolve.h"
// Set only when the header is found. Without it the constructor leaves the eight resolve states
// null, and their accessors end in Required(), which throws.
#define VM_HAVE_RESOLVE_STATES 1
#endif

namespace {
Game* g_game = nullptr;
// Shared by the whole program rather than held per Game, so it outlives a Game that is replaced.
// LeaveCurrentState() clears it through Resume() before a new game starts.
bool g_paused = false;

GameState& Required(const std::unique_ptr<GameState>& state) {
  if (!state) throw std::logic_error("Game: the move resolution states are not built in");
  return *state;
}
}  // namespace

// The grid comes first because the flying bag is handed to it. The gun and the states receive a
// Game that is still being built, and g_game is not set until this constructor returns, so code
// reached from here must use the reference it is given: TheGame() would begin another Game.
Game::Game() {
  grid_ = std::make_unique<PlatformGrid>();
  grid_->SetListener(this);
  decorations_ = new Decorations(this);
  scoring_ = new Scoring();
  lives_ = new LifeCounter();
  gold_ = new GoldCounter();
  shiftTimer_ = new ShiftTimer();
  levelTimer_ = new LevelTimer();
  flyingBag_ = new Bag();
  flyingBag_->SetLayers(110);
  flyingBag_->SetStone(kEmpty, kBonusNone);
  grid_->SetFlyingBag(flyingBag_);
  gun_ = new PlatformShoot(*this);
  caption_ = new TextLabel();
  caption_->SetFont(PicFont("font1"));
  caption_->SetLayer(200);
  caption_->SetPosition(341, 45);
#ifdef VM_HAVE_RESOLVE_STATES
  shifting_ = std::make_unique<GS_Shifting>(*this);
  deleting_ = std::make_unique<GS_Deleting>(*this);
  gravitating_ = std::make_unique<GS_Gravitating>(*this);
  drop_ = std::make_unique<GS_Drop>(*this);
  mark_ = std::make_unique<GS_Mark>(*this);
  deMark_ = std::make_unique<GS_DeMark>(*this);
  killBlack_ = std::make_unique<GS_KillBlack>(*this);
  intelliShift_ = std::make_unique<GS_IntelliShift>(*this);
#endif
  movePreview_ = std::make_unique<::MovePreview>(*this);
  // A plain pointer to the object movePreview_ owns; it must not be deleted through this one.
  preview_ = movePreview_.get();
  RegisterGameDumps(*this);
}

Game::~Game() {
  // A Game built after this one was let go keeps its dumps.
  if (g_game == this || g_game == nullptr) UnregisterGameDumps();
  // After DestroyGame() the pointer is already null, or belongs to a newer Game that must keep it.
  if (g_game == this) g_game = nullptr;
  // The parts are actors: the sweep deletes them. Platforms still on the field go with them.
  for (Platform* p : grid_->Platforms()) p->Kill();
  grid_->ClearCells();
  for (Actor* a : std::initializer_list<Actor*>{decorations_, scoring_, lives_, gold_,
                                                shiftTimer_, levelTimer_, flyingBag_, gun_})
    a->Kill();
  delete caption_;
}

// Returns 0 only when there is no state or the game is paused. Otherwise it returns 1, even for a
// region nobody handles: 999 reaches the state, while 1000 is dropped unless it is the gun's
// region.
int32_t Game::OnMouse(int32_t event, int32_t regionId) {
  if (!current_ || g_paused) return 0;
  if (regionId == kRegionGun) {
    gun_->OnGunInput(event);
  } else if (regionId >= 0 && regionId < 1000) {
    current_->OnInput(event, regionId);
  }
  return 1;
}

void Game::Update() {
  if (!g_paused && current_) current_->Update();
}

// Unlike OnMouse() and Update(), this ignores the pause, so a child that finishes while the game
// is paused still reaches the state.
int32_t Game::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  if (current_) current_->OnNotify(childId, v1, v2, v3);
  return 1;
}

// The old state leaves while it is still current, and the new one is current before Enter() runs.
// Enter() may therefore switch states again, and the later choice stands. Passing the current
// state leaves and enters it afresh.
void Game::SetState(GameState& state) {
  if (current_) current_->Leave();
  current_ = &state;
  state.Enter();
}

GameState& Game::Shifting() { return Required(shifting_); }
GameState& Game::Deleting() { return Required(deleting_); }
GameState& Game::Gravitating() { return Required(gravitating_); }
GameState& Game::Drop() { return Required(drop_); }
GameState& Game::Mark() { return Required(mark_); }
GameState& Game::DeMark() { return Required(deMark_); }
GameState& Game::KillBlack() { return Required(killBlack_); }
GameState& Game::IntelliShift() { return Required(intelliShift_); }

bool Game::Paused() { return g_paused; }
void Game::SetPaused(bool paused) { g_paused = paused; }

void Game::UpdateColourPresence() { ComputeColourPresence(*grid_, colourPresent_); }

int32_t Game::EpisodeCount() const { return Config().episodeCount; }

// Builds the Game on first use, and again after DestroyGame(). Callers that must not create one
// ask GameExists() first.
Game& TheGame() {
  if (!g_game) g_game = new Game();
  return *g_game;
}

bool GameExists() { return g_game != nullptr; }

void DestroyGame() {
  if (!g_game) return;
  Game* game = g_game;
  // Cleared before Kill(), so TheGame() can build a successor while the old one still waits to be
  // deleted.
  g_game = nullptr;
  game->Kill();
}

// ---- Operations on the level and the game ----

namespace {
bool g_fixedSeed = false;
uint32_t g_seed = 0;
}  // namespace

// Takes effect at the next SeedRandom(), which NewGameAt() and ContinueGame() call, so it has to
// be set before either of them.
void Game::SetFixedSeed(bool fixed, uint32_t seed) {
  g_fixedSeed = fixed;
  g_seed = seed;
}

void Game::SeedRandom() {
  std::srand(g_fixedSeed ? g_seed : platform::SystemClock().Milliseconds());
}

// Not a pause: g_paused is untouched, so the current state goes on updating and still receives the
// mouse. Only the two clocks and the gun's swap are held.
void Game::LockInput() {
  shiftTimer_->Stop();
  levelTimer_->Stop();
  gun_->SetSwapAllowed(false);
  Notify(kMsgInputLocked, 0, 0);
}

void Game::UnlockInput() {
  shiftTimer_->Start();
  levelTimer_->Start();
  gun_->SetSwapAllowed(true);
  Notify(kMsgInputUnlocked, 0, 0);
}

void Game::Pause() {
  shiftTimer_->Stop();
  levelTimer_->Stop();
  // A state that takes no input is not paused: the clocks stop, but it keeps updating so that it
  // can run to its end.
  if (current_ && current_->AcceptsInput()) {
    g_paused = true;
    current_->Pause();
  }
}

void Game::Resume() {
  shiftTimer_->Start();
  levelTimer_->Start();
  if (g_paused) {
    g_paused = false;
    if (current_) current_->Resume();
  }
}

// The player's lastEpisode and lastLevel must be set before this, as the caption prints them:
// episode 2, level 3 ends in "2-3". The clocks are set after ReadLevel() because their periods
// come from the level it reads.
void Game::ResetLevel() {
  coinDrops = lifeDrops = iceDrops = 0;
  bonusGeneration = 0;
  bonusArmed.fill(false);
  colourPresent_.fill(false);
  GameConfig& config = Config();
  config.ReadLevel();
  shiftTimer_->Set(config.level.timertoshift);
  levelTimer_->Set(config.player.timerEnabled ? config.level.timer : 0);
  char text[128] = {};
  std::snprintf(text, sizeof text, "%s %d-%d", Localise("TOKEN_LEVEL").c_str(),
                config.player.lastEpisode, config.player.lastLevel);
  caption_->SetText(text);
}

void Game::NextLevel() {
  Config().player.lastLevel = static_cast<uint8_t>(Config().player.lastLevel + 1);
  ResetLevel();
}

void Game::NextEpisode() {
  PlayerRecord& p = Config().player;
  p.lastEpisode = static_cast<uint8_t>(p.lastEpisode + 1);
  p.lastLevel = 1;
  SetUpEpisode();
}

// The episode's parameters, the level's, and the background of the episode.
void Game::SetUpEpisode() {
  // The rows and the background number come from the episode read here, so this has to stay first.
  Config().ReadEpisode();
  grid_->SetRows(Config().episode.rows);
  ResetLevel();
  decorations_->SetUp(Config().episode.fonno);
}

void Game::LeaveCurrentState() {
  // Clears the pause and restarts the clocks. With current_ null afterwards, mouse input and
  // updates do nothing until the next SetState().
  Resume();
  if (current_) current_->Leave();
  current_ = nullptr;
}

void Game::NewGame() { NewGameAt(1, 1); }

void Game::NewGameAt(int32_t episode, int32_t level) {
  ClearLastGame();
  GameConfig& config = Config();
  config.ResetForNewGame();
  // Written after the reset, so that the reset cannot replace the chosen episode and level.
  // SetUpEpisode() below then works from them.
  config.player.lastEpisode = static_cast<uint8_t>(episode);
  config.player.lastLevel = static_cast<uint8_t>(level);
  config.player.gameSession = 1;
  SeedRandom();
  SetUpEpisode();
  gun_->Prepare();
  scoring_->NewGame();
  gold_->Set(0);
  lives_->Set(3);
  config.player.lives = 3;
  SetState(start_);
}

// Unlike NewGameAt(), the player's record is not reset: score, money and lives are taken from it,
// and the load state is entered instead of the start state.
void Game::ContinueGame() {
  ClearLastGame();
  const PlayerRecord& p = Config().player;
  SeedRandom();
  SetUpEpisode();
  gun_->Prepare();
  scoring_->Set(p.score);
  gold_->Set(p.money);
  lives_->Set(p.lives);
  SetState(load_);
}

void Game::RestartLevel() {
  // In the two shooting states the restart only enters shootStart_ again; field, score, money and
  // clocks are left alone.
  if (current_ == &shootStart_ || current_ == &shootGame_) {
    SetState(shootStart_);
    return;
  }
  RemoveAllBlockers(*grid_);
  for (Platform* p : grid_->Platforms()) {
    // Empty platforms stay in the grid; only those holding a stone are unlinked, unregistered and
    // killed.
    if (p->Kind() == kEmpty) continue;
    p->ClearLinks();
    grid_->Unregister(p);
    p->Kill();
  }
  const PlayerRecord& player = Config().player;
  scoring_->Set(player.lastResetScore);
  gold_->Set(player.resetMoney);
  ResetLevel();
  if (menu_) menu_->LockMenu(false);
  gun_->SetFollowMouse(false);
  SetState(start_);
}

void Game::EndGame() {
  Config().player.gameSession = 0;
  Notify(kMsgGameEnded, 0, 0);
}

// A tip already waiting is kept: with tipToShow at 4, ShowTip(7) changes nothing. Zero means no
// tip, so valid numbers run from 1 to the last index of tipsStatus, and one whose status is not 0
// is skipped.
void Game::ShowTip(int32_t n) {
  const auto& status = Config().player.tipsStatus;
  if (tipToShow != 0 || n <= 0 || n >= static_cast<int32_t>(status.size())) return;
  if (status[static_cast<size_t>(n)] == 0) tipToShow = n;
}

void Game::UseStoredSuperBonus() { gun_->UseStoredSuperBonus(); }

// The count includes platforms that hold no stone.
int32_t Game::FlyAwayAll() {
  int32_t count = 0;
  for (Platform* p : grid_->Platforms()) {
    p->FlyAway();
    ++count;
  }
  return count;
}

void Game::TearDownField() {
  for (Platform* p : grid_->Platforms()) p->Kill();
  grid_->ClearCells();
  RemoveAllBlockers(*grid_);
  DestroyAllBaskets(*grid_);
  DestroyAllIce(*grid_);
}

void Game::ClearLastGame() {
  // The state leaves first, while the field it may still refer to is standing.
  LeaveCurrentState();
  TearDownField();
  flyingBag_->Settle();
  flyingBag_->SetStone(kEmpty, kBonusNone);
  // A screen left open would go on acting on this game (the statistics screen sets the
  // level's clock every tick), and its sprites would stay in the chain.
  const std::initializer_list<const Actor*> parts{decorations_, scoring_, lives_, gold_, shiftTimer_,
                                                  levelTimer_, flyingBag_, gun_};
  ForEachActor([this, &parts](Actor* a) {
    // Only living children of this Game are considered; the platforms killed by TearDownField()
    // are already dead and are passed over.
    if (a->Parent() != this || a->IsDead()) return;
    for (const Actor* part : parts)
      if (a == part) return;
    a->Kill();
  });
}

const char* Game::StateName() const {
  struct Named {
    const GameState* state;
    const char* name;
  };
  const Named names[] = {
      {&start_, "GS_Start"}, {&load_, "GS_Load"}, {&levelStart_, "GS_LevelStart"},
      {&selecting_, "GS_Selecting"}, {&moving_, "GS_Moving"}, {shifting_.get(), "GS_Shifting"},
      {deleting_.get(), "GS_Deleting"}, {gravitating_.get(), "GS_Gravitating"},
      {drop_.get(), "GS_Drop"}, {&splashLevel_, "GS_SplashLevel"}, {&gameover_, "GS_Gameover"},
      {&gamelostlife_, "GS_Gamelostlife"}, {&gamewin_, "GS_Gamewin"}, {mark_.get(), "GS_Mark"},
      {deMark_.get(), "GS_DeMark"}, {&showMap_, "GS_ShowMap"}, {killBlack_.get(), "GS_KillBlack"},
      {intelliShift_.get(), "GS_IntelliShift"}, {&statsScreen_, "GS_StatsScreen"},
      {&storeScreen_, "GS_StoreScreen"}, {&shootGame_, "GS_ShootGame"},
      {&shootStart_, "GS_ShootStart"}, {&soroka_, "GS_Soroka"}};
  // Must come before the search: resolve states that were not built are null in the table and
  // would match a null current_.
  if (!current_) return "none";
  for (const Named& n : names)
    if (n.state == current_) return n.name;
  return "unknown";
}

// ---- Starting a level directly ----

void StartGameAt(int episode, int level) {
  GameConfig& config = Config();
  // NewGameAt() writes into the current player's record, so an empty player list is given one
  // entry first.
  if (config.playerCount == 0) config.ApplyPlayerList({PlayerListEntry{"Player", -1}}, 0);
  TheGame().NewGameAt(episode, level);
}
