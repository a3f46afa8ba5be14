/*
 * Builds the screen that offers the adventure, the audio and the videos of the chosen book, with a
 * way back to the shelf. Every button hands its choice to `Escolhe`, so the scene changes are made
 * in one place.
 */
#include "core/keys.h"
#include "frontend/scenes.h"
#include "frontend/shelf/module_menu.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {

void buildModuleMenu(Scene& scene) {
  const Ref<modulos> menu = scene.add("modulos")->add<modulos>();
  addMusic(scene.root(), "shelf", "audio-Modulos");
  const Ref<Object> canvas = scene.addCanvas();
  const Book* chosen = findBook(keys::livroEscolhido.get());
  // An unknown id falls back to the first book, so title, cover and backdrop always have something
  // to show.
  const Book& book = chosen ? *chosen : kBooks[0];
  addBackdrop(canvas, book.series == Series::pellow ? "sea" : book.series == Series::kettlor ? "mountain" : "farm");
  addBackButton(canvas, [menu] { menu->Escolhe(modulos::shelf); });
  addText(addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {620, 96}), "TitleText", std::string{book.title},
          {}, {560, 80}, 48);
  const Picture cover = picture(fmt::format("Imagens/TelaLivros/livros/capa{}", book.id));
  addImage(canvas, "Capa", cover, {-460, -30}, {240, 320})->rotation = 6;

  const Ref<Object> row = canvas->addChild("Modules", {130, -30});
  // The group places the cards, which is why they are added without a position. Three cards take 3
  // * 270 + 2 * 30 = 870.
  row->add<LayoutGroup>(LayoutGroup::kRow, Vec2{30, 0});
  const auto addModule = [&](const std::string& name, const std::string& icon, const std::string& caption, Color color,
                             modulos::Module module) {
    Ref<Object> card = addBox(row, name, look::cardIn(color), {}, {270, 330});
    addImage(card, "Picture", picture("noto/" + icon), {0, 44}, {190, 190});
    addCaption(card, caption, {0, -108}, {236, 80}, 36, color.darker());
    onClick(card, [menu, module] { menu->Escolhe(module); });
    return card;
  };
  addPointingHand(addModule("BotaoAventura", "world-map", "Adventure", look::green, modulos::adventure), {50, 0});
  addModule("BotaoAudio", "headphone", "Book audio", look::blue, modulos::bookAudio);
  // Always built, then shown or hidden by `modulos::onStart` according to the book's series.
  menu->BotaoVideo = addModule("BotaoVideo", "television", "Videos", look::purple, modulos::videoLessons);
}

}  // namespace moxa
