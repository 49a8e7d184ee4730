#pragma once
// Switches for advertiser tracking by the ad networks and by the social network. This build asks for
// no tracking consent of its own, so both do nothing.

class MyAdvertiserTrackingUtilityForAdNetwork {
 public:
  static void SetAdvertiserTrackingEnabled(bool enable) {}
};

class MyAdvertiserTrackingUtilityForSocialNetwork {
 public:
  static void SetAdvertiserTrackingEnabled(bool enable) {}
};
