#include "activities/framework/questions/question_scene.h"
#include "activities/framework/questions/shadow_lines.h"
#include "activities/framework/scene_parts.h"
#include "core/shared_state.h"

// Pictures on the left, their shadows on the right. A picture says its word when it is touched.

namespace moxa {
namespace {

/// Screen units in a world unit: the game's reach of two world units then just covers an item.
constexpr float kZoom = 33;
constexpr float kItemSize = 126;
constexpr float kColumnX = 270;

void interruptWith(const Ref<Ligar>& game, const Clip& line) {
  game->object()->getOrAdd<AudioSource>()->stop();
  game->play(line);
}

Ref<ItemLigar> addItem(Scene& scene, const std::string& name, const Picture& shown, Vec2 at) {
  const Ref<Object> item = scene.add(name, at / kZoom, Vec2{kItemSize / kZoom});
  const Ref<Object> face = addBox(item, "Face", look::pill, {}, Vec2{kItemSize});
  face->scale = Vec2{1 / kZoom};
  face->sortingOrder = Ligar::kLineOrder + 1;
  addImage(face, "Picture", shown, {}, Vec2{kItemSize * 0.72f});
  item->add<TapEvents>();
  return item->add<ItemLigar>();
}

/// The frame's backdrop is on the canvas, where it hides the world. It stays while the map is still loaded, since the
/// map would take this scene's camera for its own.
void addWorld(Scene& scene, const LessonScene& frame, const Lesson& lesson) {
  const Ref<Object> camera = scene.add("Main Camera");
  camera->add<Camera>()->orthographicSize = kScreenCenter.y / kZoom;
  camera->hide();
  addBackdrop(camera, lesson.backdrop)->scale = Vec2{1 / kZoom};
  const Ref<Object> curtain = frame.canvas()->child("Backdrop");
  curtain->add<Script>()->everyFrame += [camera, curtain] {
    if (scenes().isLoaded(kRombelMapScene)) return;
    camera->show();
    curtain->hide();
  };
}

}  // namespace

void buildShadowLines(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  addWorld(scene, frame, lesson);
  const List<Word>& words = lesson.needWords(3, 4);
  const auto game = frame.controller()->add<Ligar>();
  const auto rows = gridPlaces(words.count(), 1, Vec2{138}, {0, -58});
  const Vec2 across{kColumnX, 0};
  for (const int i : numbers(words.count())) {
    const auto left = addItem(scene, fmt::format("Esquerda{}", i), words[i].picture(), rows[i] - across);
    const auto right = addItem(scene, fmt::format("Direita{}", i), words[i].picture().cut("shadow"), rows[i] + across);
    left->object()->get<TapEvents>()->pressed +=
        [game, word = words[i].clip()](const Pointer&) { interruptWith(game, word); };
    game->ItensLigar.push_back({left, right});
  }
  // The kit's effects need an object on the canvas.
  game->judged += [overlay = frame.playArea()](const Ref<Object>& item, bool right) {
    const Ref<Object> stand = overlay->addChild("Judged", item->position * kZoom, Vec2{kItemSize});
    right ? showRight(stand) : showWrong(stand);
    stand->destroy();
  };

  game->BtnOK = onClick(addCheckButton(frame.playArea(), "BtnOK"), [game] { game->TestaAcerto(); });
  const Vec2 clearAt = look::kBottomRight * Vec2{-1, 1};
  onClick(addRoundButton(frame.playArea(), "BtnLimpar", "repeat", look::orange, clearAt), [game] { game->Limpa(); });
  const std::string instruction = "Draw a line from each picture to its shadow.";
  frame.addListenButton([game, line = speech(instruction)] { interruptWith(game, line); });
  frame.addTitle(lesson.title);
  frame.addProgress(words.count(), [game] { return game->links(); });
  addFirstHint(frame, rows[0] - across, rows[1] + across);
  game->PFim = addTreasure(frame.windows(), "PFim");

  const auto start = frame.addStartWindow(instruction);
  frame.playArea()->hide();
  onClick(start.button, [window = start.window, controls = frame.playArea()] {
    window->hide();
    controls->show();
  });
}

}  // namespace moxa
