/*
 * Checks the calls to the platform against the test school: the exact request that goes out and
 * the answer that comes back. The fixture's expect runs one call, takes the commands recorded
 * since they were last taken and matches the payload. Other tests send back odd replies, distrust
 * the school's certificate or unload the calling scene. Since taking the commands empties the
 * record, a call made outside expect has to be cleared away before the next one.
 */
#include "frontend/webservice/platform.h"

#include "support/game_test.h"

namespace moxa {
namespace {

struct Platform : GameTest {
  void expect(Task<web::Answer> call, const std::string& request, const testing::Matcher<std::string>& payload) {
    const web::Answer answer = ask(std::move(call));
    EXPECT_THAT(commands(), ElementsAre(request));
    EXPECT_THAT(answer.payload, testing::Optional(payload)) << request << ": " << answer.error;
  }
};

TEST_F(Platform, EveryCommandGoesOutInItsExactFormAndIsAnswered) {
  using testing::_;
  const auto ranked = HasSubstr("1234|Alex Pereira|");
  expect(web::login("aluno1", "moxa1234"), "login&usuario=aluno1&senha=***", kDemoRecord);
  expect(web::envia_email("aluno1@example.com"), "envia_email&eAluno=S&email=aluno1@example.com", "1");
  expect(web::existe("new pupil"), "existe&usuario=new%20pupil", "0");
  expect(web::veja_codigo("500001"), "veja_codigo&codigo=500001", "0*N");
  expect(web::cadastra({"01/02/2020", "500001", "x", "secret", "x@y.z", false, 3, 2}),
         "cadastra&cpf=01/02/2020&codigo=500001&usuario=x&senha=***&email=x@y.z&compartilhar=2&nivel=3&sexo=2", "0");
  expect(web::pega_avatar("1234"), "pega_avatar&id_aluno=1234", HasSubstr("|Foguete|"));
  // The quote in the name is doubled for the SQL text, or it would end the string early.
  expect(web::countAvatarsNamed("d'Or"),
         "select&select=select%20count(*)%20as%20conta%20from%20avatar%20where%20nome='d''Or'&campo=conta", "0");
  expect(web::cadastra_avatar("1234", "Pipoca", 2), "cadastra_avatar&id_aluno=1234&nome=Pipoca&classe=2&evolucao=0",
         "0");
  expect(web::experienceNeeded(1), "select&select=select%20*%20from%20configuracoes&campo=PTS_EVOLUIR_BASE_1", "500");
  // The wildcard accepts whatever payload comes but still requires one, so a failed call does not
  // pass.
  expect(web::gravaPontos(1234, LessonKind::CHALLENGE, 47, 3, 85),
         "gravaDados&vlr=cha_1234_47_3&texto_gravar=S&pontosRankCha=85", _);
  expect(web::trabalho_aluno(1234, LessonKind::CHALLENGE, "Rombel 1", 3, 85, "10:00:00", "10:05:00"),
         "trabalho_aluno&id_aluno=1234&trabalho=Virel%20Challenge&livro=Rombel%201&score=85%20%25&hini=10:00:00"
         "&hfim=10:05:00&nivel=Lesson%203",
         _);
  // The fourth value agrees with the 85 points sent above for lesson 3, as the places count from
  // 0.
  expect(web::pegaDados("471234CHALLENGE_Comp"), "pegaDados&vlr=471234CHALLENGE_Comp",
         testing::StartsWith("0,0,0,85,"));
  expect(web::ranking_nacional(1, "1234"), "ranking_nacional&categoria=1&categoria2=1&idAluno=1234", ranked);
  expect(web::ranking_nacional_livro(1, 47, "1234"),
         "ranking_nacional_livro&categoria=1&idLivro='47'&categoria2=1&idAluno=1234", ranked);
  expect(web::ranking_escola("10", "1234"), "ranking_escola&idEscola=10&idAluno=1234&idEscola2=10", ranked);
  expect(web::ranking_escola_livro(47, "10", "1234"),
         "ranking_escola_livro&idLivro='47'&idEscola=10&idAluno=1234&idEscola2=10&idLivro2='47'", ranked);
  expect(web::ranking_grupo("101"), "ranking_grupo&idGrupo=101", ranked);
  expect(web::ranking_grupo_livro("101", 47), "ranking_grupo_livro&idGrupo=101&idLivro='47'", ranked);
  expect(web::select_lista("1234", false),
         "select_lista&select=select%20GRUPO,%20ID_PROF%20from%20gride_alunos_modulo%20where%20ID_ALUNO=1234"
         "%20group%20by%20GRUPO,%20ID_PROF&qtdColumn=2&nome_column1=GRUPO&nome_column2=ID_PROF",
         "*Turma Abelha|101");
  expect(web::pega_pasta(47), "pega_pasta&pasta=D:/inetpub/wwwroot/vuvidizod/sounds/modulo47&dir=S", _);

  const int avatar = std::stoi(ask(web::pega_avatar("1234")).fields('|')[0]);
  // Drops the pega_avatar call just made, because expect wants exactly one command in the record.
  commands();
  expect(web::pega_rank(avatar), fmt::format("pega_rank&id_avatar={}", avatar), "85|0|85");
}

TEST_F(Platform, ReceivesExactlyWhatWasTypedAndNoQueryWithAStrangeCode) {
  // Sent unencoded, & would split the query, # would end it, + could arrive as a space and %20
  // would be decoded.
  const std::string typed = "a&b=c#d+e%20f ç?";
  ask(web::gravaDados("note", typed));
  EXPECT_EQ(ask(web::pegaDados("note")).payload, typed);

  commands();
  // Text that is not a plain number fails before a request leaves, so it does not reach the SQL of
  // the query.
  EXPECT_TRUE(ask(web::select_lista("1 or 1=1", true)).failed());
  EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(Platform, TellsARefusalFromBeingOfflineFromAStrangePage) {
  struct Case {
    school::Reply reply;
    bool failed, refused;
    std::optional<std::string> payload;
  };
  // The status decides, not the text: 400 is a refusal even with a good label, and 500 is none
  // though its body says 400. A reply cut short fails. Without a label there is an answer but no
  // payload. The payload runs from the first mark to the next <, hence the empty one, or else to
  // the end, with &amp; left undecoded.
  const Case cases[] = {
      {{400, "<span id=\"Label1\">1</span>"}, true, true, std::nullopt},
      {{500, "400 Bad Request"}, true, false, std::nullopt},
      {{200, "<span id=\"Label1\">12", true}, true, false, std::nullopt},
      {{200, "<html>Under repair</html>"}, false, false, std::nullopt},
      {{200, "\"Label1\"><\"Label1\">x"}, false, false, ""},
      {{200, "\"Label1\"> &amp; to the end"}, false, false, " &amp; to the end"},
  };
  for (const Case& test : cases) {
    app.school().intercept([&](const std::string&) { return test.reply; });
    const web::Answer answer = ask(web::existe("x"));
    EXPECT_EQ(std::tuple(answer.failed(), answer.refused(), answer.payload),
              std::tuple(test.failed, test.refused, test.payload))
        << test.reply.body;
  }
}

TEST_F(Platform, IsOfflineWhenItsCertificateIsNotTrusted) {
  app.nextSettings().extraCertificate.clear();
  app.restart();
  const web::Answer answer = ask(web::login("aluno1", "moxa1234"));
  EXPECT_TRUE(answer.failed() && !answer.refused());
  EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(Platform, ARequestIsDroppedWithItsScene) {
  std::optional<web::Answer> answer;
  stage([&](Scene& scene) { scene.add("Caller")->add<Script>()->run(keep(web::existe("x"), &answer)); });
  // Otherwise the step would wait for the answer. Here the scene goes while the request is open,
  // and one step later nothing is busy and no answer has been stored.
  app.waitsForNetwork = false;
  scenes().unload("Stage");
  app.step();
  EXPECT_FALSE(https().isBusy());
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace moxa
