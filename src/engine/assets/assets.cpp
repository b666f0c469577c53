#include "engine/assets/assets.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/assets/gltf_loader.h"
#include "engine/assets/image_file.h"
#include "engine/assets/model_instance.h"
#include "engine/scene/scene.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

constexpr int kBackgroundLoadFrames = 2;

// Makes `decode`'s complaint name the file. May run on any thread.
template <class Decode>
auto DecodeFile(const std::filesystem::path& path, const std::string& bytes, Decode decode) {
    try {
        return decode(bytes);
    } catch (const std::exception& error) {
        throw FatalError("{}: {}", path.string(), error.what());
    }
}

}  // namespace

bool Assets::Exists(const std::filesystem::path& relativePath) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / relativePath, ignored);
}

std::string Assets::Read(const std::filesystem::path& relativePath) const {
    std::optional<std::string> bytes = ReadFile(folder / relativePath);
    if (!bytes) throw FatalError("{}: missing or unreadable", (folder / relativePath).string());
    return std::move(*bytes);
}

DataNode Assets::Data(std::string_view name) const {
    const std::filesystem::path path = folder / fmt::format("data/{}.json", name);
    return {LoadJsonAsset(path), path.string()};
}

Sprite Assets::Picture(const std::string& name) {
    Sprite& picture = pictures[name];
    if (!picture) {
        const std::string file = fmt::format("textures/{}.png", name);
        Bitmap bitmap = DecodeFile(folder / file, Read(file), DecodeImage);
        picture.texture = std::make_shared<Texture>(std::move(bitmap), Texture::Mipmaps::Yes);
    }
    return picture;
}

void Assets::Preload(const std::string& name) {
    if (models.contains(name)) return;
    const std::string file = fmt::format("models/{}.glb", name);
    // The task keeps what it was given for as long as the model is kept, so the file's bytes are moved out of it and
    // let go of as soon as they are parsed.
    auto parse = [path = folder / file, bytes = Read(file)]() mutable {
        const std::string parsed = std::move(bytes);
        return DecodeFile(path, parsed, ParseGltf);
    };
    models.emplace(name, std::async(std::launch::async, std::move(parse)));
}

const Model& Assets::GetModel(const std::string& name) {
    Preload(name);
    const std::shared_future<Model>& model = models.at(name);
    if (parsedModels.insert(name).second) {
        model.wait();
        // The parse ran on a thread of its own, and what the file reader let go stays with that thread's heap until
        // it is handed back.
        malloc_trim(0);
    }
    return model.get();
}

Routine Assets::LoadInBackground(std::string name) {
    Preload(name);
    for (int frame = 0; frame < kBackgroundLoadFrames; ++frame) co_await NextFrame();
}

SceneObject& Assets::Instantiate(const std::string& name, SceneObject* parent) {
    const Model& model = GetModel(name);
    SceneObject& root = parent ? parent->AddChild(name) : Scene::Get().Add(name);
    BuildModelInstance(root, model, layers);
    return root;
}

}  // namespace tallowin
