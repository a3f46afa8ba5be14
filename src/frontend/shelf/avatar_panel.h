#pragma once

#include "engine/engine.h"

namespace moxa {

/// Shows the student's avatar, level and points as the platform has them, and opens the rankings.
class AvatarPanel final : public Behaviour {
 public:
  Ref<Image> Imagem, ImagemGrande;
  Ref<Text> Nome, ValorXP, txtAvatarClasse, Desafio, Dictation, TotalXP, TxtLevel;
  Ref<Object> Barra, InfoXP;
  Ref<Object> PainelRankig;  ///< Holds the rankings while they are open.
  Ref<Object> loadInternet;
  Event<> foundOffline;
  bool jaColetouInfo = false;

  /// A failed or broken answer ends it, and what is shown by then stays.
  Sequence ColetaInfo(int idAluno);
  void VaiDoRank() { run(openRankings()); }
  void VoltaDoRank() const { PainelRankig->hide(); }

 private:
  Sequence showExperience(int level, std::string total);
  Sequence openRankings();

  Ref<Object> TelaRank;
};

}  // namespace moxa
