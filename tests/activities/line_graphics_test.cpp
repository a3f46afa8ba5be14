/*
 * Checks the shapes that the line graphics draw, by turning their triangles into short strings of
 * positions and texture coordinates. Lines are built on a staged canvas, then drawn into a fixed
 * rectangle with a callback that collects the vertices.
 */
#include "activities/framework/line_graphics.h"

#include "support/game_test.h"

namespace moxa {
namespace {

class LineGraphics : public GameTest {
 protected:
  /// A line in the rectangle from (0, 0) to (200, 100).
  template <class Kind>
  Ref<UILineGraphic> addLine(const List<Vec2>& points) {
    Ref<UILineGraphic> line;
    stageCanvas([&](const Ref<Object>& canvas) {
      line = canvas->add<Kind>();
      line->Points = points;
    });
    return line;
  }

  /// The opposite corners of each quad, as "x,y/u".
  static std::string quadsOf(const Ref<UILineGraphic>& line) {
    List<std::string> corners;
    line->draw({{0, 0}, {200, 100}}, [&](const Shape& shape, Rect, Color) {
      const auto& vertices = std::get<MeshShape>(shape).triangles;
      // Steps from triangle to triangle. The two triangles of a quad start at opposite corners, so
      // two entries describe one quad.
      for (size_t i = 0; i < vertices.size(); i += 3) {
        const Vertex& v = vertices[i];
        corners.push_back(fmt::format("{},{}/{}", std::lround(v.position.x), std::lround(v.position.y), v.uv.x));
      }
    });
    return join(corners, " ");
  }
};

TEST_F(LineGraphics, CapTheirEndsWithTheHalvesOfTheTexture) {
  EXPECT_EQ(quadsOf(addLine<UILineRenderer_Personal>({{0, 0}, {100, 0}})),
            "0,-1/0 1,1/0.5 1,-1/0.5 99,1/0.5 99,-1/0.5 100,1/1");
  // The caps here are 24 long: the first runs from 0 to 24, the last from 56 to 80. The bend at
  // (100, 0) gets no cap and stays at 0.5.
  EXPECT_EQ(quadsOf(addLine<UILineRenderer_52_5>({{0, 0}, {100, 0}, {100, 80}})),
            "0,-1/0 24,1/0.5 24,-1/0.5 100,1/0.5 101,0/0.5 99,56/0.5 101,56/0.5 99,80/1");
}

TEST_F(LineGraphics, CopeWithTooFewPointsAndTakeNewOnesWhenEnabledAgain) {
  EXPECT_EQ(quadsOf(addLine<UILineRenderer_52_5>({{5, 5}})), "");
  const Ref<UILineGraphic> line = addLine<UILineRenderer_Personal>({});
  EXPECT_THAT(line->Points, ElementsAre(Vec2{0, 0}, Vec2{1, 1}));

  line->relativeSize = line->UseMargins = true;
  line->Margin = {20, 10};
  // Without thickness the corners lie on the line itself, which makes the margins readable: half
  // of 20 and 10 on either side leaves 10 to 190 and 5 to 95.
  line->LineThickness = 0;
  line->Points = {{0, 1}, {1, 0}};
  EXPECT_THAT(quadsOf(line), testing::AllOf(testing::StartsWith("10,5/0"), testing::EndsWith("190,95/1")));
  // The new points count only after this: until then the line still starts at 10,5, and afterwards
  // at 10,95.
  line->setEnabled(false);
  line->setEnabled(true);
  EXPECT_THAT(quadsOf(line), testing::StartsWith("10,95/0"));
}

}  // namespace
}  // namespace moxa
