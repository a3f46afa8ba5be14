#pragma once

#include "activities/kettlor/chain_part.h"

namespace moxa {

/// What the builder of one part of a challenge works with.
class PartScene {
 public:
  /// `dealt` counts the words of the lesson that earlier parts have taken.
  PartScene(Scene& scene, const Lesson& lesson, const LessonScene& frame, Entry entry, int& dealt);

  Scene& scene;
  const Entry entry;
  const Ref<Object> root;
  std::string instruction;  ///< Shown and said when the part begins.
  Clip prompt;              ///< Optional; said after the instruction.

  /// Names the part's object and gives it its rules.
  template <std::derived_from<ChainPart> Rules>
  Ref<Rules> addRules(const std::string& name, const std::string& whatToDo) {
    root->setName(name);
    instruction = whatToDo;
    Ref<Rules> rules = root->add<Rules>();
    rules->blocker = frame_.blocker();
    return rules;
  }

  /// The part's own `words`, or else the next ones of the lesson.
  List<Word> words(int count);
  /// Where the scene provides the part's clips. Only the two challenges that the classes are named for keep `usual`.
  std::string clipPath(const std::string& usual) const;

  /// The word as the part's `show` asks: its `picture`, its `text`, or `both`, which is the default.
  Ref<Object> addWordCard(const Ref<Object>& parent, const std::string& name, const Word& word, Vec2 at,
                          Vec2 size) const;
  Ref<Button> addListenButton(std::function<void()> handler, const std::string& name = "BTRepetir") const;
  /// Says the prompt again, or else the instruction.
  void addRepeatButton() const;
  /// Dims and blocks `group` while shown, with a hand on what to tap first.
  Ref<Object> addGate(const Ref<Object>& group, Rect area, Vec2 tapFirst) const;
  /// A hand that shows a tap or a drag until the child begins.
  void addHint(Vec2 at, std::optional<Vec2> dragTo = {}) const;

 private:
  const Lesson& lesson_;
  const LessonScene& frame_;
  int& dealt_;
};

/// A blue speaker that looks pale once it is not interactable.
Ref<Object> addWordSpeaker(const Ref<Object>& parent, const std::string& name, Vec2 at, float size = 96);
/// A hidden ring around an object.
Ref<Object> addRingAround(const Ref<Object>& around, const std::string& name, Color color, float radius = 28);
/// `gridPlaces`, in random order.
List<Vec2> shuffledPlaces(int count, int perRow, Vec2 step, Vec2 center);

void buildJets(PartScene& part);
void buildCheeses(PartScene& part);
void buildMagnifier(PartScene& part);
void buildKeypad(PartScene& part);
void buildThreePairs(PartScene& part);
void buildSixPairs(PartScene& part);
void buildPainting(PartScene& part);
void buildHiddenPicture(PartScene& part);
void buildSpelling(PartScene& part);
void buildAnswerCards(PartScene& part);
void buildSentenceOrder(PartScene& part);
void buildTrucks(PartScene& part);
void buildLines(PartScene& part);
class SpeechBalloon;
void buildBalloons(PartScene& part, const std::function<Ref<SpeechBalloon>(Object&)>& addBalloon);

}  // namespace moxa
