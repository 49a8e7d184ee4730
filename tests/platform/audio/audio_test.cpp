/*
 * Plays generated clips through AudioSource and AudioSystem, and checks when voices end, how loud
 * they are and which commands reach the device. The harness advances time by whole frames, so a
 * clip's length becomes a frame count: 0.5 s is 30 frames. The sample test needs no playback and
 * reads the generated wave directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Appends each command to a vector that the test owns. The audio system takes over the device
// itself, so the test reads the vector instead, which must be alive whenever Execute runs.
struct RecordingDevice : AudioDevice {
  std::vector<AudioCommand>* log;
  explicit RecordingDevice(std::vector<AudioCommand>* l) : log(l) {}
  const char* GetName() const override { return "recording"; }
  void Execute(const AudioCommand& c) override { log->push_back(c); }
};

std::shared_ptr<AudioClip> Beep(float seconds) {
  AudioGenerator g;
  g.duration = seconds;
  return AudioClip::FromGenerator("beep", g);
}

AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
  auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
  // Turned off so that sound starts when a test calls Play and not before.
  s->playOnAwake = false;
  s->clip = std::move(clip);
  return s;
}

TEST(AudioTest, NonLoopingClipEndsAndLoopingOneGoesOn) {
  EngineHarness h;  // 60 frames a second
  std::vector<AudioCommand> commands;
  AudioSystem::Current()->SetDevice(std::make_unique<RecordingDevice>(&commands));
  AudioSource* once = MakeSource(Beep(0.5f));
  AudioSource* looped = MakeSource(Beep(0.25f));
  looped->loop = true;

  once->Play();
  looped->Play();
  EXPECT_TRUE(once->IsPlaying());
  // 29 frames are about 0.483 s, just short of the 0.5 s clip; the 30th frame reaches its end.
  h.RunFrames(29);
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_NEAR(once->GetTime(), 29.0f / 60.0f, 1e-4f);
  h.RunFrames(1);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_EQ(once->GetTime(), 0.0f);
  EXPECT_TRUE(looped->IsPlaying());
  EXPECT_NEAR(looped->GetTime(), 0.0f, 1e-3f);  // two full loops

  looped->Stop();
  EXPECT_FALSE(looped->IsPlaying());
  auto count = [&](AudioCommandType t) {
    return std::count_if(commands.begin(), commands.end(),
                         [t](const AudioCommand& c) { return c.type == t; });
  };
  // Two Play calls give two commands, so a loop starting over sends no new Play.
  EXPECT_EQ(count(AudioCommandType::Play), 2);
  // One Stop comes from the clip that ran out, the other from the explicit call on the looping
  // source.
  EXPECT_EQ(count(AudioCommandType::Stop), 2);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front().clip, once->clip);
}

TEST(AudioTest, PitchOneShotsPauseAndTimeScale) {
  EngineHarness h;
  AudioSource* s = MakeSource(Beep(0.5f));
  s->pitch = 2.0f;
  Time::SetTimeScale(0.0f);  // sound ignores the time scale
  s->Play();
  h.RunFrames(15);
  EXPECT_FALSE(s->IsPlaying());  // twice as fast: 0.25 s
  Time::SetTimeScale(1.0f);

  s->pitch = 1.0f;
  s->PlayOneShot(Beep(0.1f), 0.5f);
  EXPECT_TRUE(s->IsPlaying());
  // The first clip has ended, so the front voice is the one-shot. The reference is used only
  // before the frames that end that voice.
  const AudioVoice& v = AudioSystem::Current()->Voices().front();
  EXPECT_FLOAT_EQ(AudioSystem::Current()->EffectiveVolume(v), 0.5f);
  s->mute = true;
  EXPECT_FLOAT_EQ(AudioSystem::Current()->EffectiveVolume(v), 0.0f);
  // Six frames are the one-shot's 0.1 s. The source is still muted, which silences a voice but
  // does not hold up its end.
  h.RunFrames(6);
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  // A full second, twice the clip's length: a paused voice neither moves on nor ends, so the time
  // is still 0 after UnPause.
  h.RunFrames(60);
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->GetTime(), 0.0f);

  // Deactivating stops; a disabled source refuses to play.
  s->GetGameObject()->SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  LogCapture cap;
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(cap.Contains("cannot play while disabled"));
}

TEST(AudioTest, PlayOnAwakeListenersAndGeneratedClips) {
  EngineHarness h;
  EXPECT_FALSE(AudioListener::ActiveListenerExists());
  GameObject* cam = GameObject::Create("cam");
  auto* listener = cam->AddComponent<AudioListener>();
  EXPECT_TRUE(AudioListener::ActiveListenerExists());
  listener->SetEnabled(false);
  EXPECT_FALSE(AudioListener::ActiveListenerExists());

  GameObject* go = GameObject::Create("music");
  // Kept inactive until the clip is set, so that the activation which starts play finds a clip.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = Beep(1.0f);
  go->SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(s->IsPlaying());

  AudioGenerator g;
  g.frequency = 1000.0f;
  // Equal start and end frequencies keep the pitch steady, and zero attack and release leave no
  // fade, so an early sample can reach the full volume.
  g.endFrequency = 1000.0f;
  g.duration = 0.01f;
  g.volume = 0.5f;
  g.attack = 0.0f;
  g.release = 0.0f;
  auto clip = AudioClip::FromGenerator("tone", g, 8000);
  // 8000 samples a second for 0.01 s make 80. At 1000 Hz one period is 8 samples, which puts the
  // first peak at index 2.
  EXPECT_EQ(clip->GetSampleFrames(), 80);
  EXPECT_FLOAT_EQ(clip->GetLength(), 0.01f);
  const auto& samples = clip->GetSamples();
  EXPECT_NEAR(samples[2], 0.5f, 1e-4f);  // a quarter period in: the sine's peak
  EXPECT_LE(*std::max_element(samples.begin(), samples.end()), 0.5f + 1e-6f);
}

}  // namespace
}  // namespace eng::test
