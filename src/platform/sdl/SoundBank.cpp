#include "platform/sdl/SoundBank.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/sdl/SoundLibrary.h"
#include "platform/sdl/SoundSynth.h"

namespace Engine {

// SDL2_mixer, opened by the first bank that opens: headless runs have no sound and never load
// it, nor the decoder libraries it needs, which would cost every start several milliseconds.
struct Mixer {
    // decltype takes only the signature from the SDL_mixer header, so naming the function here
    // creates no link-time dependency on the library.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

// Clamps first, so out-of-range volumes cannot reach the mixer, then scales and truncates: with a
// maximum of 128, 0.5 gives 64 and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// A WAV file in memory, so the mixer converts the samples to the device's format itself.
std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int rate) {
    // Two bytes per sample, counting left and right separately: two samples, one stereo frame,
    // give 4 data bytes and a 48-byte buffer after the 44-byte header.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    // Written into a buffer of its final size (growing it piecewise trips a compiler warning).
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataSize));
    std::size_t at = 0;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the host: 0x1234
    // in 2 bytes becomes 34 12.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36 plus
    // the data.
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);  // stereo
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: each frame is 2 channels of 2 bytes, so this and the block size of 4 below
    // must change together with the channel count or sample width.
    put(static_cast<std::uint32_t>(rate) * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (std::int16_t s : samples)
        put(static_cast<std::uint16_t>(s), 2);
    return out;
}

struct LoadedMixer {
    Mixer functions;
    bool bound = false;
    std::string error;
};

const LoadedMixer& Loaded() {
    static const LoadedMixer loaded = [] {
        LoadedMixer l;
        Mixer& f = l.functions;
#ifdef __EMSCRIPTEN__
        // The page links the mixer: it cannot open a shared library.
#define QUADRIX_BIND(name) (f.name = &Mix_##name)
#else
        SharedLibrary lib("libSDL2_mixer-2.0.so.0");
#define QUADRIX_BIND(name) lib.Bind(f.name, "Mix_" #name)
#endif
        l.bound = QUADRIX_BIND(OpenAudio) && QUADRIX_BIND(CloseAudio) &&
                  QUADRIX_BIND(AllocateChannels) && QUADRIX_BIND(ReserveChannels) &&
                  QUADRIX_BIND(LoadWAV) && QUADRIX_BIND(LoadWAV_RW) && QUADRIX_BIND(FreeChunk) &&
                  QUADRIX_BIND(PlayChannel) && QUADRIX_BIND(Volume) && QUADRIX_BIND(HaltChannel) &&
                  QUADRIX_BIND(Pause) && QUADRIX_BIND(Resume) && QUADRIX_BIND(Paused) &&
                  QUADRIX_BIND(Playing);
#undef QUADRIX_BIND
#ifndef __EMSCRIPTEN__
        l.error = lib.Error();
#endif
        return l;
    }();
    return loaded;
}

std::vector<std::uint8_t> Synthesized(const SoundLibrary::Clip& clip) {
    if (clip.description.tones.empty())
        return {};
    return WavBytes(SoundSynth::Synthesize(clip.description), SoundSynth::kSampleRate);
}

}  // namespace

SoundBank::~SoundBank() {
    if (!open_)
        return;
    // Channels stop before their chunks are freed, and the device closes last, so nothing is
    // playing from memory that is going away.
    mix_->HaltChannel(-1);
    for (auto& [_, chunk] : chunks_)
        mix_->FreeChunk(chunk);
    mix_->CloseAudio();
}

std::vector<std::string> SoundBank::Open() {
    std::vector<std::string> problems;
    const std::vector<SoundLibrary::Clip> clips = SoundLibrary::LoadAll(problems);
    for (const std::string& p : problems)
        Log::Error(p);
    const LoadedMixer& mixer = Loaded();
    if (!mixer.bound) {
        Log::Warning("No sound: cannot load the mixer: " + mixer.error);
        return problems;
    }
    mix_ = &mixer.functions;
    // The device opens when the first sound plays: an open device (and SDL's device watch)
    // keeps threads waking on a screen that makes no sound.
    for (const SoundLibrary::Clip& clip : clips) {
        Prepared p{clip, {}};
        // A recording is read when the device opens; its description is the fallback then.
        if (!clip.recording)
            p.wav = Synthesized(clip);
        prepared_.push_back(std::move(p));
    }
    return problems;
}

bool SoundBank::OpenDevice() {
    if (open_ || mix_ == nullptr || deviceTried_)
        return open_;
    deviceTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mix_->OpenAudio(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: cannot open the audio device: ") + Mix_GetError());
        // Nothing will play: SDL's watch for new devices would only keep a thread waking.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    mix_->AllocateChannels(kChannels);
    mix_->ReserveChannels(1);  // channel 0 is the music loop
    for (Prepared& p : prepared_) {
        const SoundLibrary::Clip& clip = p.clip;
        Mix_Chunk* chunk = nullptr;
        if (clip.recording) {
            chunk = mix_->LoadWAV(clip.recording->string().c_str());
            if (chunk == nullptr) {
                Log::Warning("Cannot load " + clip.recording->string() + ": " + Mix_GetError());
                p.wav = Synthesized(clip);
            }
        }
        if (chunk == nullptr && !p.wav.empty()) {
            chunk = mix_->LoadWAV_RW(
                SDL_RWFromConstMem(p.wav.data(), static_cast<int>(p.wav.size())), 1);
        }
        if (chunk != nullptr)
            chunks_[clip.name] = chunk;
    }
    prepared_.clear();
    return true;
}

bool SoundBank::Play(std::string_view clip, float volume) {
    if (!OpenDevice())
        return false;
    const auto it = chunks_.find(clip);
    if (it == chunks_.end())
        return false;
    const int channel = mix_->PlayChannel(-1, it->second, 0);
    if (channel < 0)
        return false;
    mix_->Volume(channel, MixerVolume(volume));
    return true;
}

void SoundBank::PlayOneShot(std::string_view clip, float volume) {
    // Warns only for an unknown clip on an open bank, not when the channels are full. Just the
    // last missing name is remembered, so a repeated name logs once, but two alternating names log
    // every time.
    if (!Play(clip, volume) && open_ && !Has(clip) && lastMissing_ != clip) {
        lastMissing_ = std::string(clip);
        Log::Warning("No sound clip \"" + lastMissing_ + "\"");
    }
}

void SoundBank::PlayMusic(std::string_view clip, float volume, bool loop) {
    musicClip_ = std::string(clip);
    if (!OpenDevice())
        return;
    const auto it = chunks_.find(clip);
    if (it == chunks_.end()) {
        Log::Warning("No music clip \"" + musicClip_ + "\"");
        mix_->HaltChannel(kMusicChannel);
        return;
    }
    mix_->Volume(kMusicChannel, MixerVolume(volume));
    mix_->PlayChannel(kMusicChannel, it->second, loop ? -1 : 0);
}

void SoundBank::PauseMusic() {
    if (open_)
        mix_->Pause(kMusicChannel);
}

void SoundBank::ResumeMusic() {
    if (open_)
        mix_->Resume(kMusicChannel);
}

bool SoundBank::IsMusicPlaying() const {
    // The mixer counts a paused channel as playing, so both queries are needed to tell running
    // music from paused music.
    return open_ && mix_->Playing(kMusicChannel) != 0 && mix_->Paused(kMusicChannel) == 0;
}

bool SoundBank::IsMusicPaused() const {
    // Paused alone is not enough, since a channel halted while paused can still report as paused.
    return open_ && mix_->Playing(kMusicChannel) != 0 && mix_->Paused(kMusicChannel) != 0;
}

void SoundBank::SetMusicVolume(float volume) {
    if (open_)
        mix_->Volume(kMusicChannel, MixerVolume(volume));
}

void SoundBank::StopMusic() {
    musicClip_.clear();
    if (open_)
        mix_->HaltChannel(kMusicChannel);
}

void SoundBank::StopAll() {
    // Channel -1 means all of them, music included; unlike StopMusic, this leaves the music clip's
    // name in place.
    if (open_)
        mix_->HaltChannel(-1);
}

}  // namespace Engine
