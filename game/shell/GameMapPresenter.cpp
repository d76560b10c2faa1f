/*
 * Implements the running level's presenter. Sounds and music go to the audio interface when one
 * was given, effects go to the running map, and interface events go to the HUD; each call skips
 * whatever target is unset. Sounds that must be controlled later get integer handles, counted from
 * 1, each mapped to a channel the presenter owns, and erasing a handle frees its channel.
 * LevelStarted starts the level music and lays a LevelCurtain on Screen. StartDelayEnded then
 * releases the curtain's block, and the curtain hides itself once its fade reaches zero.
 */
#include "game/shell/GameMapPresenter.h"

#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/MapEffects.h"
#include "game/ui/characters/SpeechLayer.h"
#include "game/ui/hud/Hud.h"
#include "tessel/audio/AudioInterface.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/AudioResources.h"

namespace Corvanta {

LevelCurtain::LevelCurtain() {
  // Covers the whole 1024×768 screen and is left out of the screen's filters.
  SetRect(0, 0, 1024, 768);
  IsFilterExempt = true;
}

void LevelCurtain::OnUpdate(float dt) {
  // It takes the mouse only while the level is not yet the player's.
  IsHitTestable = IsBlocking;
  // At FadeSpeed 1 the fade takes about one second: a 0.016 s frame takes Alpha from 1 to 0.984.
  Alpha -= FadeSpeed * dt;
  if (Alpha < 0) Alpha = 0;
  // While blocking, the curtain stays visible and takes the mouse even at zero alpha; it hides
  // only after StartDelayEnded has cleared IsBlocking.
  if (Alpha <= 0 && !IsBlocking) SetVisible(false);
}

void LevelCurtain::OnDraw(Tessel::Canvas& canvas) {
  if (Alpha <= 0 || !White) return;
  // Alpha goes in the colour's top byte, e.g. 0.5 gives 127 << 24, which is 0x7F000000.
  uint32_t alpha = static_cast<uint32_t>(Alpha * 255) << 24;
  // The whole source bitmap is stretched over the curtain's rectangle.
  canvas.DrawImage(Tessel::RectF{0, 0, 1, 1}, Tessel::RectF{0, 0, Width, Height}, White, alpha);
}

GameMapPresenter::GameMapPresenter(Tessel::AudioInterface* audio, const GameResources& resources)
    : Audio(audio), TheResources(resources) {}

GameMapPresenter::~GameMapPresenter() {
  Channels.clear();
  // The curtain belongs to the screen it lies on, which goes with the level.
}

void GameMapPresenter::PlaySound(const char* soundName) {
  if (Tessel::Sound* sound = TheResources.Sound(soundName); sound && Audio) Audio->PlaySound(sound);
}

// Returns 0 when there is no sound, audio or channel; handles start at 1, so 0 never names a
// channel.
int GameMapPresenter::StartSound(const char* soundName, bool loop) {
  Tessel::Sound* sound = TheResources.Sound(soundName);
  if (!sound || !Audio) return 0;
  Tessel::SoundChannel* channel = Audio->CreateSoundChannel(sound);
  if (!channel) return 0;
  channel->Play(loop, true);
  int handle = NextHandle++;
  // The map takes ownership of the channel, so erasing the entry in StopSound or IsSoundPlaying
  // frees it.
  Channels[handle].reset(channel);
  return handle;
}

void GameMapPresenter::SetSoundVolume(int handle, float volume) {
  if (auto found = Channels.find(handle); found != Channels.end()) found->second->SetVolume(volume);
}

void GameMapPresenter::StopSound(int handle) { Channels.erase(handle); }

bool GameMapPresenter::IsSoundPlaying(int handle) {
  auto found = Channels.find(handle);
  if (found == Channels.end()) return false;
  // A finished channel is dropped the first time it is asked about, so its handle then reads as
  // unknown.
  if (!found->second->IsFinished()) return true;
  Channels.erase(found);
  return false;
}

void GameMapPresenter::StartVictoryMusic() {
  // A replay frees the previous victory channel first, so at most one is held.
  if (VictoryHandle) StopSound(VictoryHandle);
  VictoryHandle = StartSound("sounds/levelComplete.ogg", false);
}

// VictoryHandle 0 means the sound never started or could not start.
bool GameMapPresenter::IsVictoryMusicPlaying() { return VictoryHandle && IsSoundPlaying(VictoryHandle); }

void GameMapPresenter::SetMusicVolumeFactor(float factor) {
  // The player's volume is scaled, e.g. MusicVolume 0.8 with factor 0.5 gives 0.4, so MusicVolume
  // itself stays unchanged.
  if (Audio) Audio->SetMusicVolume(MusicVolume * factor);
}

void GameMapPresenter::LevelStarted() {
  if (Audio && LevelMusic) Audio->PlayMusic(LevelMusic, 1, 0);
  if (!Screen) return;
  // Without a Screen no curtain is made, and StartDelayEnded then has nothing to release.
  Curtain = new LevelCurtain();
  Curtain->White = TheResources.ImgWhite;
  Screen->AddChild(Curtain);
}

// The effects decorate the town only; each draws from its own generator,
// so a drawn run ends where a headless one does.
void GameMapPresenter::ShowMoneyPopup(Building* building, int amount) {
  if (TheMap && building) StartMoneyPopup(*TheMap, *building);
}

void GameMapPresenter::StartExplosion(float x, float y, float scale) {
  if (TheMap) Corvanta::StartExplosion(*TheMap, x, y, scale);
}

void GameMapPresenter::StartFireworks(Building* building) {
  if (TheMap && building) StartConstructionFireworks(*TheMap, *building);
}

void GameMapPresenter::ShowAbilityEffect(Building* building, float duration) {
  // A zero or negative duration shows nothing.
  if (TheMap && building && duration > 0) StartAbilityFireworks(*TheMap, *building, duration);
}

void GameMapPresenter::StartDelayEnded() {
  // Only lifts the block; the curtain keeps fading and hides itself in OnUpdate.
  if (Curtain) Curtain->IsBlocking = false;
}

void GameMapPresenter::ShowVictory() {
  // The HUD shows the victory first, then the application's callback runs.
  if (TheHud) TheHud->ShowVictory();
  if (OnVictory) OnVictory();
}

void GameMapPresenter::ShowHint(const char* textKey) {
  if (TheHud) TheHud->ShowHint(textKey);
}

// False without a HUD; otherwise the HUD speakers' answer.
bool GameMapPresenter::SayOfficeSpeedUpHint() { return TheHud && TheHud->GetSpeakers()->SayOfficeSpeedUpHint(); }

void GameMapPresenter::ShowInfoCloud(Building* building, bool shown) {
  if (TheHud) TheHud->ShowInfoCloud(building, shown);
}

void GameMapPresenter::RefreshInfoCloud(Building* building) {
  if (TheHud) TheHud->RefreshInfoCloud(building);
}

void GameMapPresenter::OpenInfoDialog(Building* building) {
  if (TheHud) TheHud->OpenInfoDialog(building);
}

void GameMapPresenter::CloseInfoDialog(Building* building) {
  if (TheHud) TheHud->CloseInfoDialog(building);
}

void GameMapPresenter::OpenSaleDialog(Building* building) {
  if (TheHud) TheHud->OpenSaleDialog(building);
}

void GameMapPresenter::CloseSaleDialog(Building* building) {
  if (TheHud) TheHud->CloseSaleDialog(building);
}

bool GameMapPresenter::IntroduceUnlockedKind(BuildingKind kind) { return TheHud && TheHud->IntroduceUnlockedKind(kind); }

void GameMapPresenter::MoneyTransferred(int amount) {
  if (TheHud) TheHud->MoneyTransferred(amount);
}

void GameMapPresenter::MenuChanged(Building* building) {
  if (TheHud) TheHud->MenuChanged(building);
}

}  // namespace Corvanta
