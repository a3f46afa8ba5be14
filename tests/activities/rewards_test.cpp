/*
 * Follows what a finished lesson leaves behind: money and purchases in the store, and stickers in
 * the prize machine. Store tests read coins, banknotes and owned objects from stored keys and
 * compare them with the objects on screen, also after a change of device and a failed read. The
 * prize tests set or read the keys that mark lessons as played and stickers as taken, then open
 * the score scene that depends on them.
 */
#include "activities/framework/rewards/prize_machine.h"
#include "activities/rombel_dictation/third_book.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct RewardStore : GameTest {
  static inline const IntKey kCoins{"471234rombel1_premiacao_moeda"};
  static inline const IntKey kBanknotes{"471234rombel1_premiacao_dinheiro"};
  // One "true" or "false" for each object, joined with "|", so the position in the text is the
  // object's number.
  static inline const TextKey kOwned{"471234rombel1_objsComprados"};

  void openStore() {
    open("DICTATION_47_SCORE");
    app.wait(1);
  }
  static List<int> inTheRoom() {
    List<int> shown = numbers(18);
    // Keeps the numbers from 0 to 17 whose object exists in the scene.
    std::erase_if(shown, [](int i) { return !find(fmt::format("obj{}", i)); });
    return shown;
  }
};

TEST_F(RewardStore, AFinishedLessonPaysOnceAndAnAbandonedOneNothing) {
  open("DICTATION_47_3");
  app.tap("BT_Voltar");
  EXPECT_FALSE(kBanknotes.exists());
  playLesson(app, "CHALLENGE_47_11");
  EXPECT_EQ(kCoins.get(), 1);

  open("DICTATION_47_5");
  // Plays both parts, five rounds each; the money shown afterwards must be for one lesson, not for
  // two.
  for (const char* next : {"DICTATION_47_5B", "DICTATION_47_SCORE"}) {
    Child{app}.tapWhenReady("btnInicio");
    for (int round = 0; round < 5; ++round) Child{app}.tapWhenReady("alternativa0");
    app.waitForScene(next);
  }
  EXPECT_EQ(Session::textOf("txtNotas"), "1");
}

TEST_F(RewardStore, APurchaseNeedsItsPriceAndShowsOnASecondDevice) {
  for (const char* lesson : {"DICTATION_47_3", "DICTATION_47_3"}) playLesson(app, lesson);
  ASSERT_THAT(kOwned.get(), HasSubstr("true"));
  const std::string bought = kOwned.get();
  // After the change of device, the purchases seen in the room have to come from the school's
  // records.
  app.switchDevice();
  open("DICTATION_47_3");
  replaceCalledScene("DICTATION_47_SCORE");
  app.wait(1);
  EXPECT_THAT(inTheRoom(), ElementsAre(9, 11));
  EXPECT_THAT(commands(), Contains(HasSubstr("REC_DIC_1234_47_3")));

  kCoins.set(1);
  // Costs more than the single coin, so the notice appears and the list stays as it was; object 1
  // can be had for that coin.
  app.tap("btComprar7");
  EXPECT_TRUE(find("fundoSemDinheiro"));
  EXPECT_EQ(kOwned.get(), bought);
  // Gives the notice time to go before the next purchase.
  app.wait(2.1f);
  app.tap("btComprar1");
  EXPECT_THAT(inTheRoom(), ElementsAre(1, 9, 11));
  EXPECT_EQ(kCoins.get(), 0);
}

TEST_F(RewardStore, AFailedReadStoresAndSendsNothingAndALaterOneBringsThePurchasesBack) {
  // Only three entries, as a shorter list: buying object 8 must extend it to the full 18.
  kOwned.set("true|false|true");
  kCoins.set(1);
  openStore();
  app.tap("btComprar8");
  app.wait(1);
  EXPECT_THAT(split(kOwned.get(), '|'), SizeIs(18));

  app.switchDevice();
  kCoins.set(1);
  // Has to come before the store opens, so that its first read fails.
  app.school().goOffline();
  openStore();
  app.tap("btComprar10");
  // A list written now would know nothing of the earlier purchases and could replace them.
  EXPECT_FALSE(kOwned.exists());
  // Discards the commands sent so far, so the last check sees only what follows the return of the
  // connection.
  commands();
  app.school().goOnline();
  app.wait(6);
  // 0 and 2 come from the short list at the start and 8 from the purchase on the first device; 10,
  // tapped while offline, is absent.
  EXPECT_THAT(inTheRoom(), ElementsAre(0, 2, 8));
  EXPECT_THAT(commands(), Not(Contains(HasSubstr("gravaDados"))));
}

using PrizeMachine = GameTest;

TEST_F(PrizeMachine, ALessonLeavesItsMarksAndATakenStickerCannotBeChosenAgain) {
  playLesson(app, "DICTATION_49_7");
  EXPECT_EQ(prefs().get<int>("GG_qz3"), 7);
  EXPECT_EQ(prefs().get<int>("GG_qz3bonus"), 13);
  EXPECT_EQ(prefs().get<std::string>("491234recompensa7_qz3"), "7");
  for (const char* key : {"EhBonus", "didaticosJogadosQZ37", "didaticosJogadosQZ3_bonus13"}) {
    EXPECT_EQ(prefs().get<std::string>(key), "S") << key;
  }
  open("DICTATION_49_SCORE");
  EXPECT_THAT(Child::reachable("card"), SizeIs(12));
  EXPECT_TRUE(find("bonus13"));

  // Marks the twelve stickers as taken, so the scene has to be solvable with none left to choose.
  for (const int sticker : numbers(12, 1)) keys::bonusTaken(sticker).set("S");
  open("DICTATION_49_SCORE");
  Child{app}.solve();
}

TEST_F(PrizeMachine, TheShelvesNoteTheBonusFlagEveryShelfKeyAndTheTakenCardsOnShow) {
  DebugLines log{app};
  keys::dictationPlayed(2).set("S");
  keys::bonusTaken(5).set("S");
  // The shelves are noted the same way under both flags; only "S" adds the line for the taken
  // card.
  for (const auto& [flag, choosing] : {std::pair{"S", true}, {"N", false}}) {
    keys::EhBonus.set(flag);
    open(kRombel3DictationScore);
    List<std::string> expected{fmt::format("EhBonus: {}", flag)};
    for (const int n : numbers(scoreQZ3::kStickers, 1)) {
      // An unset key is noted with nothing after the colon, and card5 comes right after the two
      // lines of its own number.
      expected.push_back(fmt::format("didaticosJogadosQZ3{}: {}", n, n == 2 ? "S" : ""));
      expected.push_back(fmt::format("didaticosJogadosQZ3_bonus{}: {}", n, n == 5 ? "S" : ""));
      if (n == 5 && choosing) expected.push_back("card5");
    }
    // Compares a run as long as the expected list, so an extra or misplaced line within it fails
    // the test.
    EXPECT_EQ(log.from(expected.front(), expected.count()), expected) << flag;
  }
}

TEST_F(PrizeMachine, ADictationWithoutAnEndActionStaysOnItsFinishedScreen) {
  stage([](Scene& scene) {
    const auto game = scene.add("controle")->add<dic_didaticobonus>();
    const Ref<Object> canvas = scene.addCanvas();
    canvas->addChild("Game")->addChild("rodada0")->addChild("alternativa0", {}, Vec2{90})->add<Button>();
    game->comeco = canvas->addChild("btnInicio", {200, 0}, Vec2{90});
    game->blocker = canvas->addChild("Blocker");
    game->aniAcertoOBJ = canvas->addChild("Right");
    (game->animacaoBau = canvas->addChild("Chest"))->hide();
    // One round with one card, so a single tap on it finishes the game.
    game->totalRodadas = game->quantAlternativas = 1;
  });
  app.tap("btnInicio");
  app.tap("alternativa0");
  // Long enough for a change of scene to show, if one were to come.
  app.wait(10);
  EXPECT_TRUE(find("Chest"));
  EXPECT_THAT(scenes().names(), ElementsAre("Stage"));
}

}  // namespace
}  // namespace moxa
