#pragma once

#include <string>

namespace Tessera {

/// Which clip each sound of the game plays (asset "AudioClips"); the clips themselves are
/// sound assets found by these names.
struct AudioClipNames {
    float lowAudioDefaultVolume = 0.1f;
    std::string btnPressSound = "ButtonPress";
    std::string addGemsSound = "AddGems";
    std::string addScoreSoundChord = "AddScoreChord";
    std::string addGemsSoundChord = "AddGemsChord";
    std::string blockPickSound = "BlockPick";
    std::string blockPlaceSound = "BlockPlace";
    std::string blockResetSound = "BlockReset";
    std::string lineBreakSound1 = "LineBreak1";
    std::string lineBreakSound2 = "LineBreak2";
    std::string lineBreakSound3 = "LineBreak3";
    std::string lineBreakSound4 = "LineBreak4";
    std::string BGMusicMain = "BGMusicMain";
    /// The sounds of the moments added to play; empty: silent.
    std::string streakSound;
    std::string newBestSound;
    std::string bombTickSound;
    std::string bombExplodeSound;
    std::string clockTickSound;

    template <class V>
    void Visit(V& v) {
        v("lowAudioDefaultVolume", lowAudioDefaultVolume);
        v("btnPressSound", btnPressSound);
        v("addGemsSound", addGemsSound);
        v("addScoreSoundChord", addScoreSoundChord);
        v("addGemsSoundChord", addGemsSoundChord);
        v("blockPickSound", blockPickSound);
        v("blockPlaceSound", blockPlaceSound);
        v("blockResetSound", blockResetSound);
        v("lineBreakSound1", lineBreakSound1);
        v("lineBreakSound2", lineBreakSound2);
        v("lineBreakSound3", lineBreakSound3);
        v("lineBreakSound4", lineBreakSound4);
        v("BGMusicMain", BGMusicMain);
        v("streakSound", streakSound);
        v("newBestSound", newBestSound);
        v("bombTickSound", bombTickSound);
        v("bombExplodeSound", bombExplodeSound);
        v("clockTickSound", clockTickSound);
    }
};

}  // namespace Tessera
