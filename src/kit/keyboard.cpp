/*
 * Lays out the keyboard and passes what is pressed to TecladoFuncoes. buildKeyboard stores the
 * panel in Tecladao before it adds any keys, because addKey hangs them on it. The panel and the
 * small pencil button stand in for each other when the keyboard is folded.
 */
#include "kit/keyboard.h"

#include "core/keyboard.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

constexpr Vec2 kPanel{940, 262};
constexpr Vec2 kKey{72, 56};
// Leaves gaps of 6 across and 5 down between keys. Column 0, row 0 lies at (-409.5, 94.55) from
// the panel's centre.
constexpr Vec2 kStep{78, 61};

/// Columns count from the left edge of the keys, rows from the top.
Vec2 placeOf(float column, int row) { return Vec2{column - 5.25f, 1.55f - row} * kStep; }

/// A press anywhere on the keyboard leaves the field in focus.
void keepFocus(const Ref<Object>& part) {
  part->add<TapEvents>()->pressed += [](const Pointer&) { TecladoFuncoes::ClicouFundao(); };
}

Ref<Text> addKey(const Ref<TecladoFuncoes>& keyboard, const std::string& name, Vec2 at, float columns, Color color) {
  // A wide key also covers the gaps it spans: two columns make 72 + 78 = 150. As `at` is its
  // middle, the space key at column 8.5 fills columns 8 and 9.
  const Vec2 size{kKey.x + (columns - 1) * kStep.x, kKey.y};
  const Ref<Object> key = addBox(keyboard->Tecladao, name, {color, 14, 0, kWhite, 4, color.darker()}, at, size);
  keepFocus(key);
  // Or a finger that slips a little would move the keyboard instead of typing.
  key->add<DragEvents>()->ended += [keyboard, key](const Pointer& pointer) {
    // A finger that slid off the key before it was lifted types nothing.
    if (tapArea(*key).contains(pointer.position)) keyboard->ClicouTecla(key);
  };
  onClick(key, [keyboard, key] { keyboard->ClicouTecla(key); });
  return addText(key, "Label", "", {0, 2}, size, 38);
}

void addCharacterKeys(const Ref<TecladoFuncoes>& keyboard) {
  struct Row {
    int keys;
    float indent;
  };
  // The names run on across the rows: t0 to t9, t10 to t19, t20 to t28 and t29 to t35. A key put
  // in between would rename all that follow. The last indent leaves column 0 to the shift key.
  constexpr Row kRows[] = {{10, 0}, {10, 0}, {9, 0.5f}, {7, 1}};
  int index = 0;
  for (int row = 0; const auto& [count, indent] : kRows) {
    for (const int column : numbers(count)) {
      addKey(keyboard, fmt::format("t{}", index++), placeOf(column + indent, row), 1,
             row == 0 ? look::sand : look::cream);
    }
    ++row;
  }
}

void addFunctionKeys(const Ref<TecladoFuncoes>& keyboard) {
  // The caption says what a key does; the child sees an icon in its place.
  const auto add = [&](const std::string& name, const char* caption, const std::string& icon, Vec2 at, float columns,
                       Color color) {
    const Ref<Text> label = addKey(keyboard, name, at, columns, color);
    label->text = caption;
    // Switches off the text alone; its object stays active and carries the icon.
    label->setEnabled(false);
    addIcon(label->object(), icon, {0, -2}, 40);
  };
  add("TeclaApagar", TecladoFuncoes::kDelete, "backspace", placeOf(10.25f, 1), 1.5f, look::orange);
  add("TeclaMaiuscula", TecladoFuncoes::kShift, "up", placeOf(0, 3), 1, look::purple);
  add("TeclaEspaco", TecladoFuncoes::kSpace, "space", placeOf(8.5f, 3), 2, look::slate);
  add("BtnFecharTeclado", TecladoFuncoes::kClose, "down", placeOf(10.25f, 3), 1.5f, look::green);
}

}  // namespace

void addKeyboardCanvas(Scene& scene) {
  const Ref<Object> canvas = scene.addCanvas("TecladoZNQ");
  canvas->get<Canvas>()->sortingOrder = look::kOverMenus;
  canvas->add<TecladoZNQ>();
}

void buildKeyboard(const Ref<Object>& root) {
  const Ref<TecladoFuncoes> keyboard = root->add<TecladoFuncoes>();
  // Sets the panel's lower edge on the screen's: at a height of 1000 the centre is at -369, and
  // half the panel, 131, reaches down to -500.
  const Vec2 bottom{0, (kPanel.y - kScreen.y) / 2};
  const Ref<Object> panel = keyboard->Tecladao = addBox(root, "Tecladao", {look::blue, 26, 4, kWhite}, bottom, kPanel);
  keepFocus(panel);
  const Ref<DragEvents> drag = panel->add<DragEvents>();
  drag->moved += [keyboard](const Pointer& pointer) { keyboard->move(pointer.delta); };
  // The position is saved once, when the drag ends, and not at each move.
  drag->ended += [keyboard](const Pointer&) { keyboard->gravaPos(); };
  addIcon(panel, "menu", placeOf(10.25f, 0), 40, kWhite.withAlpha(0.6f));
  addCharacterKeys(keyboard);
  addFunctionKeys(keyboard);

  keyboard->Tecladinho = addRoundButton(root, "Tecladinho", "pencil", look::blue, {0, look::kBottomRight.y});
  keyboard->Tecladinho->hide();
  keepFocus(keyboard->Tecladinho);
  onClick(keyboard->Tecladinho, [keyboard] { keyboard->ClicouKey(); });
  const Ref<Object> fold = addIcon(panel, "fold", placeOf(10.25f, 2), kKey.y, kWhite.withAlpha(0.6f));
  fold->setName("TeclaRecolher");
  keepFocus(fold);
  onClick(fold, [keyboard] {
    keyboard->Tecladao->hide();
    keyboard->Tecladinho->show();
  });
}

}  // namespace moxa
