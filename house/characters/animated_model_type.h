#pragma once
// The kinds of wandering characters; the numbers are part of their saved unlock keys.
enum class AnimatedModelType { Male = 0, Female = 1, DogMale = 2, DogFamel = 3, BabyGirl = 4, BabyBoy = 5 };

// The kind's name as the enumerator reads ("DogFamel"); analytics sends it lower-cased.
constexpr const char* ToName(AnimatedModelType type) {
  switch (type) {
    case AnimatedModelType::Male:
      return "Male";
    case AnimatedModelType::Female:
      return "Female";
    case AnimatedModelType::DogMale:
      return "DogMale";
    case AnimatedModelType::DogFamel:
      return "DogFamel";
    case AnimatedModelType::BabyGirl:
      return "BabyGirl";
    case AnimatedModelType::BabyBoy:
      return "BabyBoy";
  }
  return "Unknown";
}
