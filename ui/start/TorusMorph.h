#pragma once

#include <array>
#include <vector>

// The geometry of the start screen's logo: a picture on a grid of vertices that morphs in
// a loop through a flat sheet, a tube, a torus and another tube, turning as it goes. It
// shows that the board wraps around like a torus. Kept free of GL so it can be checked
// without a display; GLDemoWin draws it.
class TorusMorph {
  public:
    struct Vertex {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    // The interpolated turn and size of the logo for one drawing.
    struct Pose {
        double xAngle = 0.0; // degrees about (1, 0, 0)
        double yAngle = 0.0; // degrees about (0, 1, 0)
        double scale = 1.0;
    };

    static constexpr unsigned kRows = 24;
    static constexpr unsigned kColumns = 24;
    static constexpr int kShapes = 5;
    // Shape indices, in the order the loop visits them.
    enum Shape : int { Sheet = 0, TubeX = 1, Torus = 2, TorusAgain = 3, TubeY = 4 };
    // One drawing moves the phase this far; a morph between neighbours takes 1000 drawings.
    static constexpr double kPhaseStep = 0.001;

    // Builds the five meshes once; drawing only interpolates between them.
    TorusMorph();

    // One animation step: advances the phase and, past 1, moves on to the next shape.
    void Advance();
    // Moves the morph on by `seconds` at the pace of one step per 1/60 s, so that it looks
    // the same at any frame rate.
    void AdvanceBy(double seconds);
    static constexpr double kPhasePerSecond = kPhaseStep * 60.0;

    int shape() const { return shape_; }
    double phase() const { return phase_; }
    // The shape being morphed towards.
    int nextShape() const { return (shape_ + 1) % kShapes; }

    // Where the loop stands: the shape being left and how far it is on the way to the next.
    struct Stage {
        int shape = Sheet;
        double phase = 0.0;
    };
    Stage stage() const { return {shape_, phase_}; }
    // The stage `seconds` after `from` (none before it).
    static Stage After(Stage from, double seconds);

    Pose CurrentPose() const;
    // The rectangle the current morph covers when drawn turned and sized by its pose, in
    // the logo's own coordinates (-1 to 1 across both ways, y up).
    struct Bounds {
        double x0 = 0.0;
        double y0 = 0.0;
        double x1 = 0.0;
        double y1 = 0.0;
    };
    Bounds CurrentBounds() const;
    // The farthest any vertex of the drawn logo moves between now and `seconds` later, in
    // the logo's own coordinates. The picture is mapped linearly inside each triangle, so
    // no point of it moves farther.
    double MotionOver(double seconds) const;
    // Vertex (row, column) of the current morph.
    Vertex CurrentVertex(unsigned row, unsigned column) const;
    // Vertex (row, column) of one of the five meshes.
    const Vertex& MeshVertex(int shape, unsigned row, unsigned column) const;

    // Texture coordinates of grid vertex (row, column): s along the rows, t along the columns.
    static double TexS(unsigned row) { return static_cast<double>(row) / (kRows - 1); }
    static double TexT(unsigned column) { return static_cast<double>(column) / (kColumns - 1); }

  private:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    static double Mix(double phase, double from, double to)
    {
        return (1.0 - phase) * from + phase * to;
    }
    static Pose PoseAt(Stage stage);
    Vertex VertexAt(Stage stage, unsigned row, unsigned column) const;
    // Every vertex at `stage`, drawn turned and sized by its pose and seen straight on.
    std::vector<Point> Projected(Stage stage) const;

    std::array<std::vector<Vertex>, kShapes> meshes_;
    int shape_ = Sheet;
    double phase_ = 0.0;
};
