#pragma once
// Frame-by-frame sprite animations (flipbooks) on one sprite display. Each named animation shows its
// sprites at a fixed rate, once or looping; triggers send a named message (SendMessage on the object and
// every object above it) when a frame is reached. Frames are written through ISpriteSetter, so the same
// animator drives a world sprite or a canvas image.
//
//   auto* anim = go->AddComponent<SpriteAnimator>();
//   anim->animations.push_back({"Walk", 12, walkFrames, {{3, "OnStep"}}});
//   anim->Play("Walk", true, 0);
//
// An animation with no frames, a rate of 0 or less, or a start frame outside its frames is refused with
// a log line: it would index past its frames.
#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class SpriteAnimator : public eng::Component {
  DW_COMPONENT(SpriteAnimator)

 public:
  struct AnimationTrigger {
    int frame = 0;
    std::string name;
  };

  struct Animation {
    std::string name = "Default";
    int fps = 24;
    std::vector<eng::SpriteHandle> frames;
    std::vector<AnimationTrigger> triggers;

    void Reset() {
      fps = 24;
      name = "Default";
    }
  };

  class ISpriteSetter {
   public:
    virtual ~ISpriteSetter() = default;
    virtual eng::SpriteHandle sprite() const = 0;
    virtual void set_sprite(eng::SpriteHandle sprite) = 0;
  };

  // Where frames are shown; taken from the object's own setter at creation when unset.
  ISpriteSetter* spriteComponant = nullptr;
  std::vector<Animation> animations;
  std::string playAnimationOnStart;
  bool defaultStartInLoop = true;

  bool playing() const { return playing_; }
  // nullptr when none is playing (a finished one-shot included).
  const Animation* currentAnimation() const { return current_; }
  int currentFrame() const { return currentFrame_; }
  bool loop() const { return loop_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts the animation unless it is the current one; an unknown name logs a warning.
  void Play(const std::string& name, bool loop = true, int startFrame = 0);
  // Starts the animation even when it is the current one; an unknown name does nothing.
  void ForcePlay(const std::string& name, bool loop = true, int startFrame = 0);
  void PlayDefault();
  // From one of `otherNames`, keeps the current frame index; otherwise starts at `wantFrame`.
  void SlipPlay(const std::string& name, int wantFrame, const std::vector<std::string>& otherNames);
  bool IsPlaying(const std::string& name) const;
  Animation* GetAnimation(const std::string& name);
  // 1 when the local X scale is zero or positive, else -1.
  int GetFacing() const;
  void FlipTo(float dir);
  // Faces the world position.
  void FlipTo(const glm::vec3& position);

 private:
  eng::Routine PlayAnimation(int index);
  void ShowFrame();
  void NextFrame();
  void SendUpwards(const std::string& message);

  bool playing_ = false;
  const Animation* current_ = nullptr;
  int currentFrame_ = 0;
  bool loop_ = false;
  eng::Transform* transform_ = nullptr;
};

// Shows the frames on a world sprite renderer.
class SpriteRendererSpriteAnimation : public eng::Component, public SpriteAnimator::ISpriteSetter {
  DW_COMPONENT(SpriteRendererSpriteAnimation)

 public:
  eng::Ref<eng::SpriteRenderer> image;
  eng::SpriteHandle sprite() const override { return image ? image->sprite : nullptr; }
  void set_sprite(eng::SpriteHandle s) override {
    if (image) image->sprite = std::move(s);
  }
};

// Shows the frames on a canvas image.
class UIImageSpriteAnimation : public eng::Component, public SpriteAnimator::ISpriteSetter {
  DW_COMPONENT(UIImageSpriteAnimation)

 public:
  eng::Ref<eng::Image> image;
  eng::SpriteHandle sprite() const override { return image ? image->GetSprite() : nullptr; }
  void set_sprite(eng::SpriteHandle s) override {
    if (image) image->SetSprite(std::move(s));
  }
};
