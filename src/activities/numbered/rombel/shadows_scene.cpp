/*
 * Builds the scenes of the shadow games and registers a builder under the name of each. addRows
 * lays out a row of shadows and a row of draggable items, and the builders then connect each
 * item's drop event to the game's Checa. Both lists are filled in word order, so one id serves for
 * words, clips, shadows and items alike.
 */
#include "activities/numbered/rombel/shadows.h"

// Keys: `say` is optional.

namespace moxa {
namespace {

struct Rows {
  List<Ref<Object>> shadows, items;
};

Rows addRows(const LessonScene& frame, const List<Word>& words, const std::string& cut, float side) {
  auto spots = gridPlaces(words.count(), words.count(), {side + 16, 0}, {0, 90});
  // Items move closer together than the shadows when the row would get too wide. With six words
  // and a side of 184, the shadows are 200 apart and the items 160, which makes an item 146 wide.
  // The size and the hint below read starts[1], so at least two words are needed.
  const auto starts =
      gridPlaces(words.count(), words.count(), {std::min(side + 16, 960.f / words.count()), 0}, {0, -190});
  // Only the places of the shadows are shuffled. Their names keep the word ids, and a drop is
  // checked against those.
  rng().shuffle(spots);
  frame.blocker()->add<Box>(BoxStyle{kWhite.withAlpha(0.1f)});
  Rows rows;
  for (const int id : numbers(words.count())) {
    const Ref<Object> shadow = addBox(frame.playArea(), std::to_string(id), look::slot, spots[id], Vec2{side});
    addImage(shadow, "Picture", words[id].picture().cut(cut), {}, Vec2{side * 0.8f});
    shadow->setTag("Sombra");
    addTrigger(shadow);
    rows.shadows.push_back(shadow);
  }
  for (const int id : numbers(words.count())) {
    const Vec2 size{starts[1].x - starts[0].x - 14};
    rows.items.push_back(addPiece(frame.playArea(), fmt::format("item{}", id), words[id].picture(), starts[id], size));
    const Ref<LastTouchedDrag> drag = rows.items[id]->add<LastTouchedDrag>();
    drag->itemID = id;
    drag->podeArrastar = true;
    drag->targetTag = "Sombra";
  }
  addFirstHint(frame, starts[1], Vec2{starts[1].x, 90});
  return rows;
}

template <class Rules>
void buildDictation(Scene& scene, const Lesson& lesson) {
  constexpr bool kReplacesShadows = std::is_same_v<Rules, Game10Dic>;
  constexpr float kSide = 184;
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(ShadowDictation::kWords);
  const Ref<Rules> game = addNumberedGame<Rules>(frame, lesson, words.count());
  const Rows rows = addRows(frame, words, kReplacesShadows ? "shadow" : "gray", kSide);
  game->Audios = linesOf(lesson);
  game->Cores = rows.items;
  for (const int id : numbers(words.count())) {
    rows.items[id]->get<LastTouchedDrag>()->dropped += [game](auto item, auto shadow) { game->Checa(item, shadow); };
    // Game9Cha has no Prontos, so this has to be decided at compile time. Each finished picture
    // waits hidden at its shadow's place until fill shows it.
    if constexpr (kReplacesShadows) {
      game->Prontos.push_back(
          addCard(frame.playArea(), "Pronto", words[id].picture(), rows.shadows[id]->position, Vec2{kSide}));
      addRightMark(game->Prontos[id], 48);
      game->Prontos[id]->hide();
    }
  }
  frame.addListenButton([game] { game->IniciaRodada(); });
}

void buildFreeOrder(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(4);
  const Ref<Game8Cha> game = addNumberedGame<Game8Cha>(frame, lesson, words.count());
  const Rows rows = addRows(frame, words, "shadow", 236);
  const List<Clip> lines = linesOf(lesson);
  game->Botoes = rows.items;
  game->Sombras = rows.shadows;
  for (const int id : numbers(words.count())) {
    const Ref<LastTouchedDrag> drag = rows.items[id]->get<LastTouchedDrag>();
    // The return is left to Checa, which calls goBack for a wrong item and places a right one on
    // its shadow.
    drag->goesBackAfterTest = false;
    drag->dropped += [game, line = lines[id]](auto item, auto shadow) { game->Checa(item, shadow, line); };
  }
  speakWhenShown(frame.playArea(), speech("Put each picture on its shadow."));
}

}  // namespace

void addShadowGames(Games& games) {
  games["Game8Cha"] = buildFreeOrder;
  games["Game9Cha"] = buildDictation<Game9Cha>;
  games["Game10Dic"] = buildDictation<Game10Dic>;
}

}  // namespace moxa
