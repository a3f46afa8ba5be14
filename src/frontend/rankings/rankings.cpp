/*
 * Fills the ranking table from the platform, by what the class, scope and book lists have chosen.
 * At the start the class list may be loaded first; then `destruirRank` clears the table and
 * `mostraInfo` asks for the ranking and adds a line for each usable row. Each request carries a
 * number from `fetches_`, so only the latest one may fill the table. Entry 0 of the class and book
 * lists is a prompt, which means no choice.
 */
#include "frontend/rankings/rankings.h"

#include "core/keys.h"
#include "core/language.h"

namespace moxa {
namespace {

/// The class rankings have a field more than the others, and darker stripes.
struct Columns {
  // For each text of a line, in order, the field of the row that fills it: a wide row "a|b|c|d|e"
  // shows as e, b, c, d.
  std::array<int, 4> fields;
  Color stripe;
};
constexpr Columns kWideRanking{{4, 1, 2, 3}, Color::hex(0xe9e9e9)};
constexpr Columns kClassRanking{{5, 1, 3, 4}, Color::hex(0xc2c2c2)};
constexpr Color kOwnLine = Color::hex(0xd90000);

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void retornaInfo::onStart() {
  traduzir();
  const std::string tipoUsuario = keys::tipoUsuario.get();
  if ((tipoUsuario == "S" || tipoUsuario == "N") && isAllDigits(keys::CodAluno.get())) return run(loadClasses());
  chamarInfo();
}

Sequence retornaInfo::loadClasses() {
  web::Answer answer = co_await web::select_lista(keys::CodAluno.get(), false);
  if (answer.failed()) co_return logDebug("{}", answer.error);
  if (keys::tipoUsuario.get() == "S") {
    const web::Answer taught = co_await web::select_lista(keys::CodAluno.get(), true);
    // The second list replaces the first only if it came; otherwise the first one stands.
    if (!taught.failed()) answer = taught;
  }
  for (const std::string& row : answer.fields('*')) {
    const auto field = split(row, '|');
    if (field.count() < 2) continue;
    // The two lists grow together: `idClasse[i]` belongs to option i + 1, as option 0 is the
    // prompt. A row skipped for one must be skipped for both.
    dropClasse->options.push_back(trimmed(field[0]));
    idClasse.push_back(field[1]);
  }
  destruirRank();
}

void retornaInfo::destruirRank() {
  for (const auto& line : std::exchange(informacoes, {})) line->destroy();
  mostraInfoView->scrolled = {};
  chamarInfo();
}

// Counts on book ids that follow one another in the list's order: entry 1 is `kRombel1`, entry 3
// is `kRombel1 + 2`. For entry 0 the result names no chosen book, and `askForRanking` leaves it
// unused.
int retornaInfo::defineIDLivro() const { return kRombel1 + dropLivros->value() - 1; }

Task<web::Answer> retornaInfo::askForRanking() const {
  const bool allBooks = dropLivros->value() == 0;
  const int idLivro = defineIDLivro();
  const std::string idAluno = keys::CodAluno.get();
  // A chosen class outranks the choice between country and school.
  if (dropClasse->value() > 0) {
    const std::string& idGrupo = idClasse[dropClasse->value() - 1];
    return allBooks ? web::ranking_grupo(idGrupo) : web::ranking_grupo_livro(idGrupo, idLivro);
  }
  if (dropPais->value() == 0) {
    const int idPais = keys::idPais.get();
    return allBooks ? web::ranking_nacional(idPais, idAluno) : web::ranking_nacional_livro(idPais, idLivro, idAluno);
  }
  const std::string idEscola = keys::IdUnidade.get();
  return allBooks ? web::ranking_escola(idEscola, idAluno) : web::ranking_escola_livro(idLivro, idEscola, idAluno);
}

Sequence retornaInfo::mostraInfo(int fetch) {
  TelaLoading->show();
  const web::Answer answer = co_await askForRanking();
  // If request 4 starts while 3 is waiting, the answer to 3 stops here, before its lines could mix
  // with the others; the loading screen stays for 4 to hide.
  if (fetch != fetches_) co_return;  // Another ranking has been chosen since.
  // A failure does not return early, so the loading screen still goes away.
  if (answer.failed()) logDebug("{}", answer.error);
  for (const std::string& row : answer.fields('*')) addLine(split(row, '|'));
  traduzir();
  TelaLoading->hide();
}

void retornaInfo::addLine(const List<std::string>& field) {
  const bool ofClass = dropClasse->value() > 0;
  const Columns& columns = ofClass ? kClassRanking : kWideRanking;
  // The highest index must exist: five fields for the wide rankings, six for a class. Shorter
  // rows, such as an empty one, add no line.
  if (field.count() <= std::ranges::max(columns.fields)) return;

  const int index = informacoes.count();
  const Ref<Object> line = informacoes.emplace_back(infos(fmt::format("aluno{}", index)));
  const auto texts = line->allInside<Text>();
  for (const int i : numbers(texts.count())) texts[i]->text = field[columns.fields.at(i)];
  if (ofClass && texts.back()->text.empty()) texts.back()->text = "0";

  const bool isOwn = texts[1]->text == keys::Nome.get();
  line->get<Box>()->color = isOwn ? kOwnLine : index % 2 == 0 ? kWhite : columns.stripe;
  if (!isOwn) return;
  for (const auto& text : texts) text->color = kWhite;
  mostraInfoView->scrolled.y = (index + 0.5f) * line->size.y - mostraInfoView->object()->size.y / 2;
}

void retornaInfo::traduzir() const {
  const int idioma = keys::idiomaSel.get();
  const bool english = idioma == DLgs::INGLES;
  if (!english && idioma != DLgs::ESPANHOL) return;
  dropPais->options = {english ? "National Ranking" : "Clasificación Nacional", english ? "My School" : "Mi escuela"};
  // Only the prompt is replaced, as the entries after it are the loaded classes.
  dropClasse->options[0] = english ? "Select the Class" : "Selecciona la clase";
  dropLivros->options[0] = english ? "Select the Book" : "Selecciona el libro";
  // Each list is set to the value it already has, so the choice outlasts the change of texts.
  for (const auto& list : {dropPais, dropClasse, dropLivros}) list->setValue(list->value());
  if (english) {
    rotuloNome->text = "Name";
    rotuloEscola->text = "School";
  } else if (dropPais->value() == 0) {
    dropPais->caption->text = "Clasificación nacional";
  }
}

}  // namespace moxa
