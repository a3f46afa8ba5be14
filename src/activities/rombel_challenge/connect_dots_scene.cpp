/*
 * Builds the dot-joining games and registers them by key. addRows() lays out four cards above and
 * four below, each with a dot on its inner side, and pushes the dots in pair order, since the
 * rules match them by index. The two-part builder stores the second part's pictures and clips for
 * later; the prompted one fixes the lower row's order and prepares a window for each finished
 * pair.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/connect_dots.h"

// Keys: `say`. The two-part games have eight words; cha11 has four, and their four `partners` for the bottom row.

namespace moxa {
namespace {

constexpr int kPairs = ConnectTheDots::kPairs;
constexpr Vec2 kCard{180, 136};

// Centers four columns on zero: -345, -115, 115 and 345.
float columnX(int column) { return (column - 1.5f) * 230; }

Ref<Object> addDot(const LessonScene& frame, const Ref<ConnectTheDots>& game, const std::string& name, Vec2 at) {
  // The object that takes the click is 120 by 88, larger than the 58 by 58 dot drawn in it.
  Ref<Object> dot = frame.playArea()->addChild(name, at, {120, 88});
  addBox(dot, "Dot", look::button(look::purple), {}, {58, 58});
  addBox(dot, "Selected", look::button(look::gold), {}, {76, 76})->hide();
  onClick(dot, [game, dot] { game->ligaPonto(dot); });
  return dot;
}

struct Rows {
  List<Ref<Object>> top, bottom;
};

Rows addRows(const LessonScene& frame, const Ref<ConnectTheDots>& game, const List<Picture>& top,
             const List<Picture>& bottom, const List<int>& bottomColumns) {
  game->canvasPai = frame.playArea()->addChild("Lines");
  game->corLinha = look::green;
  Rows rows;
  for (const int i : numbers(kPairs)) {
    // The lower card and its dot move to this column together, while both keep the index of their
    // pair.
    const float x = columnX(bottomColumns[i]);
    rows.top.push_back(addCard(frame.playArea(), fmt::format("imagemCima{}", i + 1), top[i], {columnX(i), 160}, kCard));
    rows.bottom.push_back(addCard(frame.playArea(), fmt::format("imagemBaixo{}", i + 1), bottom[i], {x, -275}, kCard));
    onClick(rows.top[i], [game, i] { game->setaIdSom(i); });
    game->pontosCima.push_back(addDot(frame, game, fmt::format("pontoCima{}", i + 1), {columnX(i), 46}));
    game->pontosBaixo.push_back(addDot(frame, game, fmt::format("pontoBaixo{}", i + 1), {x, -161}));
  }
  return rows;
}

template <class Rules>
void buildTwoParts(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<TwoPartDots> game = addChallenge<Rules>(frame, "Tap a card and listen. Then tap two dots to join them.");
  const List<Picture> pictures = picturesOf(lesson.needWords(2 * kPairs));
  const List<Clip> lines = linesOf(lesson);
  List<Picture> shadows;
  // Words 0 to 3 serve the first part and 4 to 7 the second. wordPath() numbers each part from 0
  // and tells them apart by a B.
  for (const int i : numbers(kPairs)) {
    shadows.push_back(pictures[i].cut("shadow"));
    game->imagensParte2.push_back(pictures[kPairs + i]);
    scene.provide(game->wordPath(i, 1), lines[i]);
    scene.provide(game->wordPath(i, 2), lines[kPairs + i]);
  }
  // The lower row starts straight under its partners; onStart() then shuffles it. Of the eight
  // pictures, addRows() reads the first four.
  const Rows rows = addRows(frame, game, shadows, pictures, numbers(kPairs));
  game->imagensCima = rows.top;
  game->imagensBaixo = rows.bottom;
  game->imagemAudio = picture("Imagens/IconedeAudio");
  addFirstHint(frame, game->pontosCima[0]->position);
  addHeading(frame, lesson, 2 * kPairs, [game] { return game->pairsMade(); });
}

void buildPrompted(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<cha11> game = addChallenge<cha11>(frame, "Listen. Then tap two dots to join them.");
  const List<Picture> top = picturesOf(lesson.needWords(kPairs));
  const List<Picture> bottom = picturesOf(needWords(lesson.entry["partners"], kPairs));
  const List<Clip> lines = linesOf(lesson);
  // Puts the partner of card 0 in column 2, of 1 in 0, of 2 in 3 and of 3 in 1, so no pair stands
  // in one column.
  addRows(frame, game, top, bottom, {2, 0, 3, 1});
  for (const int i : numbers(kPairs)) {
    scene.provide(game->wordPath(i, 1), lines[i]);
    const Ref<Object> together =
        addBox(frame.windows(), "imgCompleta", look::cardIn(look::green), kPlayCenter, {460, 250});
    addImage(together, "Who", top[i], {-105, 0}, {190, 190});
    addImage(together, "What", bottom[i], {105, 0}, {190, 190});
    together->hide();
    game->imgsCompletas.push_back(together);
  }
  frame.addListenButton([game] { game->tocarSom(); });
  const Ref<Object> reminder = addPointingHand(frame.windows(), look::kBottomRight + Vec2{0, 10}, {}, 80);
  reminder->hide();
  // joined() raises promptWaits as the pair's window closes, and tocarSom() raises promptAsked, so
  // the hand shows while the next prompt is awaited.
  game->promptWaits += [reminder] { reminder->show(); };
  game->promptAsked += [reminder] { reminder->hide(); };
  addFirstHint(frame, game->pontosCima[0]->position);
  addHeading(frame, lesson, kPairs, [game] { return game->pairsMade(); });
}

}  // namespace

void addConnectTheDots(Games& games) {
  games["ScriptPrincipal_cha_48_Game12"] = buildTwoParts<ScriptPrincipal_cha_48_Game12>;
  games["cha11_2"] = buildTwoParts<cha11_2>;
  games["cha11"] = buildPrompted;
}

}  // namespace moxa
