#pragma once
// The kinds of wandering characters; the numbers are part of their saved unlock keys.
enum class AnimatedModelType { Male = 0, Female = 1, DogMale = 2, DogFamel = 3, BabyGirl = 4, BabyBoy = 5 };
