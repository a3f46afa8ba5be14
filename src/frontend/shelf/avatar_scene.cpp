/*
 * Lays out two views of the student's avatar: a small plate for the menu bar and a large window
 * with level, points and a button for the rankings. Both store their texts and pictures in the
 * `AvatarPanel`, which fills them when the platform answers. The plate also gives its parts to the
 * shelf, which animates them in. The plate has to exist before the window's script first runs,
 * because the window copies its bar and experience text.
 */
#include "core/keys.h"
#include "frontend/avatars.h"
#include "frontend/shelf/menu_bar.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

/// Returns the number on it.
Ref<Text> addPoints(const Ref<Object>& panel, const std::string& name, const std::string& icon,
                    const std::string& caption, Color color, float x) {
  // Cards are 164 wide and placed 180 apart, which leaves a gap of 16 between them.
  const Ref<Object> card = addBox(panel, "Points", look::cardIn(color), {x, -40}, {164, 176});
  addIcon(card, icon, {0, 46}, 52, color);
  addCaption(card, caption, {0, -54}, {136, 34}, 24, look::slate);
  return addText(card, name, "", {0, -10}, {136, 54}, 42);
}

}  // namespace

Ref<Object> addAvatarPlate(const Ref<Object>& hud, AvatarPanel& avatar, AnimacaoTelaLivros& shelf) {
  Ref<Object> plate = shelf.baseHUD = addBox(hud, "baseHUD", look::pill, {362, look::kTopRight.y}, {280, 92});
  // The picture and the name start from what is saved on the device, so the plate is not blank
  // before the platform answers.
  avatar.Imagem = addImage(plate, "Imagem", avatarHead(keys::sexo.get()), {-94, 0}, {76, 76})->get<Image>();
  avatar.Nome = addText(plate, "Nome", keys::NomeAvatar.get(), {32, 17}, {160, 36}, 26);
  // The same object as the text above: the shelf scales it while the panel changes its words.
  shelf.baseNome = avatar.Nome->object();
  shelf.baseEXP = plate->addChild("baseEXP", {32, -17});
  const ProgressBar experience = addProgressBar(shelf.baseEXP, "InfoXP", {}, {164, 30});
  avatar.InfoXP = experience.frame;
  avatar.Barra = experience.bar;
  avatar.ValorXP = addText(avatar.InfoXP, "ValorXP", "", {}, {140, 26}, 18);
  return plate;
}

Ref<Object> addAvatarWindow(const Ref<Object>& canvas, const Ref<AvatarPanel>& avatar) {
  const auto [root, panel] = addDialog(canvas, "pnlAvatar", {960, 600});
  const Ref<Object> sky = addBox(panel, "Sky", {Color::hex(0x2f3d73), 30}, {-285, 0}, {340, 550});
  for (const Vec2 at : {Vec2{-125, 225}, Vec2{120, 190}, Vec2{-135, -60}, Vec2{135, -150}, Vec2{-105, -230}}) {
    addIcon(sky, "star", at, 30, look::gold);
  }
  const Ref<Object> figure = addImage(sky, "ImagemGrande", avatarFigure(keys::sexo.get()), {0, -10}, {300, 450});
  bob(figure, 12, 1.6f);
  avatar->ImagemGrande = figure->get<Image>();

  const Ref<Object> info = panel->addChild("Info", {180, 0});
  avatar->txtAvatarClasse = addText(info, "txtAvatarClasse", "", {0, 222}, {440, 76}, 56, look::purple);
  // The badge's left edge, -208 - 54, and the experience bar's right edge, 62 + 200, both lie 262
  // from the middle, flush with the outer cards at 180 + 82.
  const Ref<Object> badge = addBox(info, "Level", look::button(look::gold), {-208, 122}, {108, 108});
  addCaption(badge, "Level", {0, 27}, {70, 26}, 20);
  avatar->TxtLevel = addText(badge, "TxtLevel", "", {0, -12}, {70, 60}, 52);
  const ProgressBar experience = addProgressBar(info, "Experience", {62, 122}, {400, 58});
  const Ref<Text> gathered = addText(experience.frame, "Gathered", "", {}, {340, 46}, 32);
  // `AvatarPanel` knows only the plate's bar and text, so the window mirrors them every frame and
  // needs no update call of its own.
  info->add<Script>()->everyFrame += [avatar, bar = experience.bar, gathered] {
    bar->scale = avatar->Barra->scale;
    gathered->text = avatar->ValorXP->text;
  };

  avatar->Desafio = addPoints(info, "Desafio", "puzzle", "Challenges", look::purple, -180);
  avatar->Dictation = addPoints(info, "Dictation", "speaker", "Dictations", look::blue, 0);
  avatar->TotalXP = addPoints(info, "TotalXP", "star", "Total", look::gold, 180);
  onClick(addWideButton(info, "BtnRankAvatar", "trophy", "Rankings", look::green, {0, -214}, {400, 92}),
          [avatar] { avatar->VaiDoRank(); });
  return root;
}

}  // namespace moxa
