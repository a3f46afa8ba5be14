/*
 * Pays for finished lessons and runs the store where that money is spent. Purchases live as one
 * text, eighteen fields joined by "|", in a local key, with a copy on the platform. The local text
 * is the authority: showPurchases rebuilds the list, the room and the buttons from it, so a change
 * must be written to the key before that call. The platform is asked only when the local text is
 * empty.
 */
#include "activities/framework/rewards/store.h"

#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

constexpr float kNoMoneySeconds = 2;
constexpr float kRetrySeconds = 5;
/// A stored text no longer than this is no list.
constexpr size_t kLongestNonList = 5;

std::string recordName() { return keys::purchaseRecord(shared<LastVisit>().Licao); }

void logFailure(const web::Answer& answer) {
  if (answer.failed()) logDebug("Dados não gravado: {}", answer.error);
}

}  // namespace

void gravaPremiacao::onDestroy() {
  const auto recorder = object()->get<gravaDidaticos>();
  // Payment waits for the end of the visit because the recorder's result is read here, from the
  // same object.
  if (!recorder->finished || recorder->isLost()) return;
  logDebug("SIGLA LIVRO É: {}", recorder->siglaLivro);
  const IntKey purse = keys::purse(recorder->siglaLivro, dinheiro);
  purse.set(purse.get() + 1);
}

void script_comprasScoreQZ::onStart() {
  // Lesson 4 opens set 0 and lesson 5 opens set 1.
  const bool isEven = keys::jogoSelecionado(siglaLivro).get() % 2 == 0;
  conjuntoObjs[0]->setShown(isEven);
  conjuntoObjs[1]->setShown(!isEven);
  showPurses();
  logDebug("{}", keys::objsComprados(siglaLivro).get());
  keys::objsComprados(siglaLivro).get().empty() ? run(fetchPurchases()) : showPurchases();
}

Sequence script_comprasScoreQZ::fetchPurchases() {
  // A purchase now would replace those that only the platform knows of.
  for (const auto& button : btsComprar) button->get<Button>()->interactable = false;
  web::Answer answer = co_await web::pegaDados(recordName());
  // A missing payload is asked for again after each pause, with the sign up meanwhile. A payload
  // that is present but short ends the loop.
  while (!answer.payload) {
    logFailure(answer);
    closedSign->show();
    co_await seconds(kRetrySeconds);
    answer = co_await web::pegaDados(recordName());
  }
  closedSign->hide();
  // A lone "false" has five characters and is no list, so the default of eighteen "false" fields
  // is stored instead.
  const bool isList = answer.payload->size() > kLongestNonList;
  keys::objsComprados(siglaLivro).set(isList ? *answer.payload : join(objsComprados, "|"));
  showPurchases();
}

void script_comprasScoreQZ::showPurchases() {
  objsComprados = split(keys::objsComprados(siglaLivro).get(), '|');
  // Brings the list to exactly eighteen fields, as the loop indexes them. "true|false" makes
  // object 0 owned and leaves the other seventeen for sale.
  objsComprados.resize(kObjects, "false");
  for (const int i : numbers(kObjects)) {
    const bool owned = objsComprados[i] != "false" && !objsComprados[i].empty();
    objsCena[i]->setShown(owned);
    btsComprar[i]->get<Button>()->interactable = !owned;
  }
}

void script_comprasScoreQZ::showPurses() const {
  const int moedas = keys::purse(siglaLivro, false).get();
  const int notas = keys::purse(siglaLivro, true).get();
  logDebug("Moedas: {}", moedas);
  logDebug("Notas: {}", notas);
  txtMoedas->text = std::to_string(moedas);
  txtNotas->text = std::to_string(notas);
}

void script_comprasScoreQZ::clicouComprarObj(int numObjClicado) {
  // The stored list may have gained objects since the screen opened, from a store that could only be read later.
  showPurchases();
  const auto offer = btsComprar[numObjClicado]->get<script_Objetos_QZ>();
  // The refresh above has disabled the buttons of owned objects, so a second tap on the same offer
  // does not pay twice.
  if (!btsComprar[offer->imgID]->get<Button>()->interactable) return;
  const IntKey purse = keys::purse(siglaLivro, offer->dinheiro);
  const bool affords = purse.get() >= offer->preco;
  logDebug("{}PODE COMPRAR", affords ? "" : "NÃO ");
  if (affords) {
    purse.set(purse.get() - offer->preco);
    objsComprados[offer->imgID] = "true";
  } else {
    fundoSemDinheiro->show();
    after(kNoMoneySeconds, [this] { fundoSemDinheiro->hide(); });
  }
  // Must precede showPurchases, which reads the list back from this key and would otherwise drop
  // the new object.
  keys::objsComprados(siglaLivro).set(join(objsComprados, "|"));
  logDebug("RECEBE OBJ é: {}", join(objsComprados, "|"));
  showPurchases();
  showPurses();
  tried(numObjClicado, affords);
  run(sendPurchases());
}

Sequence script_comprasScoreQZ::sendPurchases() {
  // One at a time, or an older list could arrive last.
  while (sending_) co_await nextFrame();
  sending_ = true;
  // The list is joined after the wait, so a send that stood in line carries the newest purchases.
  // A failure is just logged; the next send holds the whole list again.
  logFailure(co_await web::gravaDados(recordName(), join(objsComprados, "|")));
  sending_ = false;
}

}  // namespace moxa
