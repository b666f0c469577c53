/*
 * Adds the cloud store to the parent before the data saver, each as its own child object.
 */
#include "game/save/save_prefab.h"

#include "game/save/data_saver.h"
#include "sdk/folder_cloud_store.h"

namespace tallowin {

DataSaver& BuildDataSaver(SceneObject& parent) {
    parent.AddChild("CloudStore").Add<FolderCloudStore>();
    return parent.AddChild("DataSaver").Add<DataSaver>();
}

}  // namespace tallowin
