// A linked shader: NAME.vert and NAME.frag from the shader folder. The files may `#include "other.glsl"`, and are
// varied by defines.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gl/gl_object.h"
#include "engine/scene/math.h"

namespace tallowin {

class Program {
public:
    // `defines` is shader source. Throws FatalError for a file that is missing or does not compile.
    Program(const std::filesystem::path& folder, const std::string& name, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // For the program in use. A uniform that this variant lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);
    void Set(std::string_view uniform, std::span<const glm::mat3x4> values);

private:
    GLint Location(std::string_view uniform);

    GLuint program = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace tallowin
