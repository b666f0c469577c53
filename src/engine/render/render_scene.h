// Everything in the scene that can be seen or that lights it, listed by kind for the renderer. Components enter while
// they are live; nothing here needs a graphics context.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"
#include "platform/service.h"

namespace tallowin {

class Camera;
class Lamp;
class LineRenderer;
class MeshRenderer;
class Outline;
class ParticleSystem;
class Room;
class Sun;
class WorldQuads;

// Live components of one kind, in creation order.
template <class T>
class LiveList {
    using Map = std::map<std::uint64_t, T*>;

public:
    struct Iterator {
        typename Map::const_iterator at;

        T& operator*() const { return *at->second; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    void Add(T& component) { bySerial.emplace_hint(bySerial.end(), component.Serial(), &component); }
    void Remove(T& component) { bySerial.erase(component.Serial()); }

    T* First() const { return bySerial.empty() ? nullptr : bySerial.begin()->second; }
    Iterator begin() const { return {bySerial.begin()}; }
    Iterator end() const { return {bySerial.end()}; }

private:
    Map bySerial;
};

class RenderScene : public Service<RenderScene> {
public:
    RenderScene() = default;

    LiveList<Camera> cameras;
    LiveList<MeshRenderer> meshes;
    LiveList<Outline> outlines;
    LiveList<WorldQuads> quads;
    LiveList<ParticleSystem> particles;
    LiveList<LineRenderer> lines;
    LiveList<Sun> suns;
    LiveList<Lamp> lamps;
    LiveList<Room> rooms;
};

}  // namespace tallowin
