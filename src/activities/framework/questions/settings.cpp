/*
 * Converts activity settings between the records that a scene plays from and the plain values that
 * an author edits, and reads or replaces them on the scene's "controle" object. Loading copies the
 * records out; altering builds a new record, has CriadorDeObj complete it for the scene, and then
 * stores it on the holder. Without a holder, loading gives nullopt and altering does nothing.
 */
#include "activities/framework/questions/settings.h"

#include "activities/framework/questions/scene_builder.h"

namespace moxa {

Ref<VarPadraoObj> VarPadraoObj::of(Scene& scene) {
  const Ref<Object> controller = scene.root()->child("controle");
  return controller ? controller->get<VarPadraoObj>() : Ref<VarPadraoObj>{};
}

VarPadrao IVarPadrao::varPadrao(const IVarPadrao& varPadraoDB) {
  return {varPadraoDB, varPadraoDB.ExisteBtnChecar, varPadraoDB.ExisteBtnLimpar};
}

IVarPadrao IVarPadrao::varPadraoObj(Scene& scene, const VarPadrao& varPadrao) {
  // The shared ActivitySettings part is copied as the base, while the two flags, named differently
  // in each form, are matched by position.
  IVarPadrao record{varPadrao, varPadrao.ExisteBtnCheck, varPadrao.ExisteBtnRestart};
  const CriadorDeObj builder{scene};
  builder.AdicionarTocador(record);
  builder.AdicionarBotoes(record);
  builder.AdicionarAnimFinal(record);
  return record;
}

std::optional<VarPadrao> IVarPadrao::ICarregaVariaveisPadrao(Scene& scene) {
  const auto holder = VarPadraoObj::of(scene);
  return holder ? std::optional{varPadrao(holder->Padrao)} : std::nullopt;
}

void IVarPadrao::IAlteraVariaveisPadrao(Scene& scene, const VarPadrao& varPadrao) {
  if (const auto holder = VarPadraoObj::of(scene)) holder->Padrao = varPadraoObj(scene, varPadrao);
}

PerguntasPadrao IPerguntasPadrao::varPerguntasPadrao(const IPerguntasPadrao& varPergPadraoDB) {
  PerguntasPadrao asset{varPergPadraoDB, {}};
  // Copying through the pointer keeps the Question part and drops Posicao, so edits to the result
  // do not reach the records in play.
  for (const auto& question : varPergPadraoDB.ListaPerguntas) asset.ListaPerguntas.push_back(*question);
  return asset;
}

IPerguntasPadrao IPerguntasPadrao::varPergPadraoObj(Scene& scene, const PerguntasPadrao& varPergPadrao) {
  IPerguntasPadrao record{varPergPadrao, {}};
  for (const Question& question : varPergPadrao.ListaPerguntas) {
    // The count before the push is the number: three questions get 0, 1 and 2.
    const DeParaPerguntas numbered{question, record.ListaPerguntas.count()};
    record.ListaPerguntas.push_back(std::make_shared<DeParaPerguntas>(numbered));
  }
  CriadorDeObj{scene}.AdicionarAnimFinalResp(record);
  return record;
}

std::optional<PerguntasPadrao> IPerguntasPadrao::ICarregaVariaveisPergPadrao(Scene& scene) {
  const auto holder = VarPadraoObj::of(scene);
  return holder ? std::optional{varPerguntasPadrao(holder->PadraoPerguntas)} : std::nullopt;
}

void IPerguntasPadrao::IAlteraVariaveisPergPadrao(Scene& scene, const PerguntasPadrao& varPergPadrao) {
  if (const auto holder = VarPadraoObj::of(scene)) holder->PadraoPerguntas = varPergPadraoObj(scene, varPergPadrao);
}

}  // namespace moxa
