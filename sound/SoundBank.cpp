/*
 * Puts a streaming OggSound in the music slot and a plain Sound in the others, so that loading,
 * playing and stopping run through the same virtual calls.
 */
#include "SoundBank.h"

#include "OggSound.h"

SoundBank::SoundBank()
{
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        if (slot == SoundMusic)
            sounds[slot] = std::make_unique<OggSound>();
        else
            sounds[slot] = std::make_unique<Sound>();
    }
}

void SoundBank::LoadAll(const std::function<std::string(const std::string& fileName)>& pathOf)
{
    for (const SoundSlot slot : loadOrder)
        sounds[slot]->load(pathOf(fileNames[slot]));
}

void SoundBank::SetMusic(bool on)
{
    if (on)
        music().play();
    else
        music().stop();
}

void SoundBank::KeepMusicAlive(bool musicOn)
{
    if (musicOn && !music().isPlaying())
        music().play();
}
