#pragma once
// The store economy: time-travel offers and free diamonds. Remote key "store_settings".
#include <vector>

#include "platform/json/json_fields.h"

struct StoreData {
  std::vector<int> TimeTravelSec = {1000, 5000, 12000, 30000};   // seconds of each offer
  std::vector<int> TimeTravelDiamondsPrice = {15, 50, 75, 100};  // price of each offer, same index
  int timeTravelUsingAdsec = 90;                                 // seconds of the advertisement offer
  int diamondsUsingAd = 5;                                       // diamonds of one free-diamond advertisement

  DW_JSON_FIELDS(StoreData, TimeTravelSec, TimeTravelDiamondsPrice, timeTravelUsingAdsec, diamondsUsingAd)
};
