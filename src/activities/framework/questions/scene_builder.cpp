/*
 * Looks scene objects up by name to fill the settings, and turns like-named instances of a
 * template into a numbered set. CriarObjetosPergResp checks the request, lets numberInstances
 * rename and move the objects, and for a pairs activity has listForPairs hand them to LigarCtrl. A
 * name used here must match the one given where the object is added.
 */
#include "activities/framework/questions/scene_builder.h"

#include "activities/framework/questions/pairs.h"

namespace moxa {
namespace {

const std::string kLine = "Linha";

// What the step changed before it failed stays changed.
void attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& fault) {
    logDebug("{}", fault.what());
  }
}

}  // namespace

void CriadorDeObj::AdicionarBotoes(IVarPadrao& padrao) const {
  // A button that is already set stays; one that is not found is left empty, which ConferirBotoes
  // allows for.
  if (!padrao.BtnChecar) padrao.BtnChecar = named("BtnChecar");
  if (!padrao.BtnLimpar) padrao.BtnLimpar = named("BtnLimpar");
  if (!padrao.BtnSom) padrao.BtnSom = named("BtnSom");
  ConferirBotoes(padrao);
}

void CriadorDeObj::ConferirBotoes(const IVarPadrao& padrao) {
  if (padrao.BtnChecar) padrao.BtnChecar->setShown(padrao.ExisteBtnChecar);
  if (padrao.BtnLimpar) padrao.BtnLimpar->setShown(padrao.ExisteBtnLimpar);
  if (!padrao.BtnSom) return;
  padrao.BtnSom->setShown(padrao.ExisteBtnSom);
  if (padrao.ExisteBtnSom && padrao.SomBtn) padrao.BtnSom->getOrAdd<AudioSource>()->clip = padrao.SomBtn;
}

void CriadorDeObj::bindHidden(Ref<Object>& field, const std::string& name) const {
  // A missing object leaves the field as it was.
  if (!named(name)) return;
  field = named(name);
  field->hide();
}

void CriadorDeObj::AdicionarTocador(IVarPadrao& padrao) const {
  const Ref<Object> player = named("tocador");
  if (player && player->get<AudioSource>()) padrao.Tocador = player->get<AudioSource>();
}

void CriadorDeObj::CriarRenomeiarObj(const std::string& prefab, const std::string& nomeObj) const {
  attempt([&] {
    const Ref<Object> instance = named(prefab);
    instance->setName(nomeObj);
    instance->setParent(named("CenaBase"));
  });
}

void CriadorDeObj::CriarObjetosPergResp(const std::string& prefab, const std::string& nomeObj,
                                        int quantPergResp) const {
  const auto settings = VarPadraoObj::of(scene_);
  if (!settings || quantPergResp <= 0) return;
  const bool isPairs = settings->Padrao.TiposJogos == TipoJogos::LIGAR;
  if (!isPairs && prefab != kQuestion && prefab != kAnswer) return;
  attempt([&] {
    // If four are asked for and three exist, three are renamed, the fourth look-up fails, and
    // nothing is filed.
    const auto instances = numberInstances(prefab, nomeObj, quantPergResp);
    if (isPairs) listForPairs(prefab, instances);
  });
}

List<Ref<Object>> CriadorDeObj::numberInstances(const std::string& prefab, const std::string& nomeObj,
                                                int count) const {
  List<Ref<Object>> instances;
  for (const int i : numbers(count)) {
    const Ref<Object> instance = named(prefab);
    // The new name lets the next search for the template find the next instance: three objects
    // named "Pergunta" become "Pergunta0" to "Pergunta2".
    instance->setName(nomeObj + std::to_string(i));
    if (prefab == kQuestion || prefab == kAnswer || prefab == kLine) instance->setParent(named(prefab + "s"));
    instance->setAnchoredPosition({});
    instances.push_back(instance);
  }
  return instances;
}

void CriadorDeObj::listForPairs(const std::string& prefab, const List<Ref<Object>>& instances) const {
  const auto pairs = named("controle")->get<LigarCtrl>();
  if (prefab == kLine) {
    pairs->ListaLinhas.clear();
    // The place in this list is what a pair keeps as its posicao.
    for (const auto& instance : instances) pairs->ListaLinhas.push_back(instance->get<Line>());
  }
  if (prefab != kQuestion && prefab != kAnswer) return;

  const auto collect = [&](const std::string& part) {
    List<Ref<Object>> parts;
    for (const auto& instance : instances) {
      // An instance without the part still adds an empty entry, so places in the list match the
      // instances.
      parts.push_back(instance->child(part + "1"));
      // In "Pergunta0", "b1" becomes "bPergunta0", the name from which objectOf gets back to the
      // card.
      if (parts.back()) parts.back()->setName(part + instance->name());
    }
    return parts;
  };
  (prefab == kQuestion ? pairs->ListaObjPerguntas : pairs->ListaObjRespostas) = collect("liga");
  (prefab == kQuestion ? pairs->ListaLinhasRectPer : pairs->ListaLinhasRectResp) = collect("b");
}

}  // namespace moxa
