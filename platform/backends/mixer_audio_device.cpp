/*
 * Carries out the audio model's commands on SDL_mixer channels. Play stops any voice with the same
 * id, fetches or makes a converted copy of the clip, starts it on a free channel and records the
 * pairing in voices_ and channelOwner_; later commands act on a channel only while it still
 * belongs to their voice. Mixer chunks point into the converted bytes without copying them, so
 * those bytes have to outlive playback. EndFrame prunes conversions whose clip is gone and that no
 * recorded voice uses.
 */
#include "platform/backends/mixer_audio_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_system.h"
#include "platform/log/log.h"

namespace eng {

namespace {
// Pitches are rounded to this step, so a slowly changing pitch does not convert a clip each frame.
constexpr float kPitchStep = 0.05f;
}  // namespace

// When the query reports no open device, the member defaults (44100 Hz, 16-bit, stereo) stay in
// force.
MixerAudioDevice::MixerAudioDevice(int channels) {
  int freq = 0, chans = 0;
  Uint16 fmt = 0;
  if (Mix_QuerySpec(&freq, &fmt, &chans) != 0) {
    frequency_ = freq;
    format_ = fmt;
    channels_ = chans;
  }
  // Bytes for one sample on all output channels: 16-bit stereo gives 4.
  frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
  // The table is sized by what the mixer granted, which may differ from the request. An owner of 0
  // marks a channel as free.
  const int n = Mix_AllocateChannels(std::max(1, channels));
  channelOwner_.assign(static_cast<size_t>(n), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Halting comes first because the channels read from memory that is released next; -1 means all
  // of them.
  Mix_HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.offsetChunk) Mix_FreeChunk(v.offsetChunk);
  for (auto& [key, c] : clips_)
    if (c->chunk) Mix_FreeChunk(c->chunk);
}

// The returned pointer belongs to clips_ and lasts until its entry is erased. Null means an empty
// clip or a failed conversion.
MixerAudioDevice::Converted* MixerAudioDevice::Convert(const std::shared_ptr<const AudioClip>& clip,
                                                       float pitch) {
  if (!clip || clip->GetSampleFrames() == 0) return nullptr;
  // Pitch 1.02 is 20.4 steps and shares bucket 20 with pitch 1, while 1.03 rounds to 21.
  const int bucket = std::max(1, static_cast<int>(std::lround(pitch / kPitchStep)));
  const auto key = std::make_pair(clip.get(), bucket);
  auto it = clips_.find(key);
  if (it != clips_.end()) {
    if (auto held = it->second->clip.lock(); held == clip) return it->second.get();
    // The address belongs to a new clip now; the old conversion is stale.
    Mix_FreeChunk(it->second->chunk);
    clips_.erase(it);
  }
  // A higher pitch is the same samples taken as coming at a higher rate.
  const int sourceRate =
      std::max(1000, static_cast<int>(std::lround(clip->GetFrequency() * bucket * kPitchStep)));
  // At pitch 2 the bucket is 40, so a 44100 Hz clip is declared as 88200 Hz and its copy lasts
  // half as long.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->GetChannels()), sourceRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warning("Audio: clip \"{0}\" cannot be converted: {1}", clip->GetName(), SDL_GetError());
    return nullptr;
  }
  const std::vector<float>& samples = clip->GetSamples();
  const size_t inBytes = samples.size() * sizeof(float);
  // SDL converts in place and may need len_mult times the input size while it works.
  std::vector<std::uint8_t> buffer(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(buffer.data(), samples.data(), inBytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("Audio: clip \"{0}\" cannot be converted: {1}", clip->GetName(), SDL_GetError());
    return nullptr;
  }
  // Trimmed before the chunk is made, since the chunk keeps the data pointer and length. Moving
  // the vector or its owner afterwards leaves the storage where it is.
  buffer.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  auto c = std::make_unique<Converted>();
  c->clip = clip;
  c->bytes = std::move(buffer);
  c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
  ++conversions_;
  Converted* raw = c.get();
  clips_[key] = std::move(c);
  return raw;
}

// Unknown voices are ignored, so Play can call this without checking.
void MixerAudioDevice::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  const int ch = it->second.channel;
  // A finished channel may already sound another voice: only its owner halts it.
  if (ch >= 0 && ch < static_cast<int>(channelOwner_.size()) && channelOwner_[ch] == voice) {
    Mix_HaltChannel(ch);
    channelOwner_[ch] = 0;
  }
  // Freed after the halt, as the channel may have been reading it.
  if (it->second.offsetChunk) Mix_FreeChunk(it->second.offsetChunk);
  voices_.erase(it);
}

void MixerAudioDevice::Execute(const AudioCommand& c) {
  switch (c.type) {
    case AudioCommandType::Play: {
      Stop(c.voice);
      Converted* conv = Convert(c.clip, c.pitch > 0.0f ? c.pitch : 1.0f);
      if (!conv || !conv->chunk) return;
      Voice v;
      v.source = conv;
      Mix_Chunk* chunk = conv->chunk;
      // Frames of the converted copy per second of clip position. At pitch 2 on a 44100 Hz device
      // that is 22050, so position 1 s in 16-bit stereo is byte 88200. Truncating to whole frames
      // before multiplying keeps the offset on a frame boundary.
      const double rate = static_cast<double>(frequency_) / std::max(0.05, static_cast<double>(c.pitch));
      const size_t offset =
          static_cast<size_t>(std::max(0.0, c.position) * rate) * static_cast<size_t>(frameBytes_);
      // A loop over a view of the tail would repeat just the tail, so looping voices take the
      // whole chunk.
      if (offset > 0 && !c.loop) {
        if (offset >= conv->bytes.size()) return;  // already over
        v.offsetChunk =
            Mix_QuickLoad_RAW(conv->bytes.data() + offset, static_cast<Uint32>(conv->bytes.size() - offset));
        chunk = v.offsetChunk;
      }
      // Channel -1 asks for any free one; a loop count of -1 repeats without end.
      v.channel = Mix_PlayChannel(-1, chunk, c.loop ? -1 : 0);
      // Nothing is recorded for a voice that found no channel, so later commands for it do
      // nothing. The warning is logged once per device.
      if (v.channel < 0) {
        if (!warnedFull_) Log::Warning("Audio: every mixer channel is busy; a sound is skipped");
        warnedFull_ = true;
        if (v.offsetChunk) Mix_FreeChunk(v.offsetChunk);
        return;
      }
      if (v.channel < static_cast<int>(channelOwner_.size())) channelOwner_[v.channel] = c.voice;
      // Volume 0.5 becomes 64 of the mixer's 128.
      Mix_Volume(v.channel,
                 std::clamp(static_cast<int>(std::lround(c.volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
      voices_[c.voice] = v;
      return;
    }
    case AudioCommandType::Stop:
      Stop(c.voice);
      return;
    case AudioCommandType::Pause:
    case AudioCommandType::Resume:
    case AudioCommandType::Update: {
      auto it = voices_.find(c.voice);
      if (it == voices_.end()) return;
      const int ch = it->second.channel;
      // The sound may have ended and its channel gone to another voice, which must not be paused
      // or changed in its place.
      if (ch < 0 || ch >= static_cast<int>(channelOwner_.size()) || channelOwner_[ch] != c.voice) return;
      if (c.type == AudioCommandType::Pause) Mix_Pause(ch);
      if (c.type == AudioCommandType::Resume) Mix_Resume(ch);
      if (c.type == AudioCommandType::Update)
        Mix_Volume(ch,
                   std::clamp(static_cast<int>(std::lround(c.volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
      return;
    }
  }
}

void MixerAudioDevice::EndFrame(const AudioSystem& system) {
  // Now and then, drop conversions of clips nobody holds any more.
  if (++frames_ % 600 != 0) return;
  for (auto it = clips_.begin(); it != clips_.end();) {
    if (it->second->clip.expired()) {
      // A voice stays recorded until it is stopped or replaced, so its conversion is kept even
      // after the clip has expired.
      const void* conv = it->second.get();
      const bool inUse =
          std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) { return v.second.source == conv; });
      if (!inUse) {
        Mix_FreeChunk(it->second->chunk);
        it = clips_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace eng
