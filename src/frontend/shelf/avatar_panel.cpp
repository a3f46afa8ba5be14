/*
 * Fetches the student's avatar and points from the web service and writes them into widgets made
 * elsewhere. The avatar comes first because the points are looked up by the avatar's own id, and
 * the level and total then go on to the experience bar. The rankings are opened only after a
 * connection check.
 */
#include "frontend/shelf/avatar_panel.h"

#include "core/keys.h"
#include "core/settings.h"
#include "frontend/avatars.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

// Up to this level the platform is asked how much experience is needed; above it the total counts
// as its own goal, so the bar is full.
constexpr int kLastLevelToLeave = 5;

struct Avatar {
  int id;
  std::string Nome;
  int Classe;
  int Evolucao;  ///< The level as it is shown, from 1.

  static std::optional<Avatar> read(const List<std::string>& field) {
    if (field.count() < 4) return std::nullopt;
    const auto id = parseInt(field[0]);
    const auto classe = parseInt(field[2]);
    const auto evolution = parseInt(field[3]);
    // The largest int is refused because the 1 added below would overflow. A stored 0 becomes
    // level 1.
    if (!id || !classe || !evolution || evolution == std::numeric_limits<int>::max()) return std::nullopt;
    return Avatar{*id, field[1], *classe, *evolution + 1};
  }
};

}  // namespace

Sequence AvatarPanel::ColetaInfo(int idAluno) {
  const web::Answer answer = co_await web::pega_avatar(std::to_string(idAluno));
  if (answer.failed()) {
    Nome->text = keys::NomeAvatar.get();
    InfoXP->hide();
  }
  const std::optional<Avatar> avatar = Avatar::read(answer.fields('|'));
  if (!avatar) co_return;
  Imagem->picture = avatarHead(keys::sexo.get(), avatar->Classe);
  Nome->text = avatar->Nome;

  const auto points = (co_await web::pega_rank(avatar->id)).fields('|');
  if (points.count() < 3) co_return;
  Desafio->text = points[0];
  Dictation->text = points[1];
  TotalXP->text = ValorXP->text = points[2];
  TxtLevel->text = std::to_string(avatar->Evolucao);
  ImagemGrande->picture = avatarFigure(keys::sexo.get(), avatar->Classe);
  txtAvatarClasse->text = avatar->Nome;
  InfoXP->show();
  co_await showExperience(avatar->Evolucao, points[2]);
  // Set only when both answers were usable. Until then, a tap on the avatar's plate asks again.
  jaColetouInfo = true;
}

// `total` is taken by value, since the sequence still needs it after waiting for the platform.
Sequence AvatarPanel::showExperience(int level, std::string total) {
  std::optional<int> needed = parseInt(total);
  if (level <= kLastLevelToLeave) {
    const web::Answer answer = co_await web::experienceNeeded(level);
    needed = parseInt(answer.payload.value_or(""));
  }
  const auto gathered = parseInt(total);
  if (!needed || !gathered) co_return;
  // 150 gathered of 200 gives 0.75. A goal of zero or less fills the bar and avoids the division.
  Barra->scale.x = *needed > 0 ? std::clamp(static_cast<float>(*gathered) / *needed, 0.f, 1.f) : 1;
  ValorXP->text = fmt::format("{}/{}", total, *needed);
}

Sequence AvatarPanel::openRankings() {
  if (!co_await web::checkInternetConnection(settings().reachabilityUrl, loadInternet)) co_return foundOffline();
  PainelRankig->show();
  // Made once and kept: closing the rankings hides only the holder, so the next opening shows the
  // same object.
  if (!TelaRank) TelaRank = scenes().instantiate("Rank", PainelRankig);
}

}  // namespace moxa
