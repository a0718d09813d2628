#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/VornInstance.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The sound ids: 0 to 2 music, the rest effects.
enum class AudioType : int32_t {
  Menu_BG = 0,
  Game_BG = 1,
  Engine = 2,
  UI_BTN = 3,
  UI_BTN1 = 4,
  UI_pophit = 5,
  UI_BUY = 6,
  UI_getmoney = 7,
  UI_getdiamond = 8,
  UI_equiped = 9,
  Gun = 10,
  Missile = 11,
  BulletHit = 12,
  MissileHit = 13,
  UI_gameover_suc = 14,
  UI_gameover_fail = 15,
  UI_star = 16,
  playerExplosion = 17,
  planeExplosion = 18,
  ShipExplosion = 19,
  BuildExplosion = 20,
  warning = 21,
  openbox = 22,
};

// The scene's sound manager: plays a sound by id and distance to the player, applies the
// music and effect switches, keeps the started loops for the music switch, pauses and resumes.
// A source that the scene leaves unassigned is skipped.
class AudioController : public VornInstance<AudioController> {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  Source menubg;
  Source gamebg;
  Source FighterEngine;
  Source uibtn;
  Source uibtn1;
  Source uipophit;
  Source uibuy;
  Source uigetmoney;
  Source uigetdiamond;
  Source uiequiped;
  Source gunshot;
  Source missileshot;
  std::array<Source, 3> bullethit;
  Source missilehit;
  Source uigameover_suc;
  Source uigameover_fail;
  std::array<Source, 3> uistar;
  int curstar = 0;
  Source playerexp;
  Source planeexp;
  Source shipexp;
  Source buildexp;
  Source warningsou;
  Source boxsou;

  std::vector<Source> currentLoopAudioList_Music;
  std::vector<Source> currentLoopAudioList_Sound;
  std::array<Source, 3> willPauseAudioList;
  std::array<bool, 3> isAudioPlayingList{};
  int randomhit = 0;
  bool iswarn = false;

  void Awake() override;

  void play(AudioType audiotp, float dis);
  void stop(AudioType soundType);
  void stopAll();
  void stopgamemusic();
  void turnOffMusic();
  void turnOnMusic();
  void pauseSounds();
  void resumeSounds();
  void setpitch(float ratio);
  void setpitch_acc();
  void setpitch_dec();
  void reset();
  void updateMusicVolume(float v);
  void updateSoundVolume(float v);
  static float getaudio_volume(float dis);
  void turnOffSound();
  void turnOnSound();
  bool isAudioPause(const engine::AudioSource* source) const;

  // A manager with one source per sound on child objects, each with its synthesised clip
  // (none while the clip library is empty), under parent.
  static AudioController* Build(engine::Transform* parent = nullptr);

 private:
  void PitchToward(float target);
};
