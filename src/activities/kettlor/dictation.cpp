/*
 * Fills three rows with a round's sentences, compares what was typed with the key, and sets out
 * the pictures to match. sortFrase maps rows to sentences and is read through sentenceIn, so a row
 * keeps its sentence until LimpaBox shuffles again. Check only returns its result; adding it to
 * the score is left to the caller.
 */
#include "activities/kettlor/dictation.h"

#include "core/shuffle.h"
#include "maps/kettlor/stage.h"

namespace moxa {
namespace {

constexpr BoxStyle InputArrastar = look::cardIn(look::green);
constexpr BoxStyle Erro = look::cardIn(look::orange);
constexpr int kDeveloperScore = 10;

}  // namespace

void AbstrataDictation::LimpaBox() {
  for (const auto& row : rows) row->clear();
  colocaTexto();
}

void AbstrataDictation::colocaTexto() {
  checkButton->hide();
  Randomizar::randomizaNumero(sortFrase);
  for (const int i : numbers(kRows)) {
    const std::string prefix = i == 0 ? "" : std::to_string(i);
    // Cell names count from 1 after the row's prefix: row 0 has 1, 2, 3 and row 2 has 21, 22, 23.
    for (int k = 1; const char character : sentenceIn(i).RespCerta) {
      rows[i]->addCell(prefix + std::to_string(k++), character);
    }
  }
}

int AbstrataDictation::Check() {
  checkButton->hide();
  for (const int i : numbers(kRows)) {
    rows[i]->lock();
    Bloqueia.at(i) = rows[i]->text() == sentenceIn(i).RespCerta;
    rows[i]->object()->get<Box>()->style = Bloqueia.at(i) ? InputArrastar : Erro;
  }
  const int AcertoRodada = static_cast<int>(std::ranges::count(Bloqueia, true));
  if (AcertoRodada == kRows) PreencheRespostas();
  return AcertoRodada;
}

void AbstrataDictation::PreencheRespostas() const {
  const List<int> OrdemRespostas = uteis::RandomizaArrayInt(kRows);
  for (const int i : numbers(kRows)) {
    FundoImagens[i]->picture = sentenceIn(OrdemRespostas[i]).ImagensJogo;
    // The slot's name is the matching row plus one. If the order starts with 2, the first picture
    // is that of row 2 and its slot is Resposta3.
    FundoRespostas[i]->setName(fmt::format("Resposta{}", OrdemRespostas[i] + 1));
    FundoRespostas[i]->get<Box>()->setEnabled(true);
  }
}

bool AbstrataDictation::Verifica() {
  if (isStaff() && input().keyWentDown(Key::f1) && !fimm) {
    acertou = kDeveloperScore;
    errou = 0;
    acabaJogo();
  }
  const auto isFilled = [](const auto& row) { return !contains(row->text(), kEmptyBox); };
  return std::ranges::all_of(rows, isFilled);
}

void AbstrataDictation::acabaJogo() {
  fimm = true;
  score.show(acertou, errou);
}

}  // namespace moxa
