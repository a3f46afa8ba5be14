/*
 * Lays out two listening games and fills their lists before play starts. In the first, the
 * lesson's words are spread over backdrops as gray things with a hidden colored copy on top; taps
 * on a thing go to ClicouCerto, taps on the backdrop to ButtonErrado. In the second, three blank
 * cards are made, and Game10 gives them their pictures later.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/listening_lessons.h"
#include "activities/rombel_challenge/turning_card.h"

// Keys: `say` is optional. Game1 has `pictures`: [{backdrop, at}], where `at` places the next few words in it.

namespace moxa {
namespace {

void buildFindIt(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kView{928, 522};
  constexpr Vec2 kThing{170, 170};
  const LessonScene frame{scene, lesson};
  const Ref<Game1> game = addChallenge<Game1>(frame, "Listen, and find it in the picture.");
  const List<Clip> lines = linesOf(lesson);

  // Runs on over all the pictures, so that word, line and place stay matched: if the first picture
  // has 4 places, the second starts with word 4.
  int next = 0;
  for (const Entry& entry : lesson.entry["pictures"].items()) {
    const int q = game->listaImagens.count();
    // This reference is meant for one pass only, as the next emplace_back may move the questions.
    // The handlers below capture copies of Refs instead.
    Game1::Question& question = game->listaImagens.emplace_back();
    question.imagem = addBox(frame.playArea(), fmt::format("{}_vazio", q), look::card, kPlayCenter, kView + 28.f);
    question.imagem->hide();
    addImage(question.imagem, "View", picture("backdrops/" + entry["backdrop"].text()), {}, kView);
    question.imagem->add<TapEvents>()->tapped += [game](const Pointer&) { game->ButtonErrado(); };
    for (const Entry& at : entry["at"].items()) {
      if (next == lesson.words.count()) at.fail("there is no word left for this place");
      const Picture colored = lesson.words[next].picture();
      const std::string name = fmt::format("{}_{}", q, question.things.count());
      const Ref<Object> thing = addImage(question.imagem, name, colored.cut("gray"), at.point(), kThing);
      // ClicouCerto looks this child up by the name "Color".
      addImage(thing, "Color", colored, {}, kThing)->hide();
      thing->add<TapEvents>()->pressed += [game, thing](const Pointer&) { game->ClicouCerto(thing); };
      question.things.push_back({thing, lines[next++]});
    }
    question.completo = addRing(question.imagem, fmt::format("{}_completo", q), look::gold, question.imagem->size);
    question.completo->add<Script>()->enabled += [view = question.imagem] { burstStars(view, {}, 380, 14); };
  }
  // Known only now: the lesson must have as many words as there are places.
  lesson.needWords(next);
  frame.addListenButton([game] { game->TocarSomSubQuestao(); });
  addHeading(frame, lesson, next, [game] { return game->thingsFound(); });
}

void buildSoundOrder(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Game10> game = addChallenge<Game10>(frame, "Look at the cards. Listen. Then tap them in order.");
  // Seven words serve three cards, so the choice can differ between games. Pictures and clips must
  // keep the same order, because one index picks both.
  game->ListaImagens = picturesOf(lesson.needWords(7));
  game->ListaAudios = linesOf(lesson);
  const auto places = gridPlaces(Game10::kCards, Game10::kCards, {300, 0}, {0, -10});
  for (const int i : numbers(Game10::kCards)) {
    game->ListaCartas.push_back(addTurningCard(frame.playArea(), fmt::format("carta{}", i), {}, places[i], {266, 340}));
    onClick(game->ListaCartas[i], [game, i] { game->BtnCarta(i); });
  }
  // The pauses are long, so the child is shown that this is a time to wait.
  const Ref<Object> sign = addBox(frame.blocker(), "Wait", look::pill, {0, -270}, {110, 110});
  bob(addImage(sign, "Hourglass", picture("noto/hourglass-not-done"), {0, -4}, {72, 72}), 8, 0.6f);
  frame.addListenButton([game] { game->BtnSom(); });
  addHeading(frame, lesson, Game10::kCards, [game] { return game->cardsFound(); });
}

}  // namespace

void addListeningLessons(Games& games) {
  games["Game1"] = buildFindIt;
  games["Game10"] = buildSoundOrder;
}

}  // namespace moxa
