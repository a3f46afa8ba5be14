/*
 * Builds a matching activity: a column of word cards, a column of picture cards, and a line for
 * each pair. Cards and lines begin as unnumbered instances; assemble numbers the cards and files
 * their points in LigarCtrl, and CriarObjetosPergResp does the same for the lines. Only then can
 * bindColumn attach taps and drags, because it goes through those lists of points.
 */
#include "activities/framework/questions/pairs.h"
#include "activities/framework/questions/question_scene.h"
#include "activities/framework/questions/scene_builder.h"

// Spoken words on the left, their pictures on the right. The lesson's own key:
//   ask   what a word's card says, a sentence frame

namespace moxa {
namespace {

// Picture cards are 120 high, so 14 stays free between two rows.
constexpr float kRowStep = 134;
constexpr float kPointSize = 90;
const std::string kInstruction = "Match each word to its picture.";

/// `side` is 1 for a point on the card's right, -1 for one on its left.
Ref<Object> addPairCard(const QuestionScene& frame, const std::string& prefab, Vec2 size, float side) {
  Ref<Object> card = addBox(frame.playArea(), "", look::card, {}, size);
  QuestionScene::makeInstance(card, prefab);
  card->addChild("liga1");
  // The point touches the card's edge: for a word, (320 + 90) / 2 puts its centre 205 to the
  // right. listForPairs looks for "b1" and "liga1" by name.
  card->addChild("b1", {side * (size.x + kPointSize) / 2, 0}, Vec2{kPointSize});
  return card;
}

/// A point takes taps as it is. Its card is kinder: it starts afresh from the same column, and a drag works too.
void bindColumn(const QuestionScene& frame, const Ref<LigarCtrl>& pairs, const List<Ref<Object>>& points,
                const List<Ref<Object>>& opposite) {
  for (const auto& point : points) {
    const Ref<Object> card = point->parent();
    point->add<Image>(picture("props/pin"));
    const auto release = [=](const Pointer& pointer) {
      for (const auto& other : opposite) {
        const auto isUnder = [&](const Ref<Object>& part) { return part->worldRect().contains(pointer.position); };
        // Clicou empties openPoint when it joins, so one release joins one pair at most. A release
        // over no opposite point or card leaves the line open for a second tap.
        if (pairs->openPoint() == point && (isUnder(other) || isUnder(other->parent()))) pairs->Clicou(other);
      }
    };
    for (const auto& part : {point, card}) {
      const auto touch = part->add<TapEvents>();
      touch->pressed += [=, game = frame.game](const Pointer&) {
        // Without letGo, a second card of the same column would be joined to the first.
        if (part == card && points.contains(pairs->openPoint())) pairs->letGo();
        pairs->Clicou(point);
        if (card->name().starts_with(kQuestion)) game->DispararTrigger(card);
      };
      touch->released += release;
    }
  }
}

}  // namespace

void buildWordLines(Scene& scene, const Lesson& lesson) {
  QuestionScene frame{scene, lesson, TipoJogos::LIGAR};
  const int count = lesson.needWords(3, 4).count();
  frame.askForEachWord();
  frame.questions.EhEmbaralharPerg = frame.questions.EhEmbaralharResp = frame.questions.TocarSomNoObjPerg = true;
  frame.questions.TocarSomAntes = false;
  frame.activity.SomBtn = speech(kInstruction);
  const auto pairs = frame.controller()->add<LigarCtrl>();
  pairs->CorDosPontos = look::gold;
  pairs->judged += [](const Ref<Object>& card, bool right) { right ? showRight(card) : showWrong(card); };

  // numberInstances looks this holder up by name and moves the lines into it.
  frame.playArea()->addChild("Linhas");
  for (int i = 0; i < count; ++i) {
    const Ref<Object> word = addPairCard(frame, kQuestion, {320, 116}, 1);
    addImage(word, "Speaker", picture("Imagens/IconedeAudio"), {-104, 0}, Vec2{84});
    addText(word, "Label", "", {44, 0}, {200, 80}, 42)->style.wraps = false;
    // Index 0 puts the picture ahead of the pin on "b1", as ManterPosicoesPergResp fills the first
    // image it finds inside.
    addImage(addPairCard(frame, kAnswer, {170, 120}, -1), "Picture", {}, {}, Vec2{100})->setSiblingIndex(0);
    const Ref<Line> line = frame.playArea()->addChild("Linha")->add<Line>();
    line->color = look::gold;
    line->width = 14;
  }
  frame.addTitle(lesson.title);
  frame.addProgress(count, [pairs] { return pairs->joinedPairs(); });
  const auto column = [&](float x) { return gridPlaces(count, 1, Vec2{kRowStep}, {x, -55}); };
  frame.assemble(kInstruction, column(-310), column(330));
  // Has to follow assemble, which binds the type LIGAR; for other types the name "Linha" is turned
  // away.
  CriadorDeObj{scene}.CriarObjetosPergResp("Linha", "Linha", count);
  bindColumn(frame, pairs, pairs->ListaLinhasRectPer, pairs->ListaLinhasRectResp);
  bindColumn(frame, pairs, pairs->ListaLinhasRectResp, pairs->ListaLinhasRectPer);

  const Ref<Object> hand = addPointingHand(frame.playArea(), column(-105)[0], column(200)[1]);
  // Hidden while a line is open or a pair is joined; it comes back if no pair is left.
  hand->add<Script>()->everyFrame +=
      [hand, pairs] { hand->setShown(!pairs->openPoint() && pairs->joinedPairs() == 0); };
}

}  // namespace moxa
