/*
 * Gives the builders of parts what they share: words, cards, speakers, hints and gates. Words come
 * from the entry, or from the lesson by a count that runs on across parts through a reference.
 * Gates and hints check the blocker in every frame, so they need no call when it comes or goes.
 */
#include "activities/kettlor/part_scene.h"

namespace moxa {

PartScene::PartScene(Scene& scene, const Lesson& lesson, const LessonScene& frame, Entry entry, int& dealt)
    : scene(scene),
      entry(std::move(entry)),
      root(frame.playArea()->addChild("Part")),
      lesson_(lesson),
      frame_(frame),
      dealt_(dealt) {}

// A lesson of 6 words with dealt_ at 4 answers a request for 4 with words 4, 5, 0 and 1, and
// leaves dealt_ at 8. A lesson with fewer words than asked for gives none, so it fails the count
// below, as does an own list of the wrong length.
List<Word> PartScene::words(int count) {
  List<Word> taken;
  if (entry.has("words")) {
    taken = course().wordsOf(entry["words"]);
  } else if (lesson_.words.count() >= count) {
    while (taken.count() < count) taken.push_back(lesson_.words[dealt_++ % lesson_.words.count()]);
  }
  if (taken.count() != count) entry.fail(fmt::format("this part needs {} words", count));
  return taken;
}

std::string PartScene::clipPath(const std::string& usual) const {
  const bool isNamesake = lesson_.scene == "CHALLENGE_51_5" || lesson_.scene == "CHALLENGE_51_6";
  return isNamesake ? usual : fmt::format("Sons/{}/{}-", lesson_.scene, root->name());
}

Ref<Object> PartScene::addWordCard(const Ref<Object>& parent, const std::string& name, const Word& word, Vec2 at,
                                   Vec2 size) const {
  const std::string show = entry.textOr("show", "both");
  if (show == "picture") return addCard(parent, name, word.picture(), at, size);
  if (show != "text" && show != "both") entry.fail("show is one of picture, text, both");
  Ref<Object> card = addBox(parent, name, look::card, at, size);
  if (show == "text") {
    addText(card, "Label", word.text, {}, size - 26.f, 42)->style.wraps = contains(word.text, " ");
    return card;
  }
  // A card of {250, 240} gets a picture of {214, 174}, and the label's centre lies at -88, which
  // is 32 above the lower edge.
  addImage(card, "Picture", word.picture(), {0, 19}, size - Vec2{36, 66});
  addText(card, "Label", word.text, {0, 32 - size.y / 2}, {size.x - 22, 42}, 30)->style.wraps = false;
  return card;
}

Ref<Button> PartScene::addListenButton(std::function<void()> handler, const std::string& name) const {
  Ref<Button> button = frame_.addListenButton(std::move(handler), name);
  button->object()->setParent(root);
  return button;
}

void PartScene::addRepeatButton() const {
  const Ref<AudioSource> voice = root->addChild("Voice")->add<AudioSource>();
  // The choice is made now, so addRules must have set the instruction, and any prompt must be in
  // place, before this call.
  voice->clip = prompt ? prompt : speech(instruction);
  addListenButton([voice] { voice->play(); });
}

Ref<Object> PartScene::addGate(const Ref<Object>& group, Rect area, Vec2 tapFirst) const {
  Ref<Object> gate = root->addChild("Gate", area.center(), area.size());
  gate->blocksTaps = true;
  const Ref<Object> hand = addPointingHand(root, tapFirst + Vec2{16, 6}, {}, 80);
  // The script sits on the root because it has work to do after the gate is hidden: it puts the
  // group back to full opacity. It writes the opacity in every frame, so a value set elsewhere
  // does not last.
  root->add<Script>()->everyFrame += [=, blocker = frame_.blocker()] {
    const bool waitsForChild = gate->isShown() && !blocker->isShown();
    hand->setShown(waitsForChild && !mixer().isSpeaking());
    group->opacity = waitsForChild ? 0.9f : 1;
  };
  return gate;
}

void PartScene::addHint(Vec2 at, std::optional<Vec2> dragTo) const {
  const Ref<Object> hand = addPointingHand(root, at, dragTo, 90);
  hand->add<Script>()->everyFrame += [hand, blocker = frame_.blocker()] {
    // A press while the blocker is shown does not count as the child's start.
    if (input().pointerWentDown() && !blocker->isShown()) hand->hide();
  };
}

Ref<Object> addWordSpeaker(const Ref<Object>& parent, const std::string& name, Vec2 at, float size) {
  Ref<Object> button = addRoundButton(parent, name, "speaker", look::blue, at, size);
  button->add<Script>()->everyFrame += [button] { button->opacity = button->get<Button>()->interactable ? 1 : 0.45f; };
  return button;
}

Ref<Object> addRingAround(const Ref<Object>& around, const std::string& name, Color color, float radius) {
  Ref<Object> ring = around->addChild(name, {}, around->size);
  const Ref<Outline> outline = ring->add<Outline>();
  outline->color = color;
  outline->radius = radius;
  outline->width = 10;
  ring->hide();
  return ring;
}

List<Vec2> shuffledPlaces(int count, int perRow, Vec2 step, Vec2 center) {
  List<Vec2> places = gridPlaces(count, perRow, step, center);
  rng().shuffle(places);
  return places;
}

}  // namespace moxa
