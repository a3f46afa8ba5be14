#pragma once

#include "activities/kettlor/dictation_row.h"
#include "activities/kettlor/score.h"

namespace moxa {

struct FraseDictation {
  std::string RespCerta;
  List<int> blanks;  ///< Where the letters of its key word are.
  Clip AudiosJogo;
  Picture ImagensJogo;
};

/// One round.
struct PalavrasDictation {
  List<FraseDictation> Palavra;
};

/// The sentences of a typed dictation in their rows: it fills, checks and scores them. `DictationDriver` says when.
class AbstrataDictation final : public Component {
 public:
  static constexpr int kRows = 3;

  List<Ref<DictationRow>> rows;
  List<PalavrasDictation> ListaFrases;
  List<Ref<Image>> FundoImagens;
  List<Ref<Object>> FundoRespostas;  ///< The slot under each picture.
  Ref<Object> checkButton;
  PercentageScore score;

  int rodada = 0;
  int acertou = 0;
  int errou = 0;
  std::array<bool, kRows> Bloqueia{};  ///< The rows that the last check found right.

  const FraseDictation& sentenceIn(int row) const { return ListaFrases[rodada].Palavra[sortFrase[row]]; }
  /// Fills the rows afresh with the round's sentences, in a new order.
  void LimpaBox();
  /// Locks and marks the rows, and returns how many are right. When all are, it lays out the pictures.
  int Check();
  /// Whether every cell is filled. For a member of staff, F1 wins the lesson here.
  bool Verifica();
  void acabaJogo();
  bool isOver() const { return fimm; }

 private:
  void colocaTexto();
  void PreencheRespostas() const;

  List<int> sortFrase = numbers(kRows);
  bool fimm = false;
};

}  // namespace moxa
