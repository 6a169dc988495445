// GraphicsQuality: the player's Low / Medium / High choice and what each means to the
// renderer - picture scale, shadows, anti-aliasing, particle counts, draw distance.
//
// Owns: the table of profiles (values only).
// Depends on: nothing.
// Never: reads settings or GL; the runner picks a profile from the stored setting each frame.
// Design decision: three fixed profiles rather than separate switches, so a weak laptop is one
// choice away from a steady frame rate; Low is made for software rendering (no shadow pass, a
// smaller picture scaled up), High for a real GPU.
#pragma once

namespace engine {

enum class GraphicsQuality { Low, Medium, High };

struct QualityProfile {
  float resolutionScale = 0.85f;  // of the window's pixels the 3D view is drawn at
  int shadowSize = 1024;          // the shadow map's side in texels, 0: no shadows
  float shadowDistance = 40.0f;   // metres of view the shadow map covers
  int shadowTaps = 4;             // filtered lookups per pixel (each a 2 x 2 comparison)
  int shadowEvery = 2;            // the map is redrawn every this many frames (moving shadows lag)
  bool antiAliasing = true;       // FXAA on the finished picture
  int edgeBlends = 2;             // FXAA's filtered reads along an edge: 2, or 4 (longer blend)
  float particleScale = 1.0f;     // of each emitter's particle count
  float drawDistance = 160.0f;    // metres; beyond it nothing is drawn and fog is complete
  // The smallest thing the main view draws: its bounding sphere's height on screen as a part of
  // the view's height (0: everything). A software renderer sets up every triangle of a far
  // cup or bowl that covers two pixels; such specks are left out, as the fog hides them.
  float smallestShown = 1.0f / 240.0f;

  // Whether a thing of this bounding `radius` at `distance` from the eye is drawn in the main
  // view; `focal` is the projection's [1][1] (1 / tan of half the vertical field of view).
  bool Shows(float radius, float distance, float focal) const {
    if (smallestShown <= 0.0f || distance <= radius) return true;
    return radius * focal >= smallestShown * distance;
  }

  static QualityProfile Of(GraphicsQuality quality) {
    switch (quality) {
      // Measured under Xvfb on llvmpipe (docs/render.md): the finishing pass with FXAA costs
      // about a fifth of a Medium frame, so Medium draws 0.85 of the pixels and blends along
      // edges with two reads instead of four (two more cost a tenth of the frame).
      case GraphicsQuality::Low:
        return {0.75f, 0, 0.0f, 0, 1, false, 2, 0.35f, 90.0f, 1.0f / 180.0f};
      case GraphicsQuality::Medium: return {};
      case GraphicsQuality::High: return {1.0f, 2048, 60.0f, 9, 1, true, 4, 1.0f, 260.0f, 0.0f};
    }
    return {};
  }
};

}  // namespace engine
