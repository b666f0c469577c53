// The fixed-function switches of a pass. Every pass sets all of them, so none depends on the one before.
#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/scene/color.h"

namespace tallowin {

struct DrawState {
    bool testsDepth = false;
    bool writesDepth = false;
    bool writesColor = true;
    bool blends = false;  // With premultiplied alpha.
    bool cullsBackFaces = false;
    // Wears the target's alpha away where it draws, which tells the present pass not to smooth there.
    bool staysSharp = false;

    void Apply() const;
};

inline constexpr DrawState kSolid{.testsDepth = true, .writesDepth = true, .cullsBackFaces = true};
inline constexpr DrawState kGlass{.testsDepth = true, .blends = true, .cullsBackFaces = true};
inline constexpr DrawState kBlended{.testsDepth = true, .blends = true};
inline constexpr DrawState kLettering{.testsDepth = true, .blends = true, .staysSharp = true};
inline constexpr DrawState kOnTop{.blends = true};

void BindFramebuffer(GLuint framebuffer, IVec2 size);
void ClearAll(Color color);
// And the stencil.
void ClearDepth();

}  // namespace tallowin
