/*
 * Decodes the picture without touching GL, uploads it as a texture on the first draw, and on each
 * draw stretches it over the morph's grid in its current pose.
 */
#include "GLDemoWin.h"

#include "AppServices.h"
#include "Game.h"
#include "ImageFile.h"

#include <GL/gl.h>

GLDemoWin::GLDemoWin(const LayoutRect& area, const std::string& pictureName)
    : GlSlaveWindow(nullptr, 255), pictureName_(pictureName)
{
    rect = area;
    picture_ = LoadImage(App().GetGame().DataPath(true), pictureName_, false, PictureScale());
    pictureOk_ = picture_.IsOk() && picture_.GetData() != nullptr;
}

void GLDemoWin::Draw()
{
    if (!textureReady_) {
        if (!pictureOk_)
            return;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are packed RGB: 5 pixels take 15 bytes, which the default alignment of 4 would read
        // as 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, picture_.GetWidth(), picture_.GetHeight(), 0, GL_RGB,
                     GL_UNSIGNED_BYTE, picture_.GetData());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textureReady_ = true;
        // The texture holds the picture from now on.
        picture_.Destroy();
    }

    const TorusMorph::Pose pose = morph_.CurrentPose();

    // Only depth is cleared, so the background already drawn stays.
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -5.0, 5.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL applies the last call first: a vertex is scaled, turned about x, then about y.
    glRotated(pose.yAngle, 0.0, 1.0, 0.0);
    glRotated(pose.xAngle, 1.0, 0.0, 0.0);
    glScaled(pose.scale, pose.scale, pose.scale);

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With an RGB texture, decal ignores the current colour, so earlier drawing cannot tint the
    // logo.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    // Each strip zigzags between rows i and i + 1; 5 columns would give 10 vertices, so 8
    // triangles.
    for (unsigned i = 0; i + 1 < TorusMorph::kRows; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (unsigned j = 0; j < TorusMorph::kColumns; ++j) {
            for (unsigned row : {i, i + 1}) {
                const TorusMorph::Vertex v = morph_.CurrentVertex(row, j);
                glTexCoord2d(TorusMorph::TexS(row), TorusMorph::TexT(j));
                glVertex3d(v.x, v.y, v.z);
            }
        }
        glEnd();
    }
    glDisable(GL_DEPTH_TEST);
}
