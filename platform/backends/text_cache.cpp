#include "platform/backends/text_cache.h"

#include <fmt/format.h>

#include <iterator>

namespace eng {

const TextTexture* TextCache::Get(std::string_view text, const TextLayoutRequest& request, long long frame) {
  if (text.empty() || !rasterizer_.Ready()) return nullptr;
  std::string key;
  key.reserve(text.size() + 32);
  fmt::format_to(std::back_inserter(key), "{}|{}|{}|{}|{}|{}|", request.pixelSize, request.bold ? 1 : 0,
                 request.italic ? 1 : 0, request.wrapWidth, static_cast<int>(request.align),
                 request.lineSpacing);
  key.append(text);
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
  if (!img.Empty()) {
    entry->texture.Upload(img, true, false);
    entry->size = {img.width, img.height};
  }
  const TextTexture* raw = entry.get();
  entries_.emplace(std::move(key), std::move(entry));
  return raw;
}

void TextCache::Trim(long long frame, long long maxIdleFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second->lastUsed > maxIdleFrames)
      it = entries_.erase(it);
    else
      ++it;
  }
}

}  // namespace eng
