/*
 * Building blocks shared by lesson scenes: spoken lines and pictures made from words, a heading
 * that follows the voice, cards, rings, hints and drawn regions. Content that does not fit, such
 * as a wrong number of words or sentences, is reported on the entry it came from. The heading and
 * the first hint keep themselves up to date through scripts that run in each frame.
 */
#include "activities/framework/scene_parts.h"

#include "content/giveaways.h"

namespace moxa {

List<Clip> linesFor(const List<Word>& words, const Entry& sentences) {
  // A single text serves as the frame for all words; a list must hold one sentence per word, in
  // the same order.
  const auto frames = sentences.isText() ? List<std::string>(words.count(), sentences.text()) : sentences.texts();
  if (frames.count() != words.count()) sentences.fail("a sentence for each word is needed here");
  List<Clip> lines;
  for (const int i : numbers(words.count())) {
    const std::string line = words[i].in(frames[i]);
    // What is said stands in the heading while the word is asked.
    refuseGivenAway(sentences.isText() ? sentences : sentences.items()[i], line, {words[i]}, words);
    lines.push_back(speech(line));
  }
  return lines;
}

List<Clip> linesOf(const Lesson& lesson) {
  // The inner quotes keep the braces as text, since YAML reads a bare {Word} as a mapping.
  return linesFor(lesson.words, lesson.entry.has("say") ? lesson.entry["say"] : Entry::parse("'{Word}'", ""));
}

List<Picture> picturesOf(const List<Word>& words) {
  List<Picture> pictures;
  for (const Word& word : words) pictures.push_back(word.picture());
  return pictures;
}

List<Word> needWords(const Entry& ids, int count) {
  List<Word> words = course().wordsOf(ids);
  if (words.count() != count) ids.fail(fmt::format("{} words are needed here", count));
  return words;
}

void provideAll(Scene& scene, const std::string& stem, int first, const List<Clip>& clips) {
  // With stem "x", first 1 and three clips, the paths are x1, x2 and x3.
  for (const int i : numbers(clips.count())) scene.provide(stem + std::to_string(first + i), clips[i]);
}

// The shuffle picks the others, and the swap then saves `word` from the cut. For C out of A B C D
// with count 2, a shuffle to D A C B becomes C A D B and then C A. The word therefore ends up
// first, so a caller who needs it hidden among the others must mix again. It has to be in `words`,
// and `count` must not exceed their number.
List<Word> withOthers(const Word& word, const List<Word>& words, int count) {
  List<Word> choices = words;
  rng().shuffle(choices);
  std::swap(choices[0], choices[choices.indexOf(word)]);
  choices.resize(count);
  return choices;
}

void addHeading(const LessonScene& frame, const Lesson& lesson, int total, std::function<int()> done) {
  const Ref<Text> title = frame.addTitle(lesson.title);
  title->object()->add<Script>()->everyFrame += [title] {
    if (find("StartWindow")) return;
    for (const Voice& voice : mixer().voices()) {
      const std::string& words = voice.clip.words;
      // Clips without words leave the heading as it is, and the test below needs a first
      // character.
      if (words.empty()) continue;
      // A sentence that is said in two clips is shown whole.
      const bool goesOn = std::islower(static_cast<unsigned char>(words[0])) && words.ends_with('.');
      if (!goesOn) {
        // A word said alone is a heading of its own, capitalised like the lesson's other headings.
        title->text = capitalized(words);
      } else if (!title->text.ends_with(words)) {
        title->text += " " + words;
      }
    }
  };
  frame.addProgress(total, std::move(done));
}

Ref<Object> addPiece(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size) {
  constexpr Vec2 kFingertip{8, 8};
  Ref<Object> piece = addCard(parent, name, picture, at, size);
  // The trigger stays 8 by 8 whatever the card's size, so contact is judged by this small patch
  // and not by the card's edges.
  addTrigger(piece, kFingertip);
  return piece;
}

Ref<Object> addSoundButton(const Ref<Object>& parent, const std::string& name, Vec2 at, float size) {
  return addRoundButton(parent, name, "speaker", look::blue, at, size);
}

Ref<Object> addFirstHint(const LessonScene& frame, Vec2 at, std::optional<Vec2> dragTo) {
  Ref<Object> hand = addPointingHand(frame.windows(), at, dragTo);
  hand->hide();
  const Ref<Script> script = frame.playArea()->add<Script>();
  script->started += [hand] { hand->show(); };
  script->everyFrame += [hand, script] {
    if (!input().pointerWentDown()) return;
    hand->hide();
    // The hint ends with the first press anywhere. With the script off, a hand that the caller
    // shows again later is not hidden by the next press.
    script->setEnabled(false);
  };
  return hand;
}

Ref<Image> pictureOn(const Ref<Object>& card) { return card->child("Picture")->get<Image>(); }

Ref<Object> addRing(const Ref<Object>& parent, const std::string& name, Color color, Vec2 size) {
  Ref<Object> ring = parent->addChild(name, {}, size);
  ring->add<Outline>()->color = color;
  ring->hide();
  return ring;
}

void showRingOn(const Ref<Object>& ring, const Ref<Object>& card) {
  // World positions, since the ring and the card may have different parents.
  ring->setWorldPosition(card->worldPosition());
  ring->show();
}

// Fans out from corner 0: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. This fills
// convex shapes correctly; fewer than three corners draw nothing.
void Polygon::draw(const Rect& /*rect*/, const Emit& emit) const {
  MeshShape mesh;
  for (int i = 2; i < corners.count(); ++i) {
    for (const int corner : {0, i - 1, i}) mesh.triangles.push_back({corners[corner], color});
  }
  emitMesh(std::move(mesh), emit);
}

// Adds 1 for each edge that has the point on its left and takes 1 away otherwise. Inside a convex
// shape the signs agree, so a square gives 4 or -4 depending on the direction of its corners;
// beyond one side it gives 2 or -2 and the hit is refused.
bool Polygon::acceptsHit(Vec2 local) {
  int sides = 0;
  for (const int i : numbers(corners.count())) {
    const Vec2 edge = corners[(i + 1) % corners.count()] - corners[i];
    const Vec2 reach = local - corners[i];
    sides += edge.x * reach.y > edge.y * reach.x ? 1 : -1;
  }
  return std::abs(sides) == corners.count();
}

Ref<Object> addPolygon(const Ref<Object>& parent, const std::string& name, const List<Vec2>& corners, Color fill,
                       Color edge) {
  // Starts from the first corner, as an empty rectangle would pull the origin into the bounds. At
  // least one corner is required.
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  Ref<Object> object = parent->addChild(name, bounds.center(), bounds.size());
  const Ref<Polygon> polygon = object->add<Polygon>();
  polygon->color = fill;
  // Corners arrive in the parent's coordinates and are kept relative to the object's middle. With
  // bounds from (100, 100) to (300, 200) the middle is (200, 150), and the corner (100, 100)
  // becomes (-100, -50).
  for (const Vec2 corner : corners) polygon->corners.push_back(corner - bounds.center());
  const Ref<Line> line = object->add<Line>();
  line->points = polygon->corners;
  // Repeats the first corner to close the outline.
  line->points.push_back(polygon->corners[0]);
  line->width = 5;
  line->color = edge;
  return object;
}

Ref<Object> addRegion(const Ref<Object>& parent, const std::string& name, const Entry& region) {
  // Without corners the region is a box and must give "at" and "size"; with them those two are not
  // read.
  if (!region.has("corners")) {
    const BoxStyle style{kWhite, static_cast<float>(region.numberOr("radius", 2)), 5, look::ink};
    return addBox(parent, name, style, region["at"].point(), region["size"].point());
  }
  List<Vec2> corners;
  for (const Entry& corner : region["corners"].items()) corners.push_back(corner.point());
  return addPolygon(parent, name, corners, kWhite, look::ink);
}

}  // namespace moxa
