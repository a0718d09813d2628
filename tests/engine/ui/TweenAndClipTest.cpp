/*
 * Plays tweens and animation clips over simulated frames and checks what they write to transforms,
 * widgets and panels. A test sets up the end values or a clip, starts it, steps some frames and
 * reads the result. The expected values take 60 frames as one second, so Frames(30) is halfway
 * through a 1 s tween. Time::timeScale is shared state, so a test that changes it sets it back to
 * 1 before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/UITestFixture.h"

namespace engine::testing {
namespace {

class TweenTest : public UITest {
 protected:
  // A position tween from x = 0 to x = 100 over 1 s, idle until played.
  TweenPosition* MakeMover(GameObject* go) {
    TweenPosition* t = go->AddComponent<TweenPosition>();
    // An enabled tween plays as soon as it exists, so it is switched off here; PlayForward and
    // PlayReverse switch it on.
    t->enabled = false;
    t->from = {0, 0, 0};
    t->to = {100, 0, 0};
    t->duration = 1.0f;
    return t;
  }
  float X(GameObject* go) const { return go->transform()->localPosition().x; }
};

TEST_F(TweenTest, ForwardReverseAndReset) {
  GameObject* go = MakeWidget("w", {0, 0});
  TweenPosition* t = MakeMover(go);
  int finished = 0;
  t->onFinished.Set([&] { ++finished; });
  Frames(30);
  EXPECT_FLOAT_EQ(X(go), 0.0f);  // idle while disabled

  t->PlayForward();
  Frames(30);
  EXPECT_NEAR(X(go), 50.0f, 0.01f);
  t->PlayReverse();  // turns back from where it is
  // 15 frames are a quarter of a second, which takes x from 50 back to 25.
  Frames(15);
  EXPECT_NEAR(X(go), 25.0f, 0.01f);
  // Another 15 frames would reach 0; the other 15 show that the value stays there and that
  // onFinished runs once, not on each later frame.
  Frames(30);
  EXPECT_FLOAT_EQ(X(go), 0.0f);
  EXPECT_FALSE(t->enabled);
  EXPECT_EQ(finished, 1);

  t->PlayForward();
  Frames(90);
  EXPECT_FLOAT_EQ(X(go), 100.0f);
  EXPECT_EQ(finished, 2);
  t->ResetToBeginning();  // forward: back to `from` at once
  EXPECT_FLOAT_EQ(X(go), 0.0f);
  t->PlayReverse();
  // ResetToBeginning picks the end from the current direction, so PlayReverse has to come first.
  t->ResetToBeginning();  // in reverse the beginning is `to`
  EXPECT_FLOAT_EQ(X(go), 100.0f);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  struct Case {
    bool ignoreTimeScale;
    float timeScale;
    float x;  // after 0.5 s of frames
  };
  // Half a second of frames moves x by 50 times the time scale: 25 at scale 0.5 and 0 at scale 0.
  // With ignoreTimeScale the scale drops out and x is 50.
  const Case cases[] = {{false, 1, 50}, {false, 0, 0}, {true, 0, 50}, {false, 0.5f, 25}, {true, 0.5f, 50}};
  for (const Case& c : cases) {
    GameObject* go = MakeWidget("w", {0, 0});
    TweenPosition* t = MakeMover(go);
    t->ignoreTimeScale = c.ignoreTimeScale;
    t->PlayForward();
    Time::timeScale = c.timeScale;
    Frames(30);
    Time::timeScale = 1;
    EXPECT_NEAR(X(go), c.x, 0.01f) << c.ignoreTimeScale << " at scale " << c.timeScale;
    Object::Destroy(go);
    Frames();
  }
}

TEST_F(TweenTest, LoopAndPingPongKeepPlaying) {
  GameObject* a = MakeWidget("loop", {0, 0});
  TweenPosition* loop = MakeMover(a);
  loop->style = TweenStyle::Loop;
  GameObject* b = MakeWidget("pingpong", {0, 0});
  TweenPosition* ping = MakeMover(b);
  ping->style = TweenStyle::PingPong;
  loop->PlayForward();
  ping->PlayForward();
  // The loop wraps at 1 s and is 0.25 s into its second round, at 25. The ping-pong turns at 1 s
  // and has come back 0.25 s, to 75, so it now plays in reverse.
  Frames(75);  // 1.25 s
  EXPECT_NEAR(X(a), 25.0f, 0.01f);
  EXPECT_NEAR(X(b), 75.0f, 0.01f);
  EXPECT_TRUE(loop->enabled);
  EXPECT_TRUE(ping->enabled);
  EXPECT_FALSE(ping->playingForward());
}

TEST_F(TweenTest, AlphaColourScaleRotation) {
  GameObject* go = MakeWidget("w", {0, 0});
  TweenAlpha* alpha = go->AddComponent<TweenAlpha>();
  alpha->from = 1;
  alpha->to = 0;
  TweenColor* colour = go->AddComponent<TweenColor>();
  colour->from = Color(1, 1, 1, 1);
  colour->to = Color(1, 0, 0, 1);
  // EaseInOut passes through 0.5 at half time, so the green channel is expected at the same value
  // as with a linear tween.
  colour->method = TweenMethod::EaseInOut;
  TweenScale* scale = go->AddComponent<TweenScale>();
  // Only the far end is set for scale and rotation. The halfway values 2 and 45 follow from a
  // default start of 1 and 0.
  scale->to = {3, 3, 3};
  TweenRotation* turn = go->AddComponent<TweenRotation>();
  turn->to = {0, 0, 90};
  GameObject* panelObject = GameObject::Create("panel", root->transform());
  Panel* panel = panelObject->AddComponent<Panel>();
  // The same component drives the panel's alpha here, on an object that was given no widget.
  TweenAlpha* panelAlpha = panelObject->AddComponent<TweenAlpha>();
  panelAlpha->from = 0;
  panelAlpha->to = 1;
  Frames(30);  // enabled tweens play as soon as they exist
  // The colour tween runs after the alpha tween on the same widget and sets alpha too.
  EXPECT_NEAR(go->GetComponent<Widget>()->color.g, 0.5f, 0.01f);
  EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 0.01f);
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 45.0f, 0.05f);
  EXPECT_NEAR(panel->alpha, 0.5f, 0.01f);
  // The colour tween would keep writing its own alpha of 1 over the fade. With it off, the alpha
  // tween's end value of 0 shows after 60 frames in all.
  colour->enabled = false;
  Frames(30);
  EXPECT_NEAR(go->GetComponent<Widget>()->alpha(), 0.0f, 1e-5f);
}

TEST_F(TweenTest, PlayTweenRestartsTheTweensBeneath) {
  GameObject* go = MakeWidget("frame", {0, 0});
  GameObject* child = MakeWidget("inner", {0, 0}, {10, 10}, 0, go);
  TweenPosition* t = MakeMover(child);
  PlayTween* play = go->AddComponent<PlayTween>();
  // The tween sits on the child and is disabled, while PlayTween is on the parent: Play reaches
  // down the hierarchy and starts it.
  play->Play(true);
  Frames(90);
  EXPECT_FLOAT_EQ(X(child), 100.0f);
  play->Play(true);  // from the start again
  // Read without stepping a frame: Play puts a finished tween back to its start value at once.
  EXPECT_FLOAT_EQ(X(child), 0.0f);
  EXPECT_TRUE(t->enabled);
}

class ClipTest : public UITest {
 protected:
  // "PopWinAnimation": the frame child scales from 0.1 to 1 in 0.3 s and fades in.
  Animation* MakePopUp() {
    // The clip's tracks name their target by a path relative to the object holding the Animation,
    // so "frame" must be a child of this one.
    GameObject* popup = GameObject::Create("popup", root->transform());
    frame = MakeWidget("frame", {0, 0}, {100, 100}, 0, popup);
    Animation* anim = popup->AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "PopWinAnimation";
    clip.length = 0.3f;
    AnimationTrack scale;
    scale.path = "frame";
    scale.property = AnimatedProperty::LocalScale;
    // The arguments are start time, start value, end time and end value; one curve serves all
    // three axes so that the scale stays uniform.
    scale.x = scale.y = scale.z = AnimationCurve::Linear(0, 0.1f, 0.3f, 1);
    AnimationTrack fade;
    fade.path = "frame";
    fade.property = AnimatedProperty::Alpha;
    // Alpha is a single number, so only the x curve is filled in.
    fade.x = AnimationCurve::Linear(0, 0, 0.3f, 1);
    clip.tracks = {scale, fade};
    anim->AddClip(clip);
    return anim;
  }
  float Scale() const { return frame->transform()->localScale().x; }
  // Null until MakePopUp has run, so Scale() must not be called before it.
  GameObject* frame = nullptr;
};

TEST_F(ClipTest, ForwardFromStartAndBackwardFromEnd) {
  Animation* anim = MakePopUp();
  AnimationState* state = (*anim)["PopWinAnimation"];
  ASSERT_NE(state, nullptr);
  EXPECT_FLOAT_EQ(state->length, 0.3f);

  // Time and speed are set before Play because Play applies the pose at state->time straight away.
  state->time = 0;
  state->speed = 1;
  ASSERT_TRUE(anim->Play("PopWinAnimation"));
  EXPECT_NEAR(Scale(), 0.1f, 1e-5f);  // applied at once
  Frames(9);
  // 9 frames are 0.15 s, half the clip: 0.1 + 0.9 * 0.5 = 0.55.
  EXPECT_NEAR(Scale(), 0.55f, 1e-4f);
  EXPECT_TRUE(anim->isPlaying());
  Frames(9);
  EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
  EXPECT_FALSE(anim->IsPlaying("PopWinAnimation"));
  EXPECT_NEAR(frame->GetComponent<Widget>()->alpha(), 1.0f, 1e-5f);

  // Closing: from the end, backwards; it reaches the start after the clip's length.
  state->time = state->length;
  // Backwards play counts down from state->time to 0, so the time was first moved to the end.
  state->speed = -1;
  anim->Play("PopWinAnimation");
  EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
  // The clip lasts 18 frames. After 17 the scale is near 0.15 and it still plays; the next frame
  // ends it at 0.1.
  Frames(17);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_GT(Scale(), 0.1f);
  Frames(1);
  EXPECT_NEAR(Scale(), 0.1f, 1e-4f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(frame->GetComponent<Widget>()->alpha(), 0.0f, 1e-4f);
}

TEST_F(ClipTest, StopMissingClipsAndAutomaticPlay) {
  Animation* anim = MakePopUp();
  anim->Play();
  Frames(3);
  // Stop rewinds the state's time to 0 but leaves the frame in the pose it had reached, so time
  // and pose differ from here on.
  anim->Stop();
  const float held = Scale();
  Frames(5);
  EXPECT_FLOAT_EQ(Scale(), held);  // stopped where it was
  EXPECT_FLOAT_EQ((*anim)["PopWinAnimation"]->time, 0.0f);

  LogCapture log;
  // An unknown name is not fatal: Play returns false and logs, and the lookup below gives null.
  EXPECT_FALSE(anim->Play("openbox"));
  EXPECT_EQ((*anim)["openbox"], nullptr);
  EXPECT_TRUE(log.Contains("no clip \"openbox\""));

  // Shown again, an automatic clip starts over.
  anim->playAutomatically = true;
  GameObject* popup = anim->gameObject();
  popup->SetActive(false);
  popup->SetActive(true);
  EXPECT_NEAR(Scale(), 0.1f, 1e-5f);
  EXPECT_TRUE(anim->isPlaying());

  // Time stopped: the clip waits, unless it runs on unscaled time.
  Time::timeScale = 0;
  Frames(30);
  EXPECT_NEAR(Scale(), 0.1f, 1e-5f);
  // The setting takes effect on a clip that is already playing. It goes on from time 0, so 9
  // frames bring it to 0.55.
  anim->ignoreTimeScale = true;
  Frames(9);
  EXPECT_NEAR(Scale(), 0.55f, 1e-4f);
  Time::timeScale = 1;
}

}  // namespace
}  // namespace engine::testing
