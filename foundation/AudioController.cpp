/*
 * Plays the game's sounds by id and applies the music and effect switches to them. play finds the
 * row for the id in kSounds, picks a source from it, and then decides whether that source may
 * start and how loud it is. Looping sources are remembered in a music list and a sound list, which
 * the turnOn, turnOff and volume methods walk. Pausing works on a separate fixed list that Awake
 * fills from the assigned sources, so these must be in place before Awake runs; Build sees to
 * that.
 */
#include "foundation/AudioController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/GlobalInf.h"

using engine::AudioSource;

namespace {

// What play does when the chosen source is already playing.
enum class WhenPlaying { Skip, Restart, StopThenRestart };

// Compares by pointer, so a loop that is started again is held once and later calls on the list
// reach it once.
void AddOnce(std::vector<AudioController::Source>& list, AudioSource* s) {
  for (const auto& held : list) {
    if (held.get() == s) return;
  }
  list.emplace_back(s);
}

void Remove(std::vector<AudioController::Source>& list, AudioSource* s) {
  std::erase_if(list, [s](const AudioController::Source& held) { return held.get() == s; });
}

bool Playing(const AudioController::Source& s) {
  return s && s->isPlaying();
}

// How a sound id picks its source.
enum class Pick { One, RandomOfThree, NextOfThree };

// One row per sound id, in id order.
struct Sound {
  // The pointer that pick calls for must be set: one for Pick::One, three for the other two. play
  // goes through it without a test.
  AudioController::Source AudioController::*one = nullptr;
  std::array<AudioController::Source, 3> AudioController::*three = nullptr;
  Pick pick = Pick::One;
  WhenPlaying rule = WhenPlaying::Skip;
  float distance = 0.0f;  // above 0: played at this distance whatever the caller says
  bool skipWhenGameOver = false;
};

using C = AudioController;

// The row's position is the id, so a new AudioType needs its row at the same place: BulletHit is
// 12 and uses the row at index 12. Fields left out of a row keep the defaults of Sound, so a plain
// row means one source that is left alone while it plays.
constexpr std::array<Sound, 23> kSounds{{
    {&C::menubg},
    {&C::gamebg},
    {&C::FighterEngine},
    {&C::uibtn},
    {&C::uibtn1},
    {&C::uipophit},
    {&C::uibuy, nullptr, Pick::One, WhenPlaying::Restart},
    {&C::uigetmoney},
    {&C::uigetdiamond},
    {&C::uiequiped},
    {&C::gunshot},
    {&C::missileshot, nullptr, Pick::One, WhenPlaying::StopThenRestart},
    {nullptr, &C::bullethit, Pick::RandomOfThree, WhenPlaying::Skip, 1320.0f},
    {&C::missilehit},
    {&C::uigameover_suc},
    {&C::uigameover_fail},
    {nullptr, &C::uistar, Pick::NextOfThree, WhenPlaying::Restart},
    {&C::playerexp},
    {&C::planeexp, nullptr, Pick::One, WhenPlaying::Skip, 0.0f, true},
    {&C::shipexp},
    {&C::buildexp},
    {&C::warningsou},
    {&C::boxsou},
}};

}  // namespace

void AudioController::Awake() {
  VornInstance<AudioController>::Awake();
  // Both arrays share one index, and resumeSounds and isAudioPause rely on that. The sources are
  // copied here, so assigning another source to gamebg later does not change what gets paused.
  willPauseAudioList = {gamebg, menubg, FighterEngine};
  isAudioPlayingList = {false, false, false};
}

void AudioController::play(AudioType audiotp, float dis) {
  const int id = static_cast<int>(audiotp);
  // An id outside the table is ignored, which also keeps the index below in range.
  if (id < 0 || id >= static_cast<int>(kSounds.size())) return;
  const Sound& sound = kSounds[static_cast<size_t>(id)];
  if (sound.skipWhenGameOver && GlobalInf::gameover) return;
  AudioSource* source = nullptr;
  switch (sound.pick) {
    case Pick::One:
      source = this->*sound.one;
      break;
    case Pick::RandomOfThree:
      // The pick stays in randomhit until the next bullet hit.
      randomhit = engine::Random::RangeInclusive(0, 2);
      source = (this->*sound.three)[static_cast<size_t>(randomhit)];
      break;
    case Pick::NextOfThree:
      // Goes through the sources in the order 0, 1, 2, 0. The step is taken before the later
      // tests, so it also counts when nothing is heard in the end.
      source = (this->*sound.three)[static_cast<size_t>(curstar)];
      curstar = (curstar + 1) % 3;
      break;
  }
  // Bullet hits use 1320, which getaudio_volume turns into 1 - 0.5 * 320 / 800 = 0.8.
  if (sound.distance > 0.0f) dis = sound.distance;
  const WhenPlaying rule = sound.rule;
  // A scene may leave a source unassigned: test that before asking whether it plays.
  if (!source) return;
  if (source->isPlaying()) {
    if (rule == WhenPlaying::Skip) {
      if (audiotp == AudioType::Menu_BG) engine::Debug::Log("Calling play background music........");
      return;
    }
    // With Restart the source is not stopped first; Play is simply called on it again further
    // down.
    if (rule == WhenPlaying::StopThenRestart) source->Stop();
  }
  const bool music = id <= static_cast<int>(AudioType::Engine);
  // Recorded before the switches are tested: a loop asked for while its switch is off can then be
  // started by turnOnMusic or turnOnSound.
  if (source->loop) AddOnce(music ? currentLoopAudioList_Music : currentLoopAudioList_Sound, source);
  // Music ignores the distance and keeps the volume its source already has.
  if (music) {
    if (GlobalInf::ismusic) source->Play();
    return;
  }
  if (!GlobalInf::issfx) return;
  // Replaces whatever volume the source had. Beyond 1800 the result is 0 and the sound is not
  // started.
  source->volume = getaudio_volume(dis);
  if (source->volume < 0.01f) return;
  source->Play();
}

// Handles the two background tracks, the engine, the gun and the warning; other ids are ignored.
void AudioController::stop(AudioType soundType) {
  switch (soundType) {
    case AudioType::Menu_BG:
    case AudioType::Game_BG: {
      AudioSource* s = soundType == AudioType::Menu_BG ? menubg.get() : gamebg.get();
      if (!s) return;
      s->Stop();
      // Taken off the list even if it was not playing, so that turnOnMusic does not bring it back.
      Remove(currentLoopAudioList_Music, s);
      return;
    }
    case AudioType::Engine:
      if (!Playing(FighterEngine)) return;
      FighterEngine->Stop();
      Remove(currentLoopAudioList_Music, FighterEngine);
      return;
    case AudioType::Gun:
    case AudioType::warning: {
      AudioSource* s = soundType == AudioType::Gun ? gunshot.get() : warningsou.get();
      if (!s || !s->isPlaying()) return;
      s->Stop();
      Remove(currentLoopAudioList_Sound, s);
      return;
    }
    default:
      return;
  }
}

void AudioController::stopAll() {
  if (gamebg) gamebg->Stop();
  currentLoopAudioList_Music.clear();
  currentLoopAudioList_Sound.clear();
}

void AudioController::stopgamemusic() {
  for (Source* s : {&FighterEngine, &gunshot, &warningsou}) {
    if (Playing(*s)) (*s)->Stop();
  }
}

// The list is kept, so turnOnMusic can start the same loops again.
void AudioController::turnOffMusic() {
  for (const auto& s : currentLoopAudioList_Music) {
    if (s) s->Stop();
  }
}

void AudioController::turnOnMusic() {
  for (const auto& s : currentLoopAudioList_Music) {
    if (s) s->Play();
  }
}

void AudioController::pauseSounds() {
  iswarn = false;
  for (size_t i = 0; i < willPauseAudioList.size(); ++i) {
    if (!willPauseAudioList[i]) continue;
    isAudioPlayingList[i] = true;
    willPauseAudioList[i]->Pause();
  }
  // iswarn records that the warning was playing, so resumeSounds does not start one that was
  // silent. No such flag is kept for the gun, and resumeSounds leaves it alone.
  if (Playing(warningsou)) {
    iswarn = true;
    warningsou->Pause();
  }
  if (Playing(gunshot)) gunshot->Pause();
}

void AudioController::resumeSounds() {
  for (size_t i = 0; i < willPauseAudioList.size(); ++i) {
    AudioSource* s = willPauseAudioList[i];
    if (!s || !isAudioPlayingList[i]) continue;
    if (GlobalInf::ismusic) {
      s->Play();
    } else if (!s->loop) {
      s->Stop();
    }
  }
  if (GlobalInf::ismusic && iswarn && GlobalInf::issfx && warningsou) warningsou->Play();
}

// Closes a share of the remaining gap equal to the frame time, so it has to be called frame after
// frame to get near the target. From 1.1 towards 1.6 with a frame of 0.02 seconds the pitch
// becomes 1.11. The clamp stops a frame longer than a second from overshooting. Nothing changes
// while the engine is silent.
void AudioController::PitchToward(float target) {
  if (!Playing(FighterEngine)) return;
  const float p = FighterEngine->pitch;
  FighterEngine->pitch = p + (target - p) * engine::Mathf::Clamp01(engine::Time::deltaTime);
}

// A ratio of 1 aims at 1.1, the same target as setpitch_dec; 1.5 aims at 1.6, as setpitch_acc
// does.
void AudioController::setpitch(float ratio) {
  PitchToward(ratio + 0.1f);
}

void AudioController::setpitch_acc() {
  PitchToward(1.6f);
}

void AudioController::setpitch_dec() {
  PitchToward(1.1f);
}

// Forgets the loops without stopping them; sources that are playing go on.
void AudioController::reset() {
  currentLoopAudioList_Music.clear();
  currentLoopAudioList_Sound.clear();
}

void AudioController::updateMusicVolume(float v) {
  for (const auto& s : currentLoopAudioList_Music) {
    if (s) s->volume = v;
  }
}

void AudioController::updateSoundVolume(float v) {
  for (const auto& s : currentLoopAudioList_Sound) {
    if (s) s->volume = v;
  }
}

// Full volume below 1000, then a straight fall to half at 1800, and silence beyond that. 1400
// gives 0.75 and exactly 1800 still gives 0.5, so the sound cuts out there rather than fading to
// nothing.
float AudioController::getaudio_volume(float dis) {
  if (dis > 1800.0f) return 0.0f;
  if (dis < 1000.0f) return 1.0f;
  return 1.0f - 0.5f * (dis - 1000.0f) / 800.0f;
}

void AudioController::turnOffSound() {
  for (const auto& s : currentLoopAudioList_Sound) {
    if (s && !isAudioPause(s)) s->Stop();
  }
}

void AudioController::turnOnSound() {
  for (const auto& s : currentLoopAudioList_Sound) {
    if (s && !isAudioPause(s)) s->Play();
  }
}

// Finds the source by pointer and returns the flag at the same index. Null, or a source outside
// the pause list, gives false.
bool AudioController::isAudioPause(const AudioSource* source) const {
  for (size_t i = 0; i < willPauseAudioList.size(); ++i) {
    if (source && willPauseAudioList[i].get() == source) return isAudioPlayingList[i];
  }
  return false;
}

AudioController* AudioController::Build(engine::Transform* parent) {
  using engine::GameObject;
  // Built inactive so that Awake sees the assigned sources.
  GameObject* root = GameObject::Create("AudioController", parent);
  root->SetActive(false);
  AudioController* c = root->AddComponent<AudioController>();
  // The clip name also names the child object. The volume given here lasts for music; play
  // overwrites it for effects.
  auto make = [root](const char* clip, bool loop, float volume = 1.0f) {
    GameObject* go = GameObject::Create(clip, root->transform());
    AudioSource* s = go->AddComponent<AudioSource>();
    s->clip = engine::AudioSystem::clips().Find(clip);
    s->loop = loop;
    s->volume = volume;
    return s;
  };
  c->menubg = make("music_menu", true, 0.6f);
  c->gamebg = make("music_battle", true, 0.6f);
  c->FighterEngine = make("engine_hum", true, 0.7f);
  c->uibtn = make("ui_click", false);
  c->uibtn1 = make("ui_click_soft", false);
  c->uipophit = make("ui_pop", false);
  c->uibuy = make("ui_buy", false);
  c->uigetmoney = make("ui_coin", false);
  c->uigetdiamond = make("ui_diamond", false);
  c->uiequiped = make("ui_equip", false);
  // The gun and the warning are effects that loop, so play puts them in the sound list, not the
  // music list.
  c->gunshot = make("gun", true);
  c->missileshot = make("missile_launch", false);
  c->bullethit = {make("hit_1", false), make("hit_2", false), make("hit_3", false)};
  c->missilehit = make("missile_hit", false);
  c->uigameover_suc = make("ui_win", false);
  c->uigameover_fail = make("ui_lose", false);
  c->uistar = {make("ui_star_1", false), make("ui_star_2", false), make("ui_star_3", false)};
  // The two explosions share a clip but have a source each, so one that is still playing does not
  // make play skip the other.
  c->playerexp = make("explosion", false);
  c->planeexp = make("explosion", false);
  c->shipexp = make("explosion_large", false);
  c->buildexp = make("explosion_large", false);
  c->warningsou = make("warning", true);
  c->boxsou = make("ui_open_box", false);
  // Has to follow the assignments: activation runs Awake, which copies three of the sources into
  // the pause list.
  root->SetActive(true);
  return c;
}
