/*
 * Builds the book audio screen in code and ties it to one `player`. Each builder stores the
 * widgets it makes in the player's fields and turns clicks and slider grabs into calls of its
 * methods; the player then shows, hides and fills them. The marks on the download panel work the
 * other way, watching the player's widgets each frame. The download, list and playback panels
 * share one place and size, and the last two hang under `PainelPlayer`, which stays hidden until
 * `player::download` or `player::clicouOK` shows it.
 */
#include "frontend/book_audio/player.h"
#include "frontend/scenes.h"
#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

constexpr Vec2 kPanelAt{170, -62};
constexpr Vec2 kPanel{820, 540};
constexpr Vec2 kRow{740, 112};

void addDownload(const Ref<Object>& canvas, const Ref<player>& control) {
  const Ref<Object> panel = control->PainelDow = addBox(canvas, "PainelDow", look::panel, kPanelAt, kPanel);
  bob(addImage(panel, "Picture", picture("noto/headphone"), {0, 160}, {150, 150}), 8, 1.2f);
  control->barra = addProgressBar(panel, "barra", {0, 30}, {640, 44}).bar;
  // The player moves this on by folders: with five of them, the bar stands at 0, 0.25, 0.5, 0.75
  // and 1 after each in turn.
  control->barra->scale.x = 0;
  control->TxtErro = addText(panel, "TxtErro", "", {0, -62}, {720, 110}, 32);
  // Translated once, as the scene is built. `player::messageOf` gives it when the worst trouble of
  // a pass is the school's, and also when a pass met no trouble but found no track.
  control->notAtSchool =
      inSavedLanguage(course().translate("Some tracks did not come from the school. Tell your teacher."));
  control->Botao = addBox(panel, "Botao", look::button(look::green), {0, -186}, {300, 96});
  control->BotaoTexto = addText(control->Botao, "BotaoTexto", "", {}, {240, 70}, 44, kWhite);
  addPointingHand(control->Botao, {110, -10});
  onClick(control->Botao, [control] { control->clicouOK(); });
  control->Botao->hide();

  // Seen as well as read: a caption while the recordings come, then a tick on the headphones, or a cross as on
  // the video lessons.
  const Ref<Text> waiting = addCaption(panel, "One moment...", {0, -62}, {720, 60}, 36, look::slate);
  const Ref<Object> done =
      addIcon(addBox(panel, "Done", look::button(look::green), {72, 110}, {72, 72}), "check", {}, 44);
  const Ref<Object> failed =
      addIcon(addBox(panel, "Failed", look::button(look::red), {72, 110}, {72, 72}), "cross", {}, 40);
  // Works the state out afresh each frame, so the player makes no calls to these marks. The icons'
  // parents are captured, since the coloured box has to come and go with its icon.
  panel->add<Script>()->everyFrame += [control, waiting, done = done->parent(), failed = failed->parent()] {
    const bool isOver = control->Botao->isShown();
    // A pass that ends well shows the button and leaves the error text empty; `endPass` and
    // `showMessage` fill the text before they show it.
    const bool isWhole = isOver && control->TxtErro->text.empty();
    // With tracks still missing, it leads on to those that came; only with none at all back to the shelf.
    const bool leadsBack = isOver && !control->leadsToTracks();
    waiting->setEnabled(!isOver);
    // The second test lets the tick pop in once, on the first frame it is due, instead of starting
    // the effect again each frame.
    if (isWhole && !done->isShown()) {
      done->show();
      popIn(done);
    }
    if (!isWhole) done->hide();
    failed->setShown(isOver && !isWhole);
    // Its way out, to the shelf, is orange as every way back is.
    control->Botao->get<Box>()->style = look::button(leadsBack ? look::orange : look::green);
  };
  done->parent()->hide();
  failed->parent()->hide();
  panel->hide();
}

/// A track that is named after one of the book's lessons shows that lesson's first word.
Picture pictureOfTrack(const std::string& track, int book, const Picture& otherwise) {
  // Keeps letters alone, so that "03 - The Farm" and a lesson titled "The Farm!" both give
  // "TheFarm". Case still counts. The `unsigned char` matters: `std::isalpha` is undefined for the
  // negative values that a plain `char` can hold.
  const auto lettersOf = [](std::string text) {
    std::erase_if(text, [](unsigned char c) { return !std::isalpha(c); });
    return text;
  };
  // The ending goes first, or the letters of ".mp3" would join the name as "TheFarmmp" and nothing
  // would match.
  const std::string name = lettersOf(std::filesystem::path{track}.stem());
  for (const Lesson& lesson : course().lessons()) {
    if (lesson.book.id == book && !lesson.words.empty() && lettersOf(lesson.title) == name) {
      return lesson.words[0].picture();
    }
  }
  return otherwise;
}

void addList(const Ref<player>& control, int book) {
  const Ref<Object> panel = control->PainelPastas =
      addBox(control->PainelPlayer, "PainelPastas", look::panel, kPanelAt, kPanel);
  const Ref<Object> window = panel->addChild("ListaScroll", {}, {kRow.x, kPanel.y - 40});
  control->ListaScroll = window->add<ScrollView>();
  const Ref<Object> list = control->ListaScroll->content = window->addChild("Rows");
  list->add<LayoutGroup>(LayoutGroup::kColumn, Vec2{0, 12})->padding = {0, 8};

  // The player calls this long after `addList` has returned, so it holds copies of what it uses.
  // The two pictures are looked up once here and shared by the rows.
  control->ItemListaPlayer = [=, folder = picture("noto/open-file-folder"),
                              notes = picture("noto/musical-notes")](const std::string& name) {
    // Read while the row is made, so `onde` has to be set before `showRows` runs, as `listFolders`
    // and `CarregaAudios` do.
    const bool isFolder = control->onde == player::folderList;
    const Color color = isFolder ? look::gold : look::blue;
    const Ref<Object> row = addBox(list, "ItemLista " + name, {kWhite, 28, 5, color}, {}, kRow);
    addImage(row, "Picture", isFolder ? folder : pictureOfTrack(name, book, notes), {-300, 0}, {88, 88});
    addText(row, "Label", name, {20, 0}, {500, 80}, 38)->style.align = Align::left;
    addIcon(row, isFolder ? "forward" : "play", {315, 0}, 48, color.darker());
    onClick(row, [control, name] {
      logDebug("Clicou em::: {}", name);
      control->CarregaAudios(name);
    });
  };
}

Ref<Object> addDancingBars(const Ref<Object>& panel) {
  constexpr std::array kColors{look::orange, look::gold, look::green, look::blue, look::purple};
  Ref<Object> bars = panel->addChild("Animador", {0, 60});
  for (const int i : numbers(15)) {
    // Centred on the eighth bar: x runs from -294 for i = 0, through 0 for i = 7, to 294 for i =
    // 14.
    const Ref<Object> bar = addBox(bars, "Bar", {kColors[i % 5], 12}, {(i - 7) * 42.f, 0}, {28, 110});
    bar->add<Script>()->everyFrame += [bar, i] {
      // The height swings between 0.24 and 1 of the full bar. The speed is 4 to 8 radians a
      // second, as `i * 7 % 5` gives 0, 2, 4, 1, 3 in turn, and the added `i` shifts the phase, so
      // neighbours do not move together.
      bar->scale.y = 0.62f + 0.38f * static_cast<float>(std::sin(gameClock().now * (4 + i * 7 % 5) + i));
    };
  }
  return bars;
}

void addSlider(const Ref<Object>& panel, const Ref<player>& control) {
  constexpr float kWidth = 520;
  const Ref<Object> track = addBox(panel, "SliderTempo", {kClear}, {0, -52}, {kWidth, 88});
  addBox(track, "Groove", {look::sand, look::kRound}, {}, {kWidth, 20});
  const Ref<Slider> slider = control->SliderTempo = track->add<Slider>();
  slider->fill = addBox(track, "Fill", {look::blue, look::kRound}, {-kWidth / 2, 0}, {0, 20});
  // With its pivot on the left edge, the fill stays at the groove's left end, x = -260, and grows
  // to the right.
  slider->fill->pivot.x = 0;
  slider->handle = addBox(track, "Handle", look::button(look::blue), {}, {52, 52});
  // Grabbing pauses the sound, which also stops `player::onFrame` from writing the playing time
  // over the value being dragged. Releasing seeks to that value and plays on.
  slider->grabbed += [control] { control->mexeuBolinha(player::down); };
  slider->released += [control] { control->mexeuBolinha(player::up); };
  control->textoTempo = {addText(panel, "Position", "00:00", {-338, -52}, {96, 44}, 28),
                         addText(panel, "Length", "00:00", {338, -52}, {96, 44}, 28)};
}

void addPlayback(const Ref<player>& control) {
  const Ref<Object> panel = control->PainelToca =
      addBox(control->PainelPlayer, "PainelToca", look::panel, kPanelAt, kPanel);
  control->TextoLivro = addText(panel, "TextoLivro", "", {0, 226}, {700, 44}, 30, look::slate);
  control->TextoAudio = addText(panel, "TextoAudio", "", {0, 170}, {720, 70}, 46);
  control->Animador = addDancingBars(panel);
  addSlider(panel, control);

  const auto addKey = [&](const std::string& name, const std::string& icon, Color color, float x, float size) {
    return addRoundButton(panel, name, icon, color, {x, -174}, size);
  };
  onClick(addKey("btAnterior", "previous", look::blue, -150, 100), [control] { control->Proxima(false); });
  onClick(addKey("btProxima", "next", look::blue, 150, 100), [control] { control->Proxima(true); });
  const Ref<Object> play = addKey("btPlay", "play", look::green, 0, 130);
  // The image inside the button, not the button itself: `resume` and `Pausa` swap its picture, by
  // the order of the array below.
  control->btPlay = play->child("Icon")->get<Image>();
  control->ImagensPlayEPause = {picture("icons/play"), picture("icons/pause")};
  onClick(play, [control] { control->Pausa(); });
  const Ref<Object> repeat = addKey("btRep", "repeat", look::purple, 310, 92);
  control->repeatMark = addRightMark(repeat, 44);
  // Matches `VaiRepetir`, which starts false; from then on `Repete` changes both together.
  control->repeatMark->hide();
  onClick(repeat, [control] { control->Repete(); });
  panel->hide();
}

}  // namespace

void buildBookAudio(Scene& scene) {
  const Ref<player> control = scene.add("ControlePlayer")->add<player>();
  control->source = control->object()->add<AudioSource>();
  const Ref<Object> canvas = scene.addCanvas();
  canvas->get<Canvas>()->sortingOrder = look::kOverMenus;
  addBackdrop(canvas, "stage");
  addBackButton(canvas, [control] { control->Volta(); });
  addCaption(addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {620, 96}), "Book audio", {}, {560, 80}, 48);
  const Book* chosen = findBook(keys::livroEscolhido.get());
  // An id that `findBook` does not know gets the first book's cover and lesson pictures.
  const int book = chosen ? chosen->id : kBooks[0].id;
  const Picture cover = picture(fmt::format("Imagens/TelaLivros/livros/capa{}", book));
  addImage(canvas, "Capa", cover, {-430, -50}, {270, 360})->rotation = 6;

  addDownload(canvas, control);
  // Has to exist before `addList` and `addPlayback`, which hang their panels on it.
  control->PainelPlayer = canvas->addChild("PainelPlayer");
  addList(control, book);
  addPlayback(control);
  control->PainelPlayer->hide();
}

}  // namespace moxa
