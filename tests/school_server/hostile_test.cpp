/*
 * Sends the server commands it must refuse and text that could upset its answers or its store.
 * Answers are fields parted by `*` and `|` inside a page, so a stored value holding one of these,
 * or a `<`, could pass for structure. After the refusals each test asks ordinary questions, to see
 * that nothing was changed on the way.
 */
#include "tests/school_server/school_fixture.h"

namespace school {
namespace {

using testing::StartsWith;
using SchoolHostile = SchoolTest;

TEST_F(SchoolHostile, RefusesUnknownQueriesAndMalformedCommands) {
  // The query is encoded whole, so quotes, spaces and semicolons reach the server as part of a
  // single parameter.
  const auto select = [](const std::string& query) { return "select&campo=conta&select=" + encoded(query); };
  const std::string commands[] = {
      select("drop table accounts"),
      select("select password_hash as conta from accounts"),
      select("select count(*) as conta from avatar where nome='x' or 'a'='a'"),
      select("select count(*) as conta from avatar where nome='x'; delete from results"),
      select("select count(*) as conta from avatar where nome='x''"),
      select("select count(*) as conta from avatar where nome=TEXT"),
      select("select * from configuracoes"),
      "select&select=select%20*%20from%20configuracoes&campo=PTS_EVOLUIR_BASE_9",
      "select_lista&select=" +
          encoded("select GRUPO, ID_PROF from gride_alunos_modulo where ID_ALUNO=1 or 1 group by GRUPO, ID_PROF"),
      "ranking_grupo_livro&idGrupo=101&idLivro='47'or'1'",
      "pega_avatar&id_aluno=99999999999999999999",
      "pega_avatar",
      "pega_avatar&id_aluno=1234&id_aluno=1235",
      "existe&usuario=100%",
      "existe&usuario=%zz",
      "gravaDados&vlr=cha_1234_47_1&texto_gravar=S&pontosRankCha=-5",
      "gravaDados&vlr=cha_1234_47_1&texto_gravar=S&pontosRankCha=2000000000",
      "gravaDados&vlr=cha_1234_47_2000000000&texto_gravar=S&pontosRankCha=5",
      "gravaDados&vlr=cha_1234_47_1&texto_gravar=%3C&pontosRankCha=5",
      "gravaDados&vlr=cha_1234_47_1&texto_gravar=S&pontosRankDic=5",
      "gravaDados&vlr=cha_1234&texto_gravar=S&pontosRankCha=5",
      "gravaDados&vlr=cha_71234_4_1&texto_gravar=S&pontosRankCha=5",
      "shutdown",
  };
  for (const std::string& command : commands) EXPECT_EQ(ask(command), "HTTP 400") << command;
  // Several of the refused commands carry points for pupil 1234; zeros here show that none of them
  // was recorded before the refusal.
  EXPECT_EQ(ask("pega_rank&id_avatar=1"), "0|0|0");
  EXPECT_THAT(logIn("aluno1", "moxa1234"), StartsWith("1234*"));
}

TEST_F(SchoolHostile, NoValueCanBreakTheFieldsOfAnotherAnswer) {
  ASSERT_EQ(signUp("700002", "gael", "secret"), "1");
  // The explicit length 3 keeps the zero byte, where a plain literal would end after "a".
  const std::string values[] = {"a*b", "a|b", "a<b", {"a\0b", 3}, "a\r\nb", "a\xff", std::string(100'000, 'x')};
  for (const std::string& value : values) {
    SCOPED_TRACE(value.substr(0, 5));
    // Only the start of the status is compared, so any 4xx will do, whether the value or the sheer
    // length of the request is refused.
    EXPECT_THAT(ask("cadastra&cpf=1/1/2001&codigo=700001&usuario=flora&senha=x&compartilhar=1&nivel=0&sexo=1&email=" +
                    encoded(value)),
                StartsWith("HTTP 4"));
    // A "0" would mean that the query was accepted and counted no such avatar.
    EXPECT_NE(
        ask("select&campo=conta&select=" + encoded("select count(*) as conta from avatar where nome='" + value + "'")),
        "0");
    EXPECT_NE(ask("cadastra_avatar&id_aluno=1302&classe=1&evolucao=0&nome=" + encoded(value)), "1");

    // A known text goes in first, so a refused value must leave "before" in place, while an
    // accepted one must come back byte for byte.
    ask("gravaDados&vlr=note&texto_gravar=before");
    const bool stored = ask("gravaDados&vlr=note&texto_gravar=" + encoded(value)) == "1";
    EXPECT_EQ(ask("pegaDados&vlr=note"), stored ? value : "before");
  }
  EXPECT_EQ(ask("pega_avatar&id_aluno=1302"), "");
  EXPECT_EQ(ask("veja_codigo&codigo=700001"), "flora@example.com*N");
}

TEST_F(SchoolHostile, QuotesAreOnlyText) {
  const std::string text = "x'); DROP TABLE texts; -- \" = ..";
  EXPECT_EQ(ask("gravaDados&vlr=" + encoded(text) + "&texto_gravar=" + encoded(text)), "1");
  EXPECT_EQ(ask("pegaDados&vlr=" + encoded(text)), text);
  EXPECT_EQ(logIn("aluno1' --", "' OR '1'='1"), "0");
}

}  // namespace
}  // namespace school
