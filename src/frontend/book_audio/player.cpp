#include "frontend/book_audio/player.h"

#include "core/shared_state.h"
#include "engine/video/video_player.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

constexpr const char* kNeedsInternet = "Para executar pela primeira vez é necessário que haja internet.";
constexpr const char* kFetchFailed = "Falha ao baixar conteúdo, verifique sua internet e tente novamente.";
constexpr const char* kWriteFailed = "Falha ao baixar conteúdo, verifique se seu dospositivo tem espaço disponível.";
constexpr const char* kDone = "OK";
constexpr float kBreather = 0.1f;
constexpr float kEndMargin = 0.2f;

List<std::string> safeNamesIn(const web::Answer& answer) {
  List<std::string> names;
  for (const std::string& name : answer.fields('*')) {
    if (AudioLibrary::accepts(name)) {
      names.push_back(name);
    } else if (!name.empty()) {
      logError("the audio name \"{}\" is refused", name);
    }
  }
  return names;
}

struct Missing {
  player::Trouble trouble = player::Trouble::none;
  std::string why;
};

/// Why a track that was asked for did not come, in the words of the debug log.
Missing missingFrom(const Response& response, const std::optional<std::string>& beginning) {
  using Trouble = player::Trouble;
  if (response.isUnwritten) return {Trouble::disk, "não foi gravada: " + response.error};
  if (response.status == 0) return {Trouble::offline, "sem resposta: " + response.error};
  if (response.isTooLong) return {Trouble::school, fmt::format("passa de {} bytes", web::kLargestTrack)};
  if (response.status >= 400) return {Trouble::school, fmt::format("a escola respondeu {}", response.status)};
  // A public network's log-in page comes as a redirect, or in the track's place.
  if (response.status >= 300) return {Trouble::internet, fmt::format("desvio {} não seguido", response.status)};
  if (response.isCut) return {Trouble::internet, "cortada: a conexão caiu antes do fim"};
  if (beginning && beginning->empty()) return {Trouble::school, "arquivo vazio"};
  if (beginning && !AudioLibrary::mayBeATrack(*beginning)) return {Trouble::internet, "veio uma página, não um som"};
  return {Trouble::internet, response.error};
}

}  // namespace

void player::onStart() {
  for (const auto& music : findAll<AudioSource>()) {
    if (music->loops && music->isPlaying()) hushed_.push_back(music);
  }
  for (const auto& music : hushed_) music->pause();
  run(download());
}

Sequence player::download() {
  co_await seconds(kBreather);
  const bool isStored = keys::baixado(book_).get() == 1;
  PainelDow->setShown(!isStored);
  PainelPlayer->setShown(isStored);
  if (isStored) co_return listFolders();

  pass_ = {};
  const web::Answer listing = co_await web::pega_pasta(book_);
  if (!listing.payload) co_return endPass(kNeedsInternet);
  const List<std::string> folders = safeNamesIn(listing);
  for (const int i : numbers(folders.count())) {
    const web::Answer listed = co_await web::pega_pasta(book_, folders[i]);
    if (!listed.payload) co_return endPass(kNeedsInternet);
    if (!co_await downloadFolder(folders[i], safeNamesIn(listed))) co_return endPass(kFetchFailed);
    co_await seconds(kBreather);
    barra->scale.x = folders.count() == 1 ? 1 : static_cast<float>(i) / (folders.count() - 1);
  }
  // A book that has no recording that plays, on the platform or on the way, is asked for again at the next opening.
  if (pass_.missing > 0 || pass_.onDevice == 0) co_return endPass(messageOf(pass_.worst));
  keys::baixado(book_).set(1);
  logDebug("OK, baixou");
  showButton(kDone);
}

Task<bool> player::downloadFolder(std::string folder, List<std::string> tracks) {
  using Kept = AudioLibrary::Kept;
  for (const std::string& track : tracks) {
    if (!AudioLibrary::isTrackName(track)) {
      logDebug("Arquivo fora da lista, {}/{}: não é Ogg, MP3 nem WAV", folder, track);
      continue;
    }
    // Each stored track is opened to see that it plays, off the frame, where a slow disk holds up no screen.
    if (co_await offTheFrame([library = library_, folder, track] { return library.has(folder, track); })) {
      ++pass_.onDevice;
      continue;
    }
    auto beginning = std::make_shared<std::optional<std::string>>();
    Beginning isExpected = [beginning](std::string_view bytes) {
      *beginning = bytes;
      return AudioLibrary::mayBeATrack(bytes);
    };
    const Response response = co_await fetchToFile(web::bookAudioUrl(book_, folder, track), library_.draft(),
                                                   web::kLargestTrack, std::move(isExpected));
    Missing missing;
    if (response.failed()) {
      missing = missingFrom(response, *beginning);
    } else {
      const AudioLibrary::Verdict verdict =
          co_await offTheFrame([library = library_, folder, track] { return library.keep(folder, track); });
      if (verdict.kept == Kept::yes) {
        ++pass_.onDevice;
        continue;
      }
      missing = {verdict.kept == Kept::notWritten ? Trouble::disk : Trouble::school, verdict.why};
    }
    // It is still to come: the rest of the book comes meanwhile, and the book is not done until it has.
    logDebug("Faixa que falta, {}/{}: {}", folder, track, missing.why);
    ++pass_.missing;
    pass_.worst = std::max(pass_.worst, missing.trouble);
    // The tracks after it would go the same way.
    if (missing.trouble == Trouble::offline) co_return false;
  }
  co_return true;
}

std::string player::messageOf(Trouble trouble) const {
  if (trouble == Trouble::disk) return kWriteFailed;
  return trouble >= Trouble::internet ? kFetchFailed : notAtSchool;
}

void player::endPass(const std::string& message) {
  // Only a book with no track on the device at all leads back to the shelf.
  if (pass_.onDevice == 0 && library_.folders().empty()) return showMessage(message);
  // Where tracks are on the device already, a listing that does not come is no first opening.
  const std::string shown = message == kNeedsInternet ? kFetchFailed : message;
  logDebug("{}", shown);
  TxtErro->text = shown;
  showButton(kDone);
}

void player::showMessage(const std::string& message) {
  logDebug("{}", message);
  TxtErro->text = message;
  showButton("Voltar");
}

void player::showButton(const std::string& text) {
  BotaoTexto->text = text;
  Botao->show();
}

bool player::leadsToTracks() const { return BotaoTexto->text == kDone; }

void player::clicouOK() {
  if (!leadsToTracks()) return scenes().loadAlone(kShelfScene);
  PainelDow->hide();
  PainelPlayer->show();
  listFolders();
}

void player::listFolders() {
  onde = folderList;
  const List<std::string> folders = library_.folders();
  for (const std::string& folder : folders) logDebug("{}", library_.pathOf(folder).string());
  showRows(folders);
}

void player::showRows(const List<std::string>& names) {
  PainelPastas->show();
  PainelToca->hide();
  ListaScroll->content->destroyChildren();
  ListaScroll->scrolled = {};
  for (const std::string& name : names) ItemListaPlayer(name);
}

void player::CarregaAudios(const std::string& pastaa) {
  if (onde == trackList) {
    onde = playback;
    logDebug("Chegou no player {}", pastaa);
    PainelPastas->hide();
    PainelToca->show();
    return playTrack(pastaa);
  }
  onde = trackList;
  pastaAtualSo = pastaa;
  ListaDeAudios = library_.tracks(pastaa);
  showRows(ListaDeAudios);
}

void player::playTrack(const std::string& aud) {
  tocando = aud;
  const Clip track = loadClip(library_.pathOf(pastaAtualSo, aud));
  if (!track) return;
  source->clip = track;
  resume();
  TextoAudio->text = tocando;
  TextoLivro->text = isOfSeries(book_, Series::rombel) ? findBook(book_)->title : "";
}

void player::resume() {
  source->play();
  btPlay->picture = ImagensPlayEPause[1];
}

void player::onFrame() {
  Animador->setShown(source->isPlaying());
  if (!source->isPlaying()) return;
  SliderTempo->maximum = source->clip.length;
  SliderTempo->value = source->time();
  textoTempo[0]->text = timeText(SliderTempo->value);
  textoTempo[1]->text = timeText(SliderTempo->maximum);
  if (SliderTempo->value < SliderTempo->maximum - kEndMargin) return;
  source->stop();
  VaiRepetir ? source->play() : Proxima(true);
}

std::string player::timeText(float seconds) {
  const int whole = static_cast<int>(seconds) % 3600;
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void player::Proxima(bool avanca) {
  source->stop();
  const int now = ListaDeAudios.indexOf(tocando);
  const int last = ListaDeAudios.count() - 1;
  const int next = now == last ? 0 : now + 1;
  const int previous = now < 1 ? last : now - 1;
  playTrack(ListaDeAudios[avanca ? next : previous]);
}

void player::Pausa() {
  if (!source->isPlaying()) return resume();
  source->pause();
  btPlay->picture = ImagensPlayEPause[0];
}

void player::Repete() {
  VaiRepetir = !VaiRepetir;
  repeatMark->setShown(VaiRepetir);
}

void player::mexeuBolinha(int qual) {
  if (qual == down) source->pause();
  if (qual != up) return;
  // Short of the very end, where the track would be over before a frame could see it end.
  source->setTime(std::min(SliderTempo->value, source->clip.length - kEndMargin));
  resume();
}

void player::Volta() {
  if (onde == trackList) return listFolders();
  if (onde == playback) {
    source->stop();
    return CarregaAudios(std::string{pastaAtualSo});
  }
  for (const auto& music : hushed_) {
    if (music) music->play();
  }
  // Opened from the side menu, it lies over a map, and the module menu would lead to a second one.
  const bool isOverAMap = scenes().count() > 2;
  scenes().unload(scene().name());
  if (!isOverAMap) scenes().load("Modulos");
}

}  // namespace moxa
