// The files of the assets folder, by name. Models and pictures are loaded on first use and kept. A file that is
// missing or malformed throws FatalError with its path.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/data_node.h"
#include "engine/assets/model.h"
#include "engine/scene/scene_object.h"
#include "platform/service.h"

namespace tallowin {

class Assets : public Service<Assets> {
public:
    explicit Assets(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Exists(const std::filesystem::path& relativePath) const;
    std::string Read(const std::filesystem::path& relativePath) const;
    // data/NAME.json
    DataNode Data(std::string_view name) const;
    // textures/NAME.png
    Sprite Picture(const std::string& name);

    // models/NAME.glb
    const Model& GetModel(const std::string& name);
    // Starts reading a model on another thread.
    void Preload(const std::string& name);
    // Preloads, and waits a fixed number of frames, so that the game plays the same however fast the disk is.
    Routine LoadInBackground(std::string name);

    // A new object named after the model, with a child for every node and the components that the nodes ask for.
    // Like any new component they sleep until the scene wakes them.
    SceneObject& Instantiate(const std::string& name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const std::string& name, SceneObject& parent) { return Instantiate(name, &parent); }

    // Says what a node's "layer" property stands for.
    void NameLayer(std::string name, Layer layer) { layers[std::move(name)] = layer; }

private:
    std::filesystem::path folder;
    std::map<std::string, std::shared_future<Model>> models;
    std::set<std::string> parsedModels;
    std::map<std::string, Sprite> pictures;
    std::map<std::string, Layer> layers{{"default", kDefaultLayer}};
};

}  // namespace tallowin
