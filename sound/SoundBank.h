#pragma once

#include "GameTypes.h"
#include "Sound.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

// The application's twelve sounds: eleven effects and the music, by slot.
class SoundBank {
  public:
    // The file of each slot, by slot number.
    static constexpr std::array<const char*, SoundSlotCount> fileNames{
        "4-3.wav", "4-2.wav", "6-2.wav", "6-1.wav", "5-3.wav", "5-2.wav",
        "4-5.wav", "4-4.wav", "7-1.wav", "7-2.wav", "7-3.wav", "music.ogg"};
    // The order in which the slots are loaded.
    static constexpr std::array<SoundSlot, SoundSlotCount> loadOrder{
        SoundMove,        SoundPress,       SoundWin,       SoundPath,
        SoundButtonClick, SoundButtonHover, SoundMenuClick, SoundMenuHover,
        SoundHintStart,   SoundHintDone,    SoundHintAbort, SoundMusic};

    // Twelve empty sounds (the music slot decodes Ogg Vorbis). Opens the audio device.
    SoundBank();

    // Loads every slot, in load order, from the path that `pathOf` gives for its file name.
    void LoadAll(const std::function<std::string(const std::string& fileName)>& pathOf);

    Sound& operator[](SoundSlot slot) { return *sounds[slot]; }
    const Sound& operator[](SoundSlot slot) const { return *sounds[slot]; }
    Sound& music() { return *sounds[SoundMusic]; }

    // Starts the music when `on`, stops it otherwise.
    void SetMusic(bool on);
    // Called on every board paint: the music loops by being started again whenever it has
    // ended while the music setting is on.
    void KeepMusicAlive(bool musicOn);

  private:
    std::array<std::unique_ptr<Sound>, SoundSlotCount> sounds;
};
