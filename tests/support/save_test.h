// The fixture for the save system: an engine with nothing in its scene but a data saver that has loaded.
#pragma once

#include <fstream>

#include "game/save/data_saver.h"
#include "game/save/save_prefab.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace tallowin {

class SaveTest : public EngineTest {
protected:
    static constexpr float kStartingDollars = 300;

    // Starts the game again on what is in the data folder, without saving first.
    DataSaver& Start() {
        Restart();
        DataSaver& saver = Scene::Spawn([]() -> DataSaver& { return BuildDataSaver(NewObject()); });
        saver.e_OnCloudSaveInitialized.Subscribe(saver, [&saver](bool) { saver.LoadData(false); });
        saver.StartLoad();
        Step(2);
        EXPECT_TRUE(saver.IsDataLoaded());
        return saver;
    }

    DataSaver& StartAfresh() {
        engine.reset();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        return Start();
    }

    std::filesystem::path File(std::string_view name) const { return dataFolder.Path() / name; }
    static void Put(const std::filesystem::path& file, std::string_view text) { std::ofstream(file) << text; }
};

}  // namespace tallowin
