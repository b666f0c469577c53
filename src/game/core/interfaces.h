// Small roles that objects of different features share, so that whoever needs the role need not know the feature.
#pragma once

namespace tallowin {

class IBuyable;
class SceneObject;

// Writes itself to the save; `force` also writes the file at once.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void SaveData(bool force) = 0;
};

// An entry in a list of things to buy.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Init(const IBuyable& buyable) = 0;
    virtual void UpdateState() = 0;
};

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
};

// Disappears when it is thrown into the bin.
class ITrashable {
public:
    virtual ~ITrashable() = default;
    virtual bool CanBeTrashed() const = 0;
    virtual void TrashIt(SceneObject& trashPoint) = 0;
};

// A place that holds the player until they choose to go.
class ILeavable {
public:
    virtual ~ILeavable() = default;
    virtual void Leave() = 0;
};

}  // namespace tallowin
