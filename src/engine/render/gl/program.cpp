/*
 * Builds a GL program from a vertex and a fragment stage and writes its uniforms. The text of each
 * stage is the preamble, the defines, then the file with its includes pasted in; a failure to
 * read, compile or link throws out of the constructor after the program is deleted. Uniform
 * locations are looked up on first use and kept. The Set overloads write to whichever program is
 * current, so Use has to come first.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {
namespace {

// GLSL wants #version ahead of everything else, so this precedes even the defines. Fragment
// shaders in ES have no default float precision, so one is declared here.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kDeepestInclude = 4;

std::string ReadSource(const std::filesystem::path& file, int depth = 0) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw FatalError("The shader {} cannot be read", file.string());
    // This limit is what ends a cycle of includes. The stage's own file has depth 0, so files down
    // to depth 4 are accepted and one at depth 5 throws.
    if (depth > kDeepestInclude) throw FatalError("The shader {} includes itself", file.string());

    std::string source;
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // In `#include "a.glsl"` the prefix takes 10 characters and the last quote is at index
            // 16, which leaves the 6 characters of a.glsl.
            const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
            source += ReadSource(file.parent_path() / name, depth + 1) + fmt::format("#line {}\n", number + 1);
        } else {
            source += line + '\n';
        }
    }
    return "#line 1\n" + source;
}

template <class GetLog>
std::string FirstLogLine(GLuint object, GetLog getLog) {
    // Zeroed, so that a log with nothing written reads as empty text. A long log is cut to 511
    // characters and its terminator.
    std::array<char, 512> log{};
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

void AttachStage(GLuint program, GLenum stage, const std::filesystem::path& file, const std::string& defines) {
    const std::string source = fmt::format("{}{}{}", kPreamble, defines, ReadSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    // The name is still valid here, since deleting an attached shader only marks it for deletion.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw FatalError("The shader {} does not compile: {}", file.string(), FirstLogLine(shader, glGetShaderInfoLog));
    }
}

}  // namespace

Program::Program(const std::filesystem::path& folder, const std::string& name, const std::string& defines)
    : program(glCreateProgram()) {
    try {
        AttachStage(program, GL_VERTEX_SHADER, folder / (name + ".vert"), defines);
        AttachStage(program, GL_FRAGMENT_SHADER, folder / (name + ".frag"), defines);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            throw FatalError("The shader {} does not link: {}", (folder / name).string(),
                             FirstLogLine(program, glGetProgramInfoLog));
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, so the program is deleted here, and
        // the shaders attached to it go too.
        glDeleteProgram(program);
        throw;
    }
}

Program::~Program() {
    glDeleteProgram(program);
}

void Program::Use() const {
    glUseProgram(program);
}

void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    // An empty span has no front() to point at.
    if (values.empty()) return;
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Program::Set(std::string_view uniform, std::span<const glm::mat3x4> values) {
    if (values.empty()) return;
    glUniformMatrix3x4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                         glm::value_ptr(values.front()));
}

GLint Program::Location(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        // A string_view need not end in a null, so GL is given the copy. A missing uniform is kept
        // as -1, which glUniform calls ignore.
        found = locations.emplace(name, glGetUniformLocation(program, name.c_str())).first;
    }
    return found->second;
}

}  // namespace tallowin
