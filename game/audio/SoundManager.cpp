/*
 * Fills the clip fields from asset paths in the template and passes play and stop requests on to
 * the AudioManager, which is looked up afresh on each call and not kept here.
 */
#include "game/audio/SoundManager.h"

#include "game/core/Singleton.h"

#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"

namespace ringside {
namespace {

using ClipField = eng::AudioClipPtr SoundManager::*;

// The lambda captures the member pointer by value, so one reader serves any clip field after this
// call returns.
void addClip(eng::Fields<SoundManager>& f, const char* name, ClipField field) {
    f.custom(name, [field](SoundManager& m, const eng::Json& j, eng::BuildContext& ctx) {
        std::string path;
        if (!j.is_null()) eng::fields::read(j, path, ctx);
        // A JSON null leaves the path empty, and an empty path sets the field to null without a
        // lookup.
        m.*field = path.empty() ? nullptr : eng::findAudioClip(path);
    });
}

}  // namespace

void SoundManager::describe(eng::Fields<SoundManager>& f) {
    addClip(f, "bgHipHopMusic", &SoundManager::bgHipHopMusic);
    addClip(f, "bgStadiumAmosphere", &SoundManager::bgStadiumAmosphere);
    addClip(f, "sfxBell", &SoundManager::sfxBell);
    addClip(f, "sfxBubble", &SoundManager::sfxBubble);
    addClip(f, "sfxClick", &SoundManager::sfxClick);
    addClip(f, "sfxComplete", &SoundManager::sfxComplete);
    addClip(f, "sfxParrot", &SoundManager::sfxParrot);
    addClip(f, "sfxPunch", &SoundManager::sfxPunch);
    addClip(f, "sfxUnlock", &SoundManager::sfxUnlock);
}
ENG_REGISTER_COMPONENT(SoundManager);

void SoundManager::Play(AUDIO_KIND kind, const eng::AudioClipPtr& clip, bool isLoop) {
    AudioManager* audio = Singleton<AudioManager>::Instance();
    // A null clip stops here, so a repetition already running goes on untouched.
    if (audio && clip) audio->Play(kind, clip, isLoop);
}

void SoundManager::Stop(AUDIO_KIND kind) {
    if (AudioManager* audio = Singleton<AudioManager>::Instance()) audio->Stop(kind);
}

}  // namespace ringside
