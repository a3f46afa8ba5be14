/*
 * Follows a pupil's results from upload to lesson lists, rankings, avatar level and filed work
 * reports. Points go in through `upload` or `gravaDados` and are read back through other commands,
 * so each test checks the stored state rather than the reply alone. Tests that change the options
 * or the store call `restart`, as a server gets its options when it is constructed.
 */
#include <atomic>

#include "school_server/records/database.h"
#include "tests/school_server/school_fixture.h"

namespace school {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using SchoolProgress = SchoolTest;

// The same report as kFiled in its encoded form: `%20` is a space and `%25` a percent sign, so the
// score arrives as "85 %".
const std::string kReport =
    "trabalho_aluno&id_aluno=1234&trabalho=Virel%20Challenge&livro=Rombel%201&score=85%20%25"
    "&hini=10:00:00&hfim=10:05:00&nivel=Lesson%203";
const WorkReport kFiled{"Virel Challenge", "Rombel 1", "Lesson 3", "85 %", "10:00:00", "10:05:00"};

// The condition is pasted between encoded parts of the URL, so callers must write its spaces as
// `%20`.
std::string classesWhere(const std::string& condition) {
  return "select_lista&select=select%20GRUPO,%20ID_PROF%20from%20gride_alunos_modulo%20where%20" + condition +
         "%20group%20by%20GRUPO,%20ID_PROF&qtdColumn=2&nome_column1=GRUPO&nome_column2=ID_PROF";
}

TEST_F(SchoolProgress, KeepsTheBestPointsOfALessonHoweverOftenTheyAreSentAndListsOnlyPasses) {
  EXPECT_EQ(ask("pegaDados&vlr=471234CHALLENGE_Comp"), "");
  EXPECT_EQ(ask("pega_rank&id_avatar=1"), "0|0|0");
  // The best value wins: neither the repeated 85 nor the later 10 changes the result, and the
  // points are not added up.
  for (const int points : {40, 85, 85, 10}) EXPECT_EQ(upload("cha_1234_47_3", points), "1");
  upload("dic_1234_47_0", 7);
  upload("dic_1234_47_2", 69);
  // Book 4 beside book 47 shows that the two are kept apart, although the digits of one begin the
  // other.
  upload("dic_1234_4_1", 70);

  EXPECT_EQ(ask("pegaDados&vlr=cha_1234_47_3"), "S");
  // The place in the list is the lesson's number, so lesson 3 comes after three zeros for lessons
  // 0 to 2.
  EXPECT_EQ(ask("pegaDados&vlr=471234CHALLENGE_Comp"), "0,0,0,85,");
  // The game reads a value above 6 as done: a lost lesson's points count in the rankings alone.
  EXPECT_EQ(ask("pegaDados&vlr=471234DICTATION_Comp"), "");
  // 70 is listed while the 69 above is not, which puts the pass mark between them.
  EXPECT_EQ(ask("pegaDados&vlr=41234DICTATION_Comp"), "0,70,");
  EXPECT_EQ(ask("pegaDados&vlr=481234CHALLENGE_Comp"), "");
  // Challenge, dictation and their sum: 85, then 7 + 69 + 70 = 146, then 85 + 146 = 231. The lost
  // lessons are counted here.
  EXPECT_EQ(ask("pega_rank&id_avatar=1"), "85|146|231");
}

TEST_F(SchoolProgress, TakesPointsAndFilesAScoreOnlyFrom0To100) {
  // A score is a whole number from 0 to 100, at most one space and exactly one percent sign.
  const std::pair<std::string, bool> scores[] = {{"0%20%25", true},  {"100%25", true},      {"101%20%25", false},
                                                 {"5000%25", false}, {"-1%25", false},      {"85", false},
                                                 {"%25", false},     {"85%20%25%25", false}};
  for (const auto& [score, isFiled] : scores) {
    EXPECT_EQ(ask("trabalho_aluno&id_aluno=1234&trabalho=Virel%20Dictation&livro=Rombel%201&score=" + score +
                  "&hini=10:00:00&hfim=10:05:00&nivel=Lesson%203"),
              isFiled ? "1" : "HTTP 400")
        << score;
  }
  // The accepted scores are kept as they were written, with or without the space.
  EXPECT_THAT(server->workReports(1234),
              ElementsAre(Field(&WorkReport::score, "0 %"), Field(&WorkReport::score, "100%")));

  EXPECT_EQ(upload("dic_1234_47_3", 100), "1");
  // The refused 101 also leaves no entry for lesson 4, as the list below ends with lesson 3.
  EXPECT_EQ(upload("dic_1234_47_4", 101), "HTTP 400");
  EXPECT_EQ(ask("pegaDados&vlr=471234DICTATION_Comp"), "0,0,0,100,");
}

TEST_F(SchoolProgress, APushedListNeverHidesAnUploadedResult) {
  upload("cha_1234_47_1", 85);
  ask("gravaDados&vlr=471234CHALLENGE_Comp&texto_gravar=10,0,7,");
  EXPECT_EQ(ask("gravaDados&vlr=471234CHALLENGE_Comp&texto_gravar=1,x,"), "HTTP 400");
  // The two sources are merged lesson by lesson: 10 and 7 come from the pushed list, and the
  // uploaded 85 stands where the list had 0. The malformed list before it changed nothing.
  EXPECT_EQ(ask("pegaDados&vlr=471234CHALLENGE_Comp"), "10,85,7,");
}

TEST_F(SchoolProgress, TheAvatarLevelsUpAtTheAnnouncedPoints) {
  EXPECT_EQ(ask("select&select=select%20*%20from%20configuracoes&campo=PTS_EVOLUIR_BASE_1"), "500");
  // Case and spacing of the query may vary.
  EXPECT_EQ(ask("select&select=%20SELECT*FROM%20%20Configuracoes&campo=PTS_EVOLUIR_BASE_5"), "6000");
  for (const std::string lesson : {"1", "2", "3", "4"}) upload("cha_1234_47_" + lesson, 100);
  // 4 * 100 + 99 = 499, one point short of the 500 announced above.
  upload("dic_1234_47_1", 99);
  EXPECT_THAT(ask("pega_avatar&id_aluno=1234"), EndsWith("|0"));
  // The better result replaces the 99, so the sum becomes exactly 500, which is enough for the
  // level.
  upload("dic_1234_47_1", 100);
  EXPECT_THAT(ask("pega_avatar&id_aluno=1234"), EndsWith("|1"));
}

TEST_F(SchoolProgress, EachRankingCountsItsOwnPupilsAndBook) {
  // These 100 points belong to book 48 only, so they show in the national and school lists but not
  // in those for books 47 and 49.
  upload("cha_1234_48_1", 100);
  // Rows are parted by `*`, and the last field is the place. Equal points share a place and the
  // next one skips: two firsts in book 49 are followed by a third. That third row is the asking
  // pupil, who is listed with 0 points.
  const std::pair<std::string, std::string> cases[] = {
      {"ranking_nacional&categoria=1&categoria2=1&idAluno=1234",
       "2001|Lara Siqueira|Escola Beija-Flor|1300|1*1238|Enzo Batista|Escola Girassol|900|2*"
       "1235|Bia Nogueira|Escola Girassol|700|3*2002|Miguel Prado|Escola Beija-Flor|500|4*"
       "1236|Caio Teixeira|Escola Girassol|400|5*1234|Alex Pereira|Escola Girassol|100|6*"
       "1237|Duda Araújo|Escola Girassol|100|6"},
      {"ranking_nacional&categoria=2&categoria2=2&idAluno=1234", ""},
      {"ranking_nacional_livro&categoria=1&idLivro='49'&categoria2=1&idAluno=1234",
       "1238|Enzo Batista|Escola Girassol|300|1*2001|Lara Siqueira|Escola Beija-Flor|300|1*"
       "1234|Alex Pereira|Escola Girassol|0|3"},
      {"ranking_escola&idEscola=20&idAluno=2001&idEscola2=20",
       "2001|Lara Siqueira|Escola Beija-Flor|1300|1*2002|Miguel Prado|Escola Beija-Flor|500|2"},
      {"ranking_escola_livro&idLivro='48'&idEscola=10&idAluno=1100&idEscola2=10&idLivro2='48'",
       "1238|Enzo Batista|Escola Girassol|600|1*1234|Alex Pereira|Escola Girassol|100|2*"
       "1236|Caio Teixeira|Escola Girassol|100|2"},
      {"ranking_grupo&idGrupo=102", "1238|Enzo Batista|Turma Coruja|Escola Girassol|900|1"},
      {"ranking_grupo_livro&idGrupo=102&idLivro='47'", "1238|Enzo Batista|Turma Coruja|Escola Girassol|0|1"},
      {classesWhere("ID_ALUNO=1234"), "*Turma Abelha|101"},
      {classesWhere("idprof%20=%201100"), "*Turma Abelha|101*Turma Coruja|102"},
      {classesWhere("IDPROF=1234"), ""},
  };
  for (const auto& [command, rows] : cases) EXPECT_EQ(ask(command), rows) << command;
}

TEST_F(SchoolProgress, APupilWhoDoesNotShareIsRankedOnlyInTheClass) {
  // The last argument is `compartilhar`; 2 keeps the pupil out of the national list that others
  // see, though not out of her own.
  signUp("700001", "flora", "secret", 2);
  upload("cha_1301_47_1", 100);
  EXPECT_THAT(ask("ranking_nacional&categoria=1&idAluno=1234"), Not(HasSubstr("Flora")));
  EXPECT_THAT(ask("ranking_nacional&categoria=1&idAluno=1301"), HasSubstr("Flora"));
  EXPECT_THAT(ask("ranking_grupo&idGrupo=101"), HasSubstr("Flora"));
}

TEST_F(SchoolProgress, EverythingSurvivesARestartOnTheSamePort) {
  signUp("700001", "flora", "secret");
  upload("cha_1234_47_1", 85);
  ask(kReport);
  ask("gravaDados&vlr=REC_DIC_1234_47_&texto_gravar=false|false");
  ask("gravaDados&vlr=REC_DIC_1234_47_&texto_gravar=true|false");
  // The certificate's bytes are kept for comparison, since a client that trusts the old one could
  // not connect if a restart made another.
  const std::string certificate = readFile(server->certificate());

  // The first server picked its port; naming it here makes the next one take the same port.
  options.port = server->port();
  restart();
  EXPECT_EQ(readFile(server->certificate()), certificate);
  EXPECT_THAT(logIn("flora", "secret"), HasSubstr("Flora"));
  EXPECT_EQ(ask("pegaDados&vlr=471234CHALLENGE_Comp"), "0,85,");
  EXPECT_EQ(ask("pegaDados&vlr=REC_DIC_1234_47_"), "true|false");
  const std::vector<WorkReport> once{kFiled};
  EXPECT_EQ(server->workReports(1234), once);
  // The repeat is answered with "1" but adds nothing, so the check for duplicates must rest on
  // what was stored before the restart.
  EXPECT_EQ(ask(kReport), "1");
  EXPECT_EQ(server->workReports(1234), once);
}

TEST_F(SchoolProgress, AWorkReportSentAgainOnTheSameDayIsKeptOnceAndOnAnotherDayIsAnotherVisit) {
  // Atomic because the server answers on another thread while the test waits for the reply.
  std::atomic<int> day = 1;
  options.today = [&day] { return "2026-03-0" + std::to_string(day.load()); };
  restart();
  // Three reports on the days 1, 1 and 2 leave two, as the day is part of what makes a report
  // distinct.
  for (const int on : {1, 1, 2}) {
    day = on;
    EXPECT_EQ(ask(kReport), "1");
  }
  EXPECT_EQ(server->workReports(1234), std::vector<WorkReport>(2, kFiled));
}

TEST_F(SchoolProgress, WorkReportsFiledBeforeTheyHadADayAreKept) {
  ask(kReport);
  // The server must let go of the store before the script rebuilds the table.
  server.reset();
  // Rebuilds the table without a day, where the other fields alone make a report unique, and moves
  // the filed report over with its id.
  Database{folder / "data" / "school.db"}.runScript(R"(
    CREATE TABLE dayless (
      id INTEGER PRIMARY KEY, person INTEGER NOT NULL REFERENCES accounts,
      work TEXT, book TEXT, lesson TEXT, score TEXT, started TEXT, ended TEXT,
      UNIQUE (person, work, book, lesson, score, started, ended));
    INSERT INTO dayless SELECT id, person, work, book, lesson, score, started, ended FROM work_reports;
    DROP TABLE work_reports;
    ALTER TABLE dayless RENAME TO work_reports;
  )");
  restart();
  EXPECT_EQ(server->workReports(1234), std::vector<WorkReport>{kFiled});
  // Replacing the last character turns "Lesson 3" into "Lesson 4", so this is a new report that
  // the converted table must accept beside the old one.
  EXPECT_EQ(ask(kReport.substr(0, kReport.size() - 1) + "4"), "1");
  EXPECT_THAT(server->workReports(1234), SizeIs(2));
}

}  // namespace
}  // namespace school
