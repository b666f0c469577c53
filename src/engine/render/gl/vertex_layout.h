// Where the shaders expect each vertex attribute.
#pragma once

#include "engine/render/gl/gl_object.h"

namespace tallowin {

// These match the `location`s in assets/shaders.
enum Attribute : GLuint {
    kPositionAttribute,
    kNormalAttribute,
    kUvAttribute,
    kColorAttribute,
    kBonesAttribute,
    kWeightsAttribute,
    kTintAttribute,
    kToWorldAttribute,  // And the two after it.
};

// Reads an attribute from the bound array buffer, which holds `Item`s.
template <class Item>
void PointAttribute(GLuint attribute, int components, std::size_t offset, GLenum type = GL_FLOAT,
                    bool normalized = false) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Item), BufferOffset(offset));
}

}  // namespace tallowin
