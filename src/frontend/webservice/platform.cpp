/*
 * Turns each command of the platform into one address and the page that comes back into an Answer.
 * A command hands its name and parameters to send, sendOnce or sendAlone, which differ in how far
 * the request may be repeated; commandUrl joins them, ask fetches the address, and Answer::of
 * takes the payload out of the page. The functions for static files stop at the address and leave
 * the fetch to the caller. Nothing is remembered between calls: the hosts are read from the
 * settings each time.
 */
#include "frontend/webservice/platform.h"

#include "core/settings.h"

namespace moxa::web {
namespace {

constexpr std::string_view kSite = "/vurizaduzaro/";
constexpr std::string_view kMarker = "\"Label1\">";
/// Left as they are in a value: none of them can end a parameter or begin another.
constexpr std::string_view kHarmless = ":/,@'*|()!";

std::string encodeValue(std::string_view value) { return percentEncode(value, kHarmless); }

struct Parameter {
  // Takes numbers as well as strings, so {"classe", 3} becomes "&classe=3". The name goes in as it
  // is and must already be fit for an address.
  template <class Value>
  Parameter(const char* name, const Value& value)
      : text(fmt::format("&{}={}", name, encodeValue(fmt::to_string(value)))) {}

  /// A query on the platform's tables: our own words around one value.
  static Parameter select(std::string_view before, std::string_view value = "", std::string_view after = "") {
    // Starts as "&select=" with no value, then adds the query. In our own words only the spaces
    // are replaced, so they must not hold a & or a #, which would cut the parameter short. The
    // encoding of the value serves the address, not the SQL: a caller has to make the value fit
    // its place in the query first.
    Parameter query{"select", ""};
    query.text += replaceAll(fmt::format("{}{}{}", before, encodeValue(value), after), " ", "%20");
    return query;
  }

  std::string text;
};

// The address is taken by value because a coroutine may go on after the caller's string is gone.
Task<Answer> ask(std::string url, Repeats repeats = Repeats::allowed) {
  co_return Answer::of(co_await fetch(url, kLargestCommandAnswer, repeats));
}

// Lets a refusal on our side reach the caller through co_await like any other failure. The reason
// must not be empty, or failed() would be false.
Task<Answer> notSent(std::string why) { co_return Answer{why, std::nullopt}; }

std::string commandUrl(std::string_view command, const List<Parameter>& parameters, bool forSync = false) {
  // Only the host differs for the sync; the path is the same on both. The host must not end in a
  // slash, as kSite begins with one.
  const std::string& host = forSync ? settings().syncHost : settings().platformHost;
  std::string url = fmt::format("{}{}ws/executa.aspx?comando={}", host, kSite, command);
  for (const Parameter& parameter : parameters) url += parameter.text;
  return url;
}

// Not a coroutine: the address is finished before this returns, so the callers' braced lists and
// strings need to live only for the call. Use it for commands that may arrive twice without harm.
Task<Answer> send(std::string_view command, const List<Parameter>& parameters, bool forSync = false) {
  return ask(commandUrl(command, parameters, forSync));
}

/// For a result: the upload sends it again itself when it has no answer, and a copy that the library sent unseen would
/// be filed as well.
Task<Answer> sendOnce(std::string_view command, const List<Parameter>& parameters) {
  return ask(commandUrl(command, parameters), Repeats::never);
}

/// For what a tap asks for once, and what a second arrival would refuse or repeat: an account for the code that the
/// first has just used, an avatar whose name it has just taken, a second mail.
Task<Answer> sendAlone(std::string_view command, const List<Parameter>& parameters) {
  return ask(commandUrl(command, parameters), Repeats::neverOnANewConnection);
}

// The commands that rank by book get its number in apostrophes, 7 as '7'. The apostrophe is in
// kHarmless and so stays unencoded.
std::string quoted(int book) { return fmt::format("'{}'", book); }

std::string videoFile(int book, const std::string& file) {
  return fmt::format("{}videos/modulo{}/{}", siteRoot(), book, percentEncode(file));
}

}  // namespace

// A page without the marker gives no payload even if the request itself went through, so failed()
// alone does not tell a caller that there is something to read.
Answer Answer::of(const Response& response) {
  const size_t marker = response.body.find(kMarker);
  if (response.failed() || marker == std::string::npos) return {response.error, std::nullopt};
  // From `<span id="Label1">12|Ana</span>` this keeps `12|Ana`. Without a later "<" it keeps the
  // rest of the page. The view points into the response, hence the copy.
  const std::string_view rest = std::string_view{response.body}.substr(marker + kMarker.size());
  return {"", std::string{rest.substr(0, rest.find('<'))}};
}

std::optional<char> Answer::firstCharacter() const {
  // An absent payload and an empty one both end here, as front() needs at least one character.
  if (!payload || payload->empty()) return std::nullopt;
  return payload->front();
}

Task<Answer> login(const std::string& usuario, const std::string& senha) {
  return send("login", {{"usuario", usuario}, {"senha", senha}});
}

Task<Answer> envia_email(const std::string& email) {
  return sendAlone("envia_email", {{"eAluno", "S"}, {"email", email}});
}

Task<Answer> existe(const std::string& usuario) { return send("existe", {{"usuario", usuario}}); }

Task<Answer> veja_codigo(const std::string& codigo) { return send("veja_codigo", {{"codigo", codigo}}); }

Task<Answer> cadastra(const Registration& form) {
  // The birth date travels under the name "cpf", and the consent to share as 1 or 2, not as 1 or
  // 0.
  return sendAlone("cadastra", {{"cpf", form.birthDate},
                                {"codigo", form.codigo},
                                {"usuario", form.usuario},
                                {"senha", form.senha},
                                {"email", form.email},
                                {"compartilhar", form.mayShare ? 1 : 2},
                                {"nivel", form.nivel},
                                {"sexo", form.sexo}});
}

Task<Answer> pega_avatar(const std::string& id_aluno) { return send("pega_avatar", {{"id_aluno", id_aluno}}); }

Task<Answer> countAvatarsNamed(const std::string& nome) {
  // An apostrophe would end the SQL text, so it is doubled: D'Arc is looked up as 'D''Arc'.
  // "campo" repeats the alias "conta" of the query, and the two must change together.
  const auto query =
      Parameter::select("select count(*) as conta from avatar where nome='", replaceAll(nome, "'", "''"), "'");
  return send("select", {query, {"campo", "conta"}});
}

Task<Answer> cadastra_avatar(const std::string& id_aluno, const std::string& nome, int classe) {
  return sendAlone("cadastra_avatar", {{"id_aluno", id_aluno}, {"nome", nome}, {"classe", classe}, {"evolucao", 0}});
}

Task<Answer> pega_rank(int id_avatar) { return send("pega_rank", {{"id_avatar", id_avatar}}); }

Task<Answer> experienceNeeded(int level) {
  // The query is the same for each level; the level picks the field, so 3 asks for
  // PTS_EVOLUIR_BASE_3.
  return send("select",
              {Parameter::select("select * from configuracoes"), {"campo", fmt::format("PTS_EVOLUIR_BASE_{}", level)}});
}

Task<Answer> gravaDados(const std::string& vlr, const std::string& texto_gravar, bool forSync) {
  return send("gravaDados", {{"vlr", vlr}, {"texto_gravar", texto_gravar}}, forSync);
}

Task<Answer> pegaDados(const std::string& vlr, bool forSync) { return send("pegaDados", {{"vlr", vlr}}, forSync); }

Task<Answer> gravaPontos(int id_aluno, LessonKind kind, int book, int lesson, int points) {
  // The kind decides both the prefix of the key and the name of the points, and these must agree.
  // A challenge of student 512 in book 3, lesson 7 is stored as cha_512_3_7 with pontosRankCha.
  // Any other kind counts as a dictation.
  const bool isChallenge = kind == LessonKind::CHALLENGE;
  return sendOnce("gravaDados",
                  {{"vlr", fmt::format("{}_{}_{}_{}", isChallenge ? "cha" : "dic", id_aluno, book, lesson)},
                   {"texto_gravar", "S"},
                   {isChallenge ? "pontosRankCha" : "pontosRankDic", points}});
}

Task<Answer> trabalho_aluno(int id_aluno, LessonKind kind, const std::string& livro, int lesson, int points,
                            const std::string& hini, const std::string& hfim) {
  // The texts differ by kind down to a space: 85 points are "85 %" for a challenge and "85%" for a
  // dictation. Here "nivel" carries the lesson, such as "Lesson 4".
  const bool isChallenge = kind == LessonKind::CHALLENGE;
  return sendOnce("trabalho_aluno", {{"id_aluno", id_aluno},
                                     {"trabalho", isChallenge ? "Virel Challenge" : "Virel Dictation"},
                                     {"livro", livro},
                                     {"score", fmt::format("{}{}", points, isChallenge ? " %" : "%")},
                                     {"hini", hini},
                                     {"hfim", hfim},
                                     {"nivel", fmt::format("Lesson {}", lesson)}});
}

Task<Answer> ranking_nacional(int categoria, const std::string& idAluno) {
  // The command wants the same category under two names. The school rankings do likewise with the
  // school and the book, so a change has to reach both.
  return send("ranking_nacional", {{"categoria", categoria}, {"categoria2", categoria}, {"idAluno", idAluno}});
}

Task<Answer> ranking_nacional_livro(int categoria, int idLivro, const std::string& idAluno) {
  return send(
      "ranking_nacional_livro",
      {{"categoria", categoria}, {"idLivro", quoted(idLivro)}, {"categoria2", categoria}, {"idAluno", idAluno}});
}

Task<Answer> ranking_escola(const std::string& idEscola, const std::string& idAluno) {
  return send("ranking_escola", {{"idEscola", idEscola}, {"idAluno", idAluno}, {"idEscola2", idEscola}});
}

Task<Answer> ranking_escola_livro(int idLivro, const std::string& idEscola, const std::string& idAluno) {
  return send("ranking_escola_livro", {{"idLivro", quoted(idLivro)},
                                       {"idEscola", idEscola},
                                       {"idAluno", idAluno},
                                       {"idEscola2", idEscola},
                                       {"idLivro2", quoted(idLivro)}});
}

Task<Answer> ranking_grupo(const std::string& idGrupo) { return send("ranking_grupo", {{"idGrupo", idGrupo}}); }

Task<Answer> ranking_grupo_livro(const std::string& idGrupo, int idLivro) {
  return send("ranking_grupo_livro", {{"idGrupo", idGrupo}, {"idLivro", quoted(idLivro)}});
}

Task<Answer> select_lista(const std::string& studentCode, bool isTeacher) {
  // The code stands in the query without apostrophes, where anything but digits would be read as
  // part of the SQL.
  if (!isAllDigits(studentCode)) return notSent("the student code is not a number");
  // Student 512 gives "where ID_ALUNO=512 group by GRUPO, ID_PROF"; the space before "group" keeps
  // it off the number. The column count and names sent below must match the columns selected here.
  const auto query = Parameter::select(
      fmt::format("select GRUPO, ID_PROF from gride_alunos_modulo where {}=", isTeacher ? "IDPROF" : "ID_ALUNO"),
      studentCode, " group by GRUPO, ID_PROF");
  return send("select_lista", {query, {"qtdColumn", 2}, {"nome_column1", "GRUPO"}, {"nome_column2", "ID_PROF"}});
}

Task<Answer> pega_pasta(int book, const std::string& folder) {
  // A path on the server's disk, not an address. Without a folder "dir" is "S"; with one, the
  // folder is added to the path and "dir" is "N".
  const std::string path = fmt::format("D:/inetpub/wwwroot/vuvidizod/sounds/modulo{}", book);
  return send("pega_pasta",
              {{"pasta", folder.empty() ? path : path + "/" + folder}, {"dir", folder.empty() ? "S" : "N"}});
}

// Ends in a slash, so what is added to it must not begin with one.
std::string siteRoot() { return fmt::format("{}{}", settings().platformHost, kSite); }

std::string bookAudioUrl(int book, const std::string& folder, const std::string& file) {
  return fmt::format("{}sounds/modulo{}/{}/{}", siteRoot(), book, percentEncode(folder), percentEncode(file));
}

std::string videoListUrl(int book) { return videoFile(book, "lista.txt"); }

// The video is named without its ending: "intro" leads to intro.mp4 here and to tumb_intro.png in
// thumbnailUrl.
std::string videoUrl(int book, const std::string& video) { return videoFile(book, video + ".mp4"); }

std::string thumbnailUrl(int book, const std::string& video) { return videoFile(book, "tumb_" + video + ".png"); }

std::string avatarPictureUrl(int classe, bool isMale, int level, bool large) {
  // Class 2, female, level 3 gives classe2/feminino/personagen3g.png when large and
  // classe2/feminino/fotoMoxa3.png when small.
  return fmt::format("{}Images/avatar/classe{}/{}/{}.png", siteRoot(), classe, isMale ? "masculino" : "feminino",
                     large ? fmt::format("personagen{}g", level) : fmt::format("fotoMoxa{}", level));
}

Task<bool> checkInternetConnection(std::string url, Ref<Object> loadInternet) {
  loadInternet->show();
  // An empty address stands for the platform's own site. A failure comes back in the response, so
  // the sign is hidden in either case.
  const Response response = co_await fetch(url.empty() ? siteRoot() : url, kLargestReachabilityPage);
  loadInternet->hide();
  co_return !response.failed();
}

}  // namespace moxa::web
