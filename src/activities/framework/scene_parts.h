#pragma once

#include "activities/framework/lesson_scene.h"

// What the scenes of many games are made of.

namespace moxa {

inline constexpr Vec2 kPlayCenter{0, -55};

/// A line for each word. `sentences` is one frame for all of them, or a list with a sentence for each.
List<Clip> linesFor(const List<Word>& words, const Entry& sentences);
/// The lesson's key `say` in that way; without one, the bare words.
List<Clip> linesOf(const Lesson& lesson);
List<Picture> picturesOf(const List<Word>& words);
/// The words that an entry lists; the bake fails unless there are `count`.
List<Word> needWords(const Entry& ids, int count);
/// Provides the clips as `stem` followed by `first`, `first` + 1, ...
void provideAll(Scene& scene, const std::string& stem, int first, const List<Clip>& clips);
/// The word first, then `count` - 1 others in random order.
List<Word> withOthers(const Word& word, const List<Word>& words, int count);

/// The title, which then shows whatever the voice says, and the stars of progress.
void addHeading(const LessonScene& frame, const Lesson& lesson, int total, std::function<int()> done);
/// A card with a trigger small enough to lie on one target at a time.
Ref<Object> addPiece(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size);
Ref<Object> addSoundButton(const Ref<Object>& parent, const std::string& name, Vec2 at, float size);
/// A hand that shows what to do until the child first touches the screen after the start.
Ref<Object> addFirstHint(const LessonScene& frame, Vec2 at, std::optional<Vec2> dragTo = {});
/// The picture on a card of the kit.
Ref<Image> pictureOn(const Ref<Object>& card);
/// A hidden ring, for marking a card of that size.
Ref<Object> addRing(const Ref<Object>& parent, const std::string& name, Color color, Vec2 size);
void showRingOn(const Ref<Object>& ring, const Ref<Object>& card);

/// A filled convex shape with a smooth edge, tapped only where it is.
class Polygon final : public Graphic, public HitFilter {
 public:
  List<Vec2> corners;

  void draw(const Rect& rect, const Emit& emit) const override;
  bool acceptsHit(Vec2 local) override;
};
/// The object lies around the corners, which are in the parent's space.
Ref<Object> addPolygon(const Ref<Object>& parent, const std::string& name, const List<Vec2>& corners, Color fill,
                       Color edge);
/// A white part of a line drawing, to be tinted: a convex polygon (`corners`) or a box (`at`, `size`, maybe `radius`).
Ref<Object> addRegion(const Ref<Object>& parent, const std::string& name, const Entry& region);

}  // namespace moxa
