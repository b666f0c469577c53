// Puts the save system into the scene.
#pragma once

namespace tallowin {

class DataSaver;
class SceneObject;

// The data saver, with the cloud store that it mirrors to. Nothing is loaded until it is asked to.
DataSaver& BuildDataSaver(SceneObject& parent);

}  // namespace tallowin
