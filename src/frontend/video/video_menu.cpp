/*
 * Runs the screen of video lessons, from the download of the chosen book's list to the playing of
 * a video. The downloaded text goes to Continua, which makes the rows; a tap on a row comes back
 * through item::Clicou, and a tap on a thumbnail through item::ClicouPlay to Toca. From there the
 * player's events take over: prepared starts the video, an error closes the window. QualAberto and
 * the rows decide the layout together, so a change to either needs a call of Atualiza.
 */
#include "frontend/video/video_menu.h"

#include "core/keys.h"
#include "frontend/video/video_list.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

constexpr int kMostLessons = 36;
constexpr float kPanelStep = 55;
constexpr float kLastPanelStep = 70;

Ref<ControleMenuVideo> menu() { return find<ControleMenuVideo>("Controle"); }

}  // namespace

void ControleMenuVideo::onStart() {
  FechaVideo();
  VideoP->prepared += [this] { TocaAgora(); };
  VideoP->errorReceived += [this](const std::string& why) { VideoP_errorReceived(why); };
  run(downloadList());
  // Any book other than kPellowBlue gets the title of kPellowYellow. Both ids must be in the book
  // table, as the result is used without a check.
  Titulo->text = findBook(keys::livroEscolhido.get() == kPellowBlue ? kPellowBlue : kPellowYellow)->title;
}

void ControleMenuVideo::onFrame() {
  const bool awaitsVideo = videoWindow->isShown() && (VideoP->frameCount() == 0 || VideoP->isWaiting());
  Load->setShown(awaitsList_ || awaitsVideo);
}

Sequence ControleMenuVideo::downloadList() {
  awaitsList_ = true;
  const Response response = co_await fetch(web::videoListUrl(keys::livroEscolhido.get()), web::kLargestVideoList);
  // Cleared before the answer is looked at, so that the waiting sign goes away after a failure
  // too.
  awaitsList_ = false;
  if (response.failed()) {
    TelaErro->show();
    logDebug("Erro. internet");
    co_return;
  }
  listaLesson = response.body;
  Continua();
  // Such as the log-in page of a public network.
  if (Licoes.empty()) TelaErro->show();
}

void ControleMenuVideo::Continua() {
  // The exchange empties Licoes first, so the new rows are numbered from 0 again.
  for (const Ref<Object>& row : std::exchange(Licoes, {})) row->destroy();
  for (const VideoLesson& lesson : parseVideoList(listaLesson)) {
    const int index = static_cast<int>(Licoes.size());
    if (index == kMostLessons) break;
    const Ref<Object> row = GOLesson(index, lesson.title);
    // The id has to equal the row's place in Licoes, because Atualiza compares that place with
    // QualAberto.
    row->get<item>()->id = index;
    row->get<item>()->videos = lesson.videos;
    Licoes.push_back(row);
  }
  QualAberto = -1;
  Atualiza({});
}

void ControleMenuVideo::Clicou(int qual, const List<std::string>& videos) {
  // A tap on the open lesson closes it: with 2 open, Clicou(2) gives -1.
  QualAberto = qual == QualAberto ? -1 : qual;
  Atualiza(QualAberto < 0 ? List<std::string>{} : videos);
  // The panel needs nearly the whole window.
  if (QualAberto >= 0) list->scrolled.y = kRowStep * static_cast<float>(QualAberto) * L0->parent()->scale.y;
}

void ControleMenuVideo::Atualiza(const List<std::string>& videos) {
  if (const Ref<Object> panel = find("GOP")) panel->destroy();
  const auto below = [this](float depth) { return L0->position - Vec2{0, depth}; };
  float depth = 0;
  for (int k = 0; const Ref<Object>& row : Licoes) {
    row->position = below(depth);
    if (k == QualAberto) {
      const float panelDepth =
          row == Licoes.back() ? kLastPanelStep * static_cast<float>(k) : kPanelStep * static_cast<float>(k + 1);
      // A row's centre is at `depth` and its step ends 29 below; the panel's 300 follow, so their
      // middle is (58 + 300) / 2 = 179 below the row's centre.
      if (!videos.empty()) GOPainel(below(panelDepth), below(depth + (kRowStep + kPanelRoom) / 2), videos);
      depth += kPanelRoom;
    }
    depth += kRowStep;
    ++k;
  }
  // Depths are in the list's units and the sheet is not scaled itself. Five rows with one open
  // need 5 * 58 + 300 = 590, which at a zoom of 1.6 is 944.
  list->content->size.y = depth * L0->parent()->scale.y;
}

void ControleMenuVideo::Toca(const std::string& video) {
  videoWindow->show();
  VideoP->url = web::videoUrl(keys::livroEscolhido.get(), video);
  VideoP->prepare();
}

// The player itself reports a video that keeps it waiting for 20 seconds, before its start or after.
void ControleMenuVideo::TocaAgora() {
  TelaErro->hide();
  VideoP->play();
}

void ControleMenuVideo::VideoP_errorReceived(const std::string& why) {
  logDebug("O vídeo não pode ser tocado: {}", why);
  FechaVideo();
  TelaErro->show();
}

void ControleMenuVideo::Volta() {
  scenes().unload("VideoPlayer");
  scenes().load("Modulos");
}

void item::onStart() {
  // A row has no NomeVideo and a thumbnail has no videos, so one download runs for either.
  if (!NomeVideo.empty()) run(downloadThumbnail(NomeVideo));
  if (!videos.empty()) run(downloadThumbnail(videos[0]));
}

// The name is taken by value, because the coroutine may go on after the caller's string has
// changed or gone.
Sequence item::downloadThumbnail(std::string video) {
  const Response response =
      co_await fetch(web::thumbnailUrl(keys::livroEscolhido.get(), video), web::kLargestThumbnail);
  if (response.failed()) co_return;
  if (const Picture downloaded = Picture::decode(response.body)) thumbnail->picture = downloaded;
}

void item::Clicou() { menu()->Clicou(id, videos); }

void item::ClicouPlay() {
  menu()->poster->picture = thumbnail->picture;
  // The name is turned into a file name here and not earlier, since the thumbnail is fetched under
  // the listed name: "lesson1_Bye bye!" is played as "lesson1_Byebye".
  menu()->Toca(videoFileName(NomeVideo));
}

}  // namespace moxa
