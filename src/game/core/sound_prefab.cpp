/*
 * Builds a child object for each bank, with its audio source and clips, and then the engine above
 * them. The order of the names and the order of the steps both matter, since the engine finds
 * clips by index and banks by searching its children.
 */
#include "game/core/sound_prefab.h"

#include "engine/audio/audio.h"

namespace tallowin {
namespace {

// Each clip is the file PREFIX_NAME; the names are in the order of the bank's enumeration.
void BuildBank(SceneObject& parent, ClipType type, const std::string& prefix,
               std::initializer_list<const char*> names) {
    SceneObject& object = parent.AddChild(prefix + " sounds");
    // The source goes on before the bank, whose OnCreated looks for it on this object. Only music
    // loops.
    object.Add<AudioSource>().loop = type == ClipType::MUSIC;
    auto& bank = object.Add<SoundBank>();
    bank.type = type;
    // The prefix "music" and the name "level1" give the clip music_level1.
    for (const char* name : names) bank.clips.push_back(&Audio::Get().Clip(prefix + "_" + name));
}

}  // namespace

SoundEngine& BuildSoundEngine(SceneObject& parent) {
    SceneObject& object = parent.AddChild("SoundEngine");
    BuildBank(object, ClipType::MUSIC, "music", {"default", "level1"});
    BuildBank(object, ClipType::WALK, "walk", {"0", "1"});
    BuildBank(object, ClipType::PLAYER, "player",
              {"open", "throw", "put_on_shelf", "drop", "scan", "cashier_drawer", "payment_ok", "payment_wrong", "bill",
               "coin", "pick_up", "terminal_start"});
    BuildBank(object, ClipType::GAMEPLAY, "gameplay", {"put_on_checkout", "tutorial_done"});
    BuildBank(object, ClipType::UI_EFFECT, "ui",
              {"terminal_click", "click", "show_shop", "notification", "completed", "wrong"});
    // Added last, because its OnCreated gathers the banks; with none in place, GetBank would
    // throw.
    return object.Add<SoundEngine>();
}

}  // namespace tallowin
