#pragma once
// Haptic impacts. The desktop has no actuator, so the local service reports no support.
namespace eng {

enum class HapticStrength { Light = 0, Medium = 1, Heavy = 2 };

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual bool IsSupported() const = 0;
  virtual void Impact(HapticStrength strength) = 0;
};

}  // namespace eng
