/*
 * Builds both halves of the coloring game: six bucket cards with their things, and a hidden sheet
 * with its palette. Taps on buckets, regions, swatches and the check button are passed to the
 * rules object, which holds the stage and the picked color. The build also gives that object its
 * references to the parts, the rings and the listen button; its methods use them without checking,
 * so they must be set before play begins.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/coloring.h"

// Keys: six colors for words; `things`, two of each color; `drawing`, its regions from the back to the front.

namespace moxa {
namespace {

using Rules = scriptPrincipalLesson8;

void addBuckets(const LessonScene& frame, const Lesson& lesson, const Ref<Rules>& game) {
  // These are the lesson's six words, one per bucket, and not the 12 palette colors of
  // Rules::colors.
  const List<Word>& colors = lesson.needWords(Rules::kBuckets);
  const auto things = lesson.entry["things"].items();
  game->parte1 = frame.playArea()->addChild("parte1");
  const auto places = gridPlaces(Rules::kBuckets, 3, {320, 262}, kPlayCenter);
  for (const int i : numbers(Rules::kBuckets)) {
    const int id = i + 1;
    const Ref<Object> card = addBox(game->parte1, fmt::format("balde{}", id), look::card, places[i], {296, 238});
    addImage(card, "Bucket", picture("props/paint-bucket"), {-48, 0}, {180, 180})->get<Image>()->color =
        colors[i].color;
    addImage(card, "Paint", colors[i].picture(), {-92, -68}, {76, 76});
    const List<Word> pair = needWords(things[i], 2);
    for (const int k : {0, 1}) {
      // The two things stand one above the other, at y 52 and -52.
      const Vec2 at{85, 52 - 104 * k};
      addImage(card, "Place", pair[k].picture().cut("shadow"), at, {92, 92})->opacity = 0.1f;
      // The tag, such as balde3, is what thingsOfColor(3) looks for. The faint shadow is given no
      // tag here, so it stays visible when begin() hides the things.
      addImage(card, "Thing", pair[k].picture(), at, {92, 92})->setTag(card->name());
    }
    game->circulos.push_back(addRing(card, "Circulo", colors[i].color, card->size));
    onClick(card, [game, card, id] { game->testaAcerto(id, card); });
  }
}

void addDrawing(const LessonScene& frame, const Lesson& lesson, const Ref<Rules>& game) {
  game->parte2 = frame.playArea()->addChild("parte2");
  game->parte2->hide();
  const Ref<Object> sheet = addBox(game->parte2, "Sheet", look::card, {90, -58}, {790, 560});
  for (const Entry& entry : lesson.entry["drawing"].items()) {
    const Ref<Object> region = addRegion(sheet, fmt::format("regiao{}", sheet->children().count()), entry);
    region->add<TapEvents>()->tapped += [game, region](const Pointer&) { game->pintar(region->get<Graphic>()); };
  }
  const Ref<Object> palette = addBox(game->parte2, "Palette", look::card, {-470, -58}, {300, 440});
  const auto places = gridPlaces(Rules::colors.size(), 3, {94, 104});
  for (const int i : numbers(places.count())) {
    // The index in baldes2 is also the index in Rules::colors, so both must keep the same order.
    game->baldes2.push_back(
        addBox(palette, fmt::format("cor{}", i), look::button(Rules::colors[i]), places[i], {88, 88}));
    onClick(game->baldes2[i], [game, i] { game->setaCor(i); });
  }
  onClick(addRoundButton(game->parte2, "BtnTerminar", "check", look::green, look::kBottomRight + Vec2{8, 0}, 120),
          [game] { game->voltar(); });
}

void build(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Rules> game = addChallenge<Rules>(frame, "Listen, and tap the color.");
  provideAll(scene, Rules::kStem, 1, linesOf(lesson));
  addBuckets(frame, lesson, game);
  addDrawing(frame, lesson, game);
  // poeStart() raises this after showing janStart, so the window's text changes for the second
  // stage.
  game->coloringOffered += [game, line = speech("Now color the picture! Tap the green check when you are done.")] {
    game->janStart->child("Instruction")->get<Text>()->text = line.words;
    find<Text>("TitleText")->text = "Color the picture!";
    game->play(line);
  };
  game->btSom = frame.addListenButton([game] { game->novaRodada(); }, "btSom");
  addHeading(frame, lesson, Rules::kBuckets, [game] { return game->colorsFound(); });
}

}  // namespace

void addColoring(Games& games) { games["scriptPrincipalLesson8"] = build; }

}  // namespace moxa
