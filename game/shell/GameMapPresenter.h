#pragma once
// GameMapPresenter: what the running level shows and plays, for the game:
// its sounds through the audio interface, the level's music, the curtain
// that fades the level in and holds the player's input until the start
// delay is over, the victory music, and the victory handed to the
// application. The HUD adds its own parts (clouds, dialogs, hints) over it.

#include <functional>
#include <map>
#include <memory>

#include "game/town/MapPresenter.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class AudioInterface;
class Bitmap;
class Music;
class WidgetContainer;
class SoundChannel;
class WidgetManager;
}  // namespace Tessel

namespace Corvanta {

class Hud;
class Map;
struct GameResources;

// A black layer over the level that fades out, taking the mouse while the
// level is not yet the player's.
class LevelCurtain : public Tessel::Widget {
public:
  static constexpr float FadeSpeed = 1;  // per second
  LevelCurtain();
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  float Alpha = 1;
  bool IsBlocking = true;
  Tessel::Bitmap* White = nullptr;
};

class GameMapPresenter : public MapPresenter {
public:
  GameMapPresenter(Tessel::AudioInterface* audio, const GameResources& resources);
  ~GameMapPresenter() override;

  void PlaySound(const char* soundName) override;
  int StartSound(const char* soundName, bool loop) override;
  void SetSoundVolume(int handle, float volume) override;
  void StopSound(int handle) override;
  bool IsSoundPlaying(int handle) override;
  void StartVictoryMusic() override;
  bool IsVictoryMusicPlaying() override;
  void SetMusicVolumeFactor(float factor) override;
  void LevelStarted() override;
  void StartDelayEnded() override;
  void ShowVictory() override;
  void ReportBestHouse(Building* house) override {
    if (OnBestHouse) OnBestHouse();
  }
  void MoneyTransferred(int amount) override;
  void ShowHint(const char* textKey) override;
  bool SayOfficeSpeedUpHint() override;
  void ShowInfoCloud(Building* building, bool shown) override;
  void RefreshInfoCloud(Building* building) override;
  void OpenInfoDialog(Building* building) override;
  void CloseInfoDialog(Building* building) override;
  void OpenSaleDialog(Building* building) override;
  void CloseSaleDialog(Building* building) override;
  bool IntroduceUnlockedKind(BuildingKind kind) override;
  void MenuChanged(Building* building) override;
  void ShowMoneyPopup(Building* building, int amount) override;
  void StartExplosion(float x, float y, float scale) override;
  void StartFireworks(Building* building) override;
  void ShowAbilityEffect(Building* building, float duration) override;

  // The running level, over which the effects are drawn.
  Map* TheMap = nullptr;
  // The level's HUD, which shows what belongs to the interface.
  Hud* TheHud = nullptr;

  // The curtain is laid over this widget (the map's parent, the screen).
  Tessel::WidgetContainer* Screen = nullptr;
  // The application hears of the victory (the goals-completed dialog).
  std::function<void()> OnVictory;
  // A house has become the best a house can be (the career's trophy).
  std::function<void()> OnBestHouse;
  // The level's music: a track chosen for the level, faded in at its start.
  Tessel::Music* LevelMusic = nullptr;
  float MusicVolume = 1;  // the player's music volume, 0..1

private:
  Tessel::AudioInterface* Audio;
  const GameResources& TheResources;
  std::map<int, std::unique_ptr<Tessel::SoundChannel>> Channels;
  int NextHandle = 1;
  int VictoryHandle = 0;
  LevelCurtain* Curtain = nullptr;
};

}  // namespace Corvanta
