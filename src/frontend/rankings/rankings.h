#pragma once

#include "frontend/webservice/platform.h"

namespace moxa {

/// The rankings of the country, the school or a class, for all books or one. The student's own line is red.
class retornaInfo final : public Behaviour {
 public:
  /// Makes one line: a box with four texts, for the place, the name, the school and the points.
  std::function<Ref<Object>(const std::string& name)> infos;
  Ref<ScrollView> mostraInfoView;
  Ref<Dropdown> dropPais, dropClasse, dropLivros;
  Ref<Object> TelaLoading;
  Ref<Text> rotuloNome, rotuloEscola;

  /// Takes the lines away and fetches the ranking that is chosen now.
  void destruirRank();
  void FecharRank() { object()->destroy(); }
  void onStart() override;

 private:
  Sequence loadClasses();
  void chamarInfo() { run(mostraInfo(++fetches_)); }
  Sequence mostraInfo(int fetch);
  int defineIDLivro() const;
  Task<web::Answer> askForRanking() const;
  void addLine(const List<std::string>& field);
  void traduzir() const;

  List<Ref<Object>> informacoes;
  List<std::string> idClasse;
  int fetches_ = 0;
};

}  // namespace moxa
