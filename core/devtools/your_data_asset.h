#pragma once
// An empty data asset type: an authoring starting point that nothing uses.
class YourDataAsset {};
