/*
 * Builds the four tap activities from their lessons: pictures, cards and buttons are made here,
 * and their clicks are passed to the rules in tap_games. Lists such as sons, pecasCima and
 * pecasBaixo are filled in word order, because the rules use one number to index them all.
 * Shuffling is applied to places, so the numbers stay with their words. Some parts follow the game
 * by themselves, through scripts that look at its state every frame or handlers on `won`.
 */
#include "activities/numbered/pellow/pellow_scene.h"
#include "activities/numbered/pellow/tap_games.h"
#include "core/shuffle.h"

// The lessons' own keys:
//   others     Game3CHA: three more things in the picture, which are not on the list
//   places     Game4CHA: where each shape goes, from the middle of the board
//   sizes      Game4CHA: how large it is there
//   pictures   Game7CHA: what each color goes with
//   say        Game7CHA: the instruction

namespace moxa {
namespace {

// Groups picture and word under one object, so that hiding the label takes both off the list.
Ref<Object> addListLabel(const Ref<Object>& parent, const Word& word, Vec2 at) {
  Ref<Object> label = parent->addChild("Label", at);
  addImage(label, "Picture", word.picture(), {0, 14}, Vec2{72});
  // Keeps a long word on one line, as the label has no room for a second.
  addText(label, "Word", word.text, {0, -38}, {116, 30}, 22)->style.wraps = false;
  return label;
}

void buildSearch(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game3CHA_Principal>(lesson);
  List<Word> words = lesson.needWords(game->goal);
  // The extra things go after the nine wanted ones, so an index of nine or more marks a thing that
  // is not on the list.
  for (const Word& other : course().wordsOf(lesson.entry["others"])) words.push_back(other);
  auto places = gridPlaces(words.count(), 6, {190, 200}, {0, 15});
  // Shifts each place by at most 18 across and 28 up or down, so that the grid does not show. The
  // shift depends on the index alone and is the same each time; the first place moves by (0, 28).
  for (const int i : numbers(places.count())) places[i] += Vec2{18 * std::sin(i * 2.4f), 28 * std::cos(i * 3.f)};
  rng().shuffle(places);
  const Ref<Object> list = addBox(frame.playArea(), "List", look::card, {0, -278}, {1140, 132});
  const auto labels = gridPlaces(game->goal, game->goal, Vec2{122});

  for (const int i : numbers(words.count())) {
    const Ref<Object> thing =
        addImage(frame.playArea(), fmt::format("objeto{}", i), words[i].picture(), places[i], Vec2{132});
    // Five different speeds, from 1.3 to 1.9, keep neighbouring things from bobbing in step.
    bob(thing, 8, 1.3f + 0.15f * (i % 5));
    if (i >= game->goal) {
      // An extra thing gets no Game3CHA_Objetos and no label: tapping it counts as a miss, and it
      // can be tapped again.
      onClick(thing, [game, thing] { game->TocarErro(thing); });
      continue;
    }
    const Ref<Game3CHA_Objetos> wanted = thing->add<Game3CHA_Objetos>();
    wanted->textoObjeto = addListLabel(list, words[i], labels[i]);
    wanted->AudioObjeto = words[i].clip();
    wanted->scriptPrincipal = game;
    onClick(thing, [wanted] { wanted->clicaObjeto(); });
  }
  frame.addInstruction("Look at the little pictures. Find them, and tap!");
  // The things were placed after the shuffle, so places[0] is where the first wanted one lies.
  addFirstHint(frame, places[0] + Vec2{10, -20});
}

void buildShapes(Scene& scene, const Lesson& lesson) {
  constexpr float kSize = 140;
  constexpr Vec2 kBoard{220, -60};
  constexpr Vec2 kTray{-340, -60};
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game4CHA_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  const Ref<Object> board = addBox(frame.playArea(), "Board", look::panel, kBoard, {640, 540});
  const Ref<Object> tray = addBox(frame.playArea(), "Tray", look::card, kTray, {380, 540});
  for (const int i : numbers(words.count())) {
    const Vec2 at = kBoard + lesson.entry["places"].items()[i].point();
    const Ref<Object> slot = addImage(frame.playArea(), fmt::format("lugar{}", i), words[i].picture(), at, Vec2{kSize});
    // The slot keeps the common size of 140 and is scaled to the lesson's size: 70 gives a scale
    // of 0.5. place() later brings the flying shape to this same scale, so the two match on
    // landing.
    slot->scale = Vec2{lesson.entry["sizes"].items()[i].real() / kSize};
    // The same table turns the shape in flight, so slot and shape end at one angle.
    slot->rotation = Game4CHA_Principal::posZ.at(i);
    // The shape that is wanted next throbs; those after it are barely there.
    slot->add<Script>()->everyFrame += [game, i, image = slot->get<Image>()] {
      const float throb = 0.6f + 0.2f * std::sin(5 * static_cast<float>(gameClock().now));
      // A filled slot is left alone here; otherwise this would overwrite the white that place()
      // gives it. The wanted slot swings between 0.4 and 0.8 in opacity.
      if (i >= game->rightAnswers()) image->color = kBlack.withAlpha(i == game->rightAnswers() ? throb : 0.07f);
    };
    game->pecasBaixo.push_back(slot);
  }
  auto places = gridPlaces(words.count(), 2, Vec2{170}, kTray);
  // Only the tray places are mixed. Shape i keeps number i, which must stay its position in the
  // building order.
  rng().shuffle(places);
  for (const int i : numbers(words.count())) {
    game->sons.push_back(words[i].clip());
    game->pecasBaixo[i]->bringToFront();  // A shadow may lie on a shape that was placed before it.
    game->pecasCima.push_back(
        addImage(frame.playArea(), fmt::format("forma{}", i), words[i].picture(), places[i], Vec2{kSize}));
    onClick(game->pecasCima[i], [game, i] { game->testaAcerto(i); });
  }
  // The empty tray goes, and the finished picture comes to the middle under the trophy.
  game->won += [game, board, tray] {
    constexpr float kSlideSeconds = 0.8f;
    fadeTo(tray, 0, kSlideSeconds / 2);
    List<Ref<Object>> parts{board};
    parts.insert(parts.end(), game->pecasBaixo.begin(), game->pecasBaixo.end());
    parts.insert(parts.end(), game->pecasCima.begin(), game->pecasCima.end());
    for (const Ref<Object>& part : parts) {
      // Board, slots and shapes are all placed in the play area, so one shift of 220 to the left
      // keeps the picture together and brings the board's centre to x = 0.
      moveTo(part, part->position - Vec2{kBoard.x, 0}, kSlideSeconds).ease(Ease::sineInOut);
    }
  };
  frame.addInstruction("Look at the dark shadow. Tap the same shape.");
  addFirstHint(frame, places[0] + Vec2{10, -20});
}

void buildMemory(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game5CHA_Principal>(lesson);
  for (const Word& word : lesson.needWords(game->goal)) {
    game->SomItem.push_back(word.clip());
    game->ImagemItem.push_back(word.picture());
  }
  for (const Vec2 at : gridPlaces(2 * game->goal, game->goal, Vec2{235}, {0, -55})) {
    // Taken before the card is added, so the eight cards get 0, 0, 1, 1, 2, 2, 3, 3: two for each
    // word.
    const int id = game->Cartas.count() / 2;
    // Made with its picture showing, for the child to remember. countDown() puts the back on it
    // when the time is up.
    const Ref<Object> card = addCard(frame.playArea(), "carta", game->ImagemItem[id], at, Vec2{210});
    onClick(card, [game, card, id] { game->CliqueBotao(card, id); });
    game->Cartas.push_back(card);
  }
  game->CostaCarta = picture("pellow/card-back");
  // The seconds to look count down on a clock face, which goes with them.
  const Ref<Object> clock = addBox(
      frame.playArea(), "Clock", {look::cream, look::kRound, 9, look::orange, 8, look::shadow}, {548, -55}, Vec2{136});
  game->Segundos = addText(clock, "Segundos", "", {0, 4}, Vec2{120}, 96, look::orange);
  // countDown() hides just the number; the clock watches for that and then hides itself.
  clock->add<Script>()->everyFrame += [clock, seconds = game->Segundos->object()] {
    if (!seconds->isShown()) clock->hide();
  };
  frame.addInstruction("Look at the cards, and remember. Then find the pairs!");
}

void buildColors(Scene& scene, const Lesson& lesson) {
  constexpr int kChoices = 2;
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game7CHA_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  for (const int i : numbers(words.count())) {
    // The right colour comes first, which is why testaAcerto() takes button 0 as the right answer.
    const auto choices = withOthers(words[i], words, kChoices);
    game->exercicio.push_back(
        {{choices[0].picture(), choices[1].picture()}, picture(lesson.entry["pictures"].texts()[i]), words[i].clip()});
  }
  const Ref<Object> easel = addImage(frame.playArea(), "Easel", picture("pellow/easel"), {-200, -65}, {520, 560});
  // Left empty here, as are the two cards below: setUpRound() fills in the pictures of each round.
  game->imagemLatas = addImage(easel, "imagemLatas", {}, {0, 60}, {420, 280})->get<Image>();
  for (const int id : numbers(kChoices)) {
    // The cards start at heights 70 and -190. setUpRound() has them change places, but each click
    // keeps its own id, so button 0 stays right wherever it lies.
    game->bts.push_back(addCard(frame.playArea(), fmt::format("cor{}", id), {}, {290, 70 - 260 * id}, Vec2{230}));
    onClick(game->bts[id], [game, id] { game->testaAcerto(id); });
  }
  frame.addInstruction(lesson.entry["say"].text());
}

}  // namespace

// Each key is the name a lesson uses to ask for its game.
void addPellowTapGames(Games& games) {
  games["Game3CHA_Principal"] = buildSearch;
  games["Game4CHA_Principal"] = buildShapes;
  games["Game5CHA_Principal"] = buildMemory;
  games["Game7CHA_Principal"] = buildColors;
}

}  // namespace moxa
