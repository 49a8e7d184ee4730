#pragma once
// The strength of a haptic impact.
enum class HapticImpact { Light = 0, Medium = 1, Heavy = 2 };
