/*
 * Builds the shared widgets by nesting: the image and box builders create child objects, and
 * cards, buttons, fields and dialogs stack these, placing the inner parts as fractions of the
 * given size. Inner positions are measured from the middle of the parent, so a part on the left
 * has a negative x. Captions go through the course's translations, while addText shows its text as
 * given. Handlers hold Refs by value, since they outlive the function that binds them.
 */
#include "kit/widgets.h"

#include "core/shared_state.h"
#include "kit/effects.h"

namespace moxa {

Ref<Object> addImage(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size) {
  Ref<Object> image = parent->addChild(name, at, size);
  image->add<Image>(picture);
  return image;
}

Ref<Object> addBox(const Ref<Object>& parent, const std::string& name, const BoxStyle& style, Vec2 at, Vec2 size) {
  Ref<Object> box = parent->addChild(name, at, size);
  box->add<Box>(style);
  return box;
}

Ref<Object> addIcon(const Ref<Object>& parent, const std::string& icon, Vec2 at, float size, Color color) {
  Ref<Object> image = addImage(parent, "Icon", picture("icons/" + icon), at, Vec2{size});
  image->get<Image>()->color = color;
  return image;
}

Ref<Text> addText(const Ref<Object>& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                  float fontSize, Color color) {
  Ref<Text> label = parent->addChild(name, at, size)->add<Text>(text, TextStyle{.size = fontSize});
  label->color = color;
  return label;
}

Ref<Text> addCaption(const Ref<Object>& parent, const std::string& english, Vec2 at, Vec2 size, float fontSize,
                     Color color) {
  const Translated texts = course().translate(english);
  // The label starts in the saved language, and its Dialogo keeps the whole set of translations on
  // the same object.
  Ref<Text> label = addText(parent, "Caption", inSavedLanguage(texts), at, size, fontSize, color);
  label->object()->add<Dialogo>(texts);
  return label;
}

Ref<Object> addBackdrop(const Ref<Object>& parent, const std::string& backdrop) {
  Ref<Object> image = addImage(parent, "Backdrop", picture("backdrops/" + backdrop), {}, kScreen);
  image->blocksTaps = true;
  return image;
}

Ref<Object> addCover(const Ref<Object>& parent, const std::string& name, Color color) {
  Ref<Object> cover = parent->addChild(name, {}, kScreen);
  cover->blocksTaps = true;
  // A fully clear cover gets no Box: it draws nothing and still blocks taps.
  if (color.a > 0) cover->add<Box>(BoxStyle{color});
  return cover;
}

Ref<Object> addCard(const Ref<Object>& parent, const std::string& name, const Picture& picture, Vec2 at, Vec2 size) {
  Ref<Object> card = addBox(parent, name, look::card, at, size);
  // The margin is 22% of the shorter side, so it is equal all round: a 200 by 100 card holds a 178
  // by 78 picture.
  addImage(card, "Picture", picture, {}, size - 0.22f * std::min(size.x, size.y));
  return card;
}

Ref<Object> addTextCard(const Ref<Object>& parent, const std::string& name, const std::string& text, Vec2 at,
                        Vec2 size) {
  Ref<Object> card = addBox(parent, name, look::card, at, size);
  // The font grows with the card up to 56: a height of 100 gives 50, and from 112 upwards it stays
  // at 56.
  addText(card, "Label", text, {}, size - Vec2{32, 20}, std::min(56.f, size.y * 0.5f));
  return card;
}

Ref<Object> addRoundButton(const Ref<Object>& parent, const std::string& name, const std::string& icon, Color color,
                           Vec2 at, float size) {
  Ref<Object> button = addBox(parent, name, look::button(color), at, Vec2{size});
  addIcon(button, icon, {}, size * 0.62f);
  button->add<Button>();
  return button;
}

Ref<Object> addWideButton(const Ref<Object>& parent, const std::string& name, const std::string& icon,
                          const std::string& english, Color color, Vec2 at, Vec2 size) {
  Ref<Object> button = addBox(parent, name, look::button(color), at, size);
  // At 520 by 104 the icon's middle is at x -197.6, which is 0.6 of the height in from the left
  // edge. The caption then runs from about -158 to 216 and clears the icon, whose right edge is at
  // about -169.5.
  addIcon(button, icon, {(size.y * 1.2f - size.x) / 2, 0}, size.y * 0.54f);
  addCaption(button, english, {size.y * 0.28f, 0}, {size.x - size.y * 1.4f, size.y * 0.7f}, size.y * 0.4f, kWhite);
  button->add<Button>();
  return button;
}

Ref<Object> addBackButton(const Ref<Object>& parent, std::function<void()> handler) {
  Ref<Object> button = addRoundButton(parent, "BT_Voltar", "back", look::orange, look::kTopLeft);
  onClick(button, std::move(handler));
  return button;
}

Ref<InputField> addField(const Ref<Object>& parent, const std::string& name, const std::string& icon,
                         const std::string& english, Vec2 at, Vec2 size) {
  const Ref<Object> box = addBox(parent, name, look::field, at, size);
  // At 500 by 80 the icon's middle is at x -206 and its right edge at -186; the text starts at
  // -174.
  addIcon(box, icon, {(size.y - size.x) / 2 + 4, 0}, size.y * 0.5f, look::slate);
  const Vec2 textAt{size.y * 0.35f, 0};
  const Vec2 textSize{size.x - size.y * 1.2f, size.y * 0.7f};

  Ref<InputField> field = box->add<InputField>();
  const Ref<Text> hint = addCaption(box, english, textAt, textSize, size.y * 0.4f, look::slate);
  field->placeholder = hint->object();
  field->label = addText(box, "Typed", "", textAt, textSize, size.y * 0.44f);
  for (const auto& text : {hint, field->label}) {
    text->style.align = Align::left;
    text->style.wraps = false;
  }
  hint->style.bold = false;
  // Focus is polled each frame, so the border needs no event for gaining or losing it.
  box->add<Script>()->everyFrame +=
      [box, field] { box->get<Box>()->style.border = field->isFocused() ? look::blue : look::field.border; };
  return field;
}

ProgressBar addProgressBar(const Ref<Object>& parent, const std::string& name, Vec2 at, Vec2 size) {
  const float rim = size.y * 0.16f;
  const Ref<Object> frame = addBox(parent, name, {look::sand, look::kRound, rim, kWhite}, at, size);
  const Ref<Object> bar = addBox(frame, "Bar", {look::green, look::kRound}, {rim - size.x / 2, 0}, size - 2 * rim);
  // With the pivot on the left edge, scaling x grows the bar rightwards from the rim. At 400 by 50
  // the rim is 8, and the bar starts at x -192 and is 384 wide when full.
  bar->pivot.x = 0;
  bar->scale.x = 0;
  return {frame, bar};
}

Dialog addDialog(const Ref<Object>& parent, const std::string& name, Vec2 size) {
  const Ref<Object> root = addCover(parent, name, look::dusk);
  root->hide();
  const Ref<Object> panel = addBox(root, "Panel", look::panel, {}, size);
  // Pops in each time the root is shown again, not just at the first opening.
  panel->add<Script>()->enabled += [panel] { popIn(panel); };
  onClick(addRoundButton(panel, "BtnFechar", "cross", look::orange, size / 2.f - 20.f, 88), [root] { root->hide(); });
  return {root, panel};
}

Ref<AudioSource> addMusic(const Ref<Object>& parent, const std::string& tune, const std::string& name) {
  Ref<AudioSource> music = parent->addChild(name)->add<AudioSource>();
  music->clip = clip("Musica/" + tune);
  music->loops = true;
  music->playsOnEnable = true;
  // Comes after the clip and the flags, since enabling is what starts the tune.
  music->setEnabled(isSoundOn());
  return music;
}

List<Vec2> gridPlaces(int count, int perRow, Vec2 step, Vec2 center) {
  List<Vec2> places;
  // Rounds up, so 5 cells at 3 per row make 2 rows. perRow must not be 0; a count of 0 gives an
  // empty list.
  const int rows = (count + perRow - 1) / perRow;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    // The last row may be short. With 5 cells at 3 per row, row 0 has x factors -1, 0 and 1, and
    // row 1 has -0.5 and 0.5. Their y factors are 0.5 and -0.5, so row 0 lies on top.
    places.push_back(center + step * Vec2{i % perRow - (inRow - 1) / 2.f, (rows - 1) / 2.f - row});
  }
  return places;
}

void buildMessageBox(const Ref<Object>& box) {
  box->position = kScreenCenter;
  box->add<Canvas>(look::kOverMenus);
  const Dialog dialog = addDialog(box, "Mensagem", {720, 320});
  // The message is read from the shared state while the box is built, so it must be set
  // beforehand.
  addText(dialog.panel, "TxtMensagem", shared<Dialogo::Mensagem>().DLG, {}, {600, 240}, 36);
  // Destroys the whole box with its canvas, where closing a plain dialog only hides its root.
  onClick(dialog.panel->child("BtnFechar"), [box] { box->destroy(); });
  dialog.root->show();
}

}  // namespace moxa
