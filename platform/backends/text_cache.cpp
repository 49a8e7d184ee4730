/*
 * Memoises the rasterizer's results in two independent maps that share one key format: layouts for
 * callers that need only sizes, such as the best-fit search, and textures for drawing. Both
 * lookups stamp the entry with the caller's frame number, and Trim drops what has gone without a
 * stamp for too long.
 */
#include "platform/backends/text_cache.h"

#include <fmt/format.h>

#include <iterator>

namespace eng {

namespace {

std::string KeyOf(std::string_view text, const TextLayoutRequest& request) {
  std::string key;
  key.reserve(text.size() + 32);
  fmt::format_to(std::back_inserter(key), "{}|{}|{}|{}|{}|{}|", request.pixelSize, request.bold ? 1 : 0,
                 request.italic ? 1 : 0, request.wrapWidth, static_cast<int>(request.align),
                 request.lineSpacing);
  // The text goes last because it may itself contain '|'; the fields before it are numbers, so two
  // different requests cannot run together into one key.
  key.append(text);
  return key;
}

template <class Map>
void DropIdle(Map& map, long long frame, long long maxIdleFrames) {
  for (auto it = map.begin(); it != map.end();) {
    if (frame - it->second.lastUsed > maxIdleFrames)
      it = map.erase(it);
    else
      ++it;
  }
}

}  // namespace

TextBlock TextCache::Block(std::string_view text, const TextLayoutRequest& request, long long frame) {
  if (text.empty() || !rasterizer_.Ready()) return {};
  std::string key = KeyOf(text, request);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    MeasuredBlock m;
    m.block.size = rasterizer_.Measure(text, request);
    m.block.lineHeight = rasterizer_.LineHeight(request);
    m.block.lineCount = static_cast<int>(rasterizer_.BreakLines(text, request).size());
    it = blocks_.emplace(std::move(key), m).first;
  }
  it->second.lastUsed = frame;
  return it->second.block;
}

const TextTexture* TextCache::Get(std::string_view text, const TextLayoutRequest& request, long long frame) {
  if (text.empty() || !rasterizer_.Ready()) return nullptr;
  std::string key = KeyOf(text, request);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second->lastUsed = frame;
    return it->second.get();
  }
  auto entry = std::make_unique<TextTexture>();
  ImageRgba img = rasterizer_.Rasterize(text, request);
  ++rasterizations_;
  entry->lastUsed = frame;
  entry->lineHeight = rasterizer_.LineHeight(request);
  entry->lineCount = static_cast<int>(rasterizer_.BreakLines(text, request).size());
  // A text that gives no picture, such as one of line breaks alone, is still stored with size
  // zero, so later calls do not rasterise it again.
  if (!img.Empty()) {
    entry->texture.Upload(img, true, false);
    entry->size = {img.width, img.height};
  }
  // The map owns the texture through a unique_ptr, so this pointer survives rehashing but not the
  // Trim that drops the entry.
  const TextTexture* raw = entry.get();
  entries_.emplace(std::move(key), std::move(entry));
  return raw;
}

void TextCache::Trim(long long frame, long long maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With a limit of 300, an entry last used at frame 100 stays at frame 400 and goes at 401.
    if (frame - it->second->lastUsed > maxIdleFrames)
      it = entries_.erase(it);
    else
      ++it;
  }
  DropIdle(blocks_, frame, maxIdleFrames);
}

}  // namespace eng
